// typing_bench: start-up, opening a big HTML file and typing into it, measured
// on the real main window (offscreen platform).
//
//   QT_QPA_PLATFORM=offscreen typing_bench [--sizes 1,10] [--chars 2000] [--text]
//
// --text names the file ".txt", so it opens in text mode (the same bytes).
// --spell checks spelling while typing (Czech): the dictionary is read before
// typing starts, and each character's time includes checking the part on show
// (every keystroke, not only after the short pause that the program waits for).
// --live on|off shows the document in split view first, with the preview
// following the typing or not, and pauses 400 ms (not counted) after every
// 20 characters, so the live preview refreshes while the typing goes on; the
// RESULT line counts the pages it loaded.
// --no-journal turns the recovery journal off; with it on (the default) the
// RESULT line also gives the time and size of one journal write of the file.
//
// Every size runs in a child process of its own (--run --size-mb N), so
// start-up is cold each time and the peak RSS belongs to that size alone. The
// parent collects the children's RESULT lines and prints a table.
//
// Document windows open in the program's own default state unless --doc-state
// says otherwise (0 normal, 2 maximised). The RESULT line gives the view's size
// and the number of paints while typing, so a run that painted nothing shows.
#include "AppContext.h"
#include "BenchSeams.h"
#include "DesktopSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "JournalWriter.h"
#include "MainWindow.h"
#include "RichTextBox.h"
#include "SpellChecker.h"
#include "SpellCommands.h"
#include "SpellMarker.h"
#include "WebPreview.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The test file's extension: "html" opens in web mode, "txt" in text mode.
QString g_extension = QStringLiteral("html");
// The journal is on unless `--no-journal` is given. This value goes into `context.recovery` and,
// in the child, decides whether a journal write is found and timed after typing.
bool g_journal = true;
// Spell checking while typing: off unless --spell asks for it.
bool g_spell = false;
// Split view with the live preview on (1) or off (0); -1: no preview at all.
int g_live = -1;

// ---------------------------------------------------------------- seams

// Counts the paints of a widget, so a figure that left the painting out shows.
class PaintCounter : public QObject
{
public:
    // Goes up by one for each paint event that reaches the filtered viewport. It is read once, for
    // the `paints=` field of the RESULT line.
    int paints = 0;

protected:
    // Returns false so every event still reaches the viewport, which means counting never changes
    // what gets painted. It is installed after the set-up drain but before the spelling and
    // preview set-up, so paints during that set-up count as well.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// ---------------------------------------------------------------- helpers

double ms(qint64 ns) { return double(ns) / 1e6; }

// kB of a /proc/self/status field (VmRSS, VmHWM, ...), or -1.
long statusKb(const char *field)
{
    // The status file exists only on Linux; elsewhere the open fails and every figure read through
    // here is -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps a field from matching a longer name that starts the same way. For "VmRSS:
    // 123456 kB", the part after "VmRSS:" is trimmed to "123456 kB", and the first word gives
    // 123456.
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    // When the field is absent, the result is -1, the same as when the file cannot be read.
    return -1;
}

// Runs events until none is left (posted events, timers that are due, paints).
// Returns false if the queue never ran dry.
bool drain()
{
    // `processEvents` returns false when it found nothing to do, which is the sign that the queue
    // has run dry. The 10000-round cap stops a timer that keeps re-arming from hanging the run;
    // hitting the cap returns false, which callers fold into `quiet`.
    auto *dispatcher = QAbstractEventDispatcher::instance();
    for (int i = 0; i < 10000; ++i) {
        // Posted events are delivered first, so that each dispatcher call sees whatever those
        // events queued in turn.
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return true;
    }
    return false;
}

// Copies a directory tree recursively and stops at the first failure, which can leave a partial
// copy behind. `QFile::copy` does not overwrite, so the target is expected to be new, as it is
// inside a fresh temporary directory.
bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QFileInfo &info : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + info.fileName();
        if (info.isDir() ? !copyTree(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- test file

// A page of nested tags and Czech text, lines of about 80 characters, a fixed
// seed so every run gets the same bytes.
class HtmlWriter
{
public:
    // `target` is a byte count. The page gets close to it, but the last section can push it past,
    // and a target under about 200 bytes plus the header yields no sections at all.
    explicit HtmlWriter(qint64 target) : m_target(target) {}

    QByteArray write()
    {
        // The extra 4096 bytes cover the overshoot of the last section and the closing lines, so
        // the buffer usually grows only once.
        m_out.reserve(m_target + 4096);
        line("<!DOCTYPE html>");
        line("<html lang=\"cs\">");
        line("<head>");
        line("  <meta charset=\"utf-8\">");
        line("  <title>Zkušební stránka</title>");
        line("  <link rel=\"stylesheet\" href=\"css/styl.css\" type=\"text/css\">");
        line("  <style>");
        // The 30 style classes `.c0` to `.c29` are the ones the sections pick with `section % 30`.
        for (int i = 0; i < 30; ++i)
            line("    .c" + num(i) + " { margin: " + num(rnd(20)) + "px; color: #" + hex(rnd(0xffffff)) + "; font-size: "
                 + num(10 + rnd(10)) + "px; }");
        line("  </style>");
        line("</head>");
        line("<body>");
        line("<div id=\"stranka\">");
        int section = 0;
        // Adding stops once the page is within 200 bytes of the target; the section begun here
        // always completes, so a page can end up longer than the target.
        while (qint64(m_out.size()) < m_target - 200) {
            ++section;
            line("  <!-- sekce " + num(section) + " -->");
            line("  <div class=\"sekce c" + num(section % 30) + "\" id=\"s" + num(section) + "\">");
            line("    <h2>" + words(3 + rnd(4)) + "</h2>");
            // `rnd(4)` chooses paragraphs for 0 and 1 (half the sections), a table for 2 and a
            // list for 3.
            switch (rnd(4)) {
            case 0:
            case 1:
                for (int p = 0, n = 2 + rnd(3); p < n; ++p) {
                    line("    <p>");
                    for (int l = 0, m = 2 + rnd(5); l < m; ++l)
                        line("      " + prose(72 + rnd(14)));
                    line("    </p>");
                }
                break;
            case 2:
                line("    <table class=\"data\" border=\"1\" cellpadding=\"2\">");
                line("      <tr><th>Kód</th><th>Název</th><th>Popis</th><th>Cena</th></tr>");
                for (int r = 0, n = 4 + rnd(12); r < n; ++r) {
                    line("      <tr><td>K" + num(10000 + rnd(89999)) + "</td><td>" + words(2) + "</td><td>" + words(2 + rnd(3))
                         + "</td><td>" + num(rnd(9999)) + ",-</td></tr>");
                }
                line("    </table>");
                break;
            default:
                line("    <ul class=\"seznam\">");
                for (int r = 0, n = 3 + rnd(8); r < n; ++r)
                    line("      <li>" + prose(50 + rnd(20)) + "</li>");
                line("    </ul>");
                break;
            }
            line("  </div>");
        }
        line("</div>");
        line("</body>");
        line("</html>");
        return m_out;
    }

private:
    // `n` must be positive, and every call passes a positive constant expression. Each call
    // advances the shared generator, so adding or reordering a call changes every byte written
    // after it.
    int rnd(int n) { return int(m_random() % unsigned(n)); }
    static std::string num(int v) { return std::to_string(v); }
    static std::string hex(int v)
    {
        // Eight bytes hold six hex digits and the terminating zero; `rnd(0xffffff)` never needs
        // more than six digits.
        char buf[8];
        std::snprintf(buf, sizeof buf, "%06x", v);
        return buf;
    }
    const char *word()
    {
        static const char *const kWords[] = {
            "příliš", "žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "editor", "soubor", "stránka", "odstavec",
            "tabulka", "obrázek", "odkaz", "nadpis", "seznam", "styl", "barva", "písmo", "lorem", "ipsum",
            "dolor", "sit", "amet", "consectetur", "elit", "sed", "tempor", "labore", "magna", "aliqua",
            "přehled", "nastavení", "uložit", "otevřít", "hledat", "nahradit", "okno", "text", "řádek", "značka"};
        // Picks one of the 40 words in the table.
        return kWords[rnd(int(std::size(kWords)))];
    }
    std::string words(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) {
            if (i)
                s += ' ';
            s += word();
        }
        return s;
    }
    // Running text with inline tags, about `width` bytes long.
    std::string prose(int width)
    {
        std::string s;
        while (int(s.size()) < width) {
            if (!s.empty())
                s += ' ';
            // `rnd(10)` gives a link for 0, strong for 1, em for 2, an entity for 3, and plain
            // words for 4 to 9 (six cases in ten).
            switch (rnd(10)) {
            case 0: s += "<a href=\"/clanky/" + num(rnd(99999)) + ".html\">" + words(2) + "</a>"; break;
            case 1: s += "<strong>" + words(1 + rnd(2)) + "</strong>"; break;
            case 2: s += "<em>" + std::string(word()) + "</em>"; break;
            case 3: s += "&amp; " + std::string(word()); break;
            default: s += words(1 + rnd(3)); break;
            }
        }
        return s;
    }
    void line(const std::string &text)
    {
        m_out.append(text.data(), qsizetype(text.size()));
        m_out.append('\n');
    }

    qint64 m_target;
    // The fixed seed means every run, and `--emit-html`, produces the same page for the same
    // target.
    std::mt19937 m_random{20240611};
    QByteArray m_out;
};

// ---------------------------------------------------------------- one size

struct Stats
{
    double mean = 0, median = 0, p95 = 0, max = 0;
};

// The vector is taken by value, so sorting leaves the caller's vector unchanged, and an empty one
// gives all zeros. The median is the upper middle value: with 4 values it is index 2. The p95 is
// index floor(n*0.95) clamped to n-1: n=2000 gives 1900, and n=10 gives 9.
Stats statsOf(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    s.median = v[v.size() / 2];
    s.p95 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
    s.max = v.back();
    return s;
}

// What gets typed: plain words, tags, Czech letters and now and then Enter.
QString typingText(int count)
{
    // `\r` marks where Enter is pressed. The pattern repeats until it reaches `count`, then is cut
    // to exactly `count` characters, so 2000 types 2000 characters; zero or less gives an empty
    // string.
    const QString pattern = QStringLiteral("<p>Příliš žluťoučký kůň úpěl ďábelské ódy, <b>editor</b> & text.</p>\r"
                                           "    Nový řádek s odkazem <a href=\"x.html\">zde</a> a konec.\r");
    QString text;
    while (text.size() < count)
        text += pattern;
    text.truncate(count);
    return text;
}

// Enter goes as a Return key. Non-ASCII characters go as `Key_unknown` carrying the character as
// text, so the view inserts them from the event text rather than from the key code.
void typeCharacter(QWidget *view, QChar c)
{
    if (c == u'\r') {
        QTest::keyClick(view, Qt::Key_Return);
        return;
    }
    const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, view, key, QString(c), Qt::NoModifier);
}

// Runs one size in this process and prints one RESULT line. It returns 0 only if every typed
// character went into the document, 1 on a failed open, missing preview or dictionary, or a count
// mismatch, and 2 on set-up errors.
int runOne(int argc, char *argv[], double sizeMb, int chars, int docState, bool noWrap, const char *dumpPath)
{
    QElapsedTimer clock;
    clock.start();
    // The web engine refuses to start as root with its sandbox on.
    if (g_live >= 0 && geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // `QApplication` is constructed after the environment variables are set, because the platform
    // and the web engine read them at start; `app_ms` measures this construction.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorna"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvi Text Editor"));
    const qint64 appNs = clock.nsecsElapsed();

    QTemporaryDir temp;
    if (!temp.isValid())
        return 2;
    // The `data/` and `help/` trees are copied into a fresh root, so the editor reads its files
    // from there and writes its settings and recovery files there too.
    const QString root = temp.path() + QStringLiteral("/app");
    if (!copyTree(QStringLiteral(VORNA_SOURCE_DIR "/data"), root + QStringLiteral("/data"))
        || !copyTree(QStringLiteral(VORNA_SOURCE_DIR "/help"), root + QStringLiteral("/help"))) {
        std::fprintf(stderr, "typing_bench: cannot copy data/ and help/ into %s\n", qPrintable(root));
        return 2;
    }
    // The name carries the size and the mode; size 1 in web mode gives `bench-1mb.html`.
    const QString file = temp.path() + QStringLiteral("/bench-%1mb.%2").arg(sizeMb).arg(g_extension);
    {
        QFile out(file);
        // The target is in binary megabytes: 1 gives 1048576 bytes.
        const QByteArray bytes = HtmlWriter(qint64(sizeMb * 1024 * 1024)).write();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 2;
    }

    // The state new document windows open in (0 normal, 2 maximised), as the
    // closing of the last document window would have left it.
    if (docState >= 0 && !IniFile(AppPaths(root).iniFile()).write(QStringLiteral("Editor"), QStringLiteral("WindowState"),
                                                                   QString::number(docState)))
        return 2;

    bench::SilentPrompts prompts;
    bench::NoShell shell;
    SystemClock systemClock;
    AppContext context(AppPaths(root), prompts, shell, systemClock);
    context.recovery = g_journal;
    // Without `--spell`, the dictionary list is emptied, so no dictionary is loaded during
    // start-up or open.
    if (!g_spell)
        context.spellDictionaries.clear();
    if (g_live >= 0) {
        // The preview module is looked up relative to this binary's directory.
        context.previewModules = {QCoreApplication::applicationDirPath() + QStringLiteral("/../src/vorna_preview.so")};
        context.editor.livePreview = g_live == 1;
    }
    context.screenFonts = screenFontFamilies;

    // Start: construct, startUp, show, first paint.
    clock.restart();
    MainWindow window(context);
    window.startUp();
    window.show();
    // `quiet` is an AND over every drain, so a single drain that hit its cap shows up as
    // `drained=0`.
    bool quiet = drain();
    const qint64 startNs = clock.nsecsElapsed();
    const long rssIdle = statusKb("VmRSS");

    // Open: the call itself, then until the queue is empty.
    clock.restart();
    const bool opened = window.documents().docOpen(file);
    // `open_call_ms` is the `docOpen()` call alone; `open_ms` adds the queued work that drains
    // after it.
    const qint64 openCallNs = clock.nsecsElapsed();
    quiet = drain() && quiet;
    const qint64 openNs = clock.nsecsElapsed();
    const long rssOpen = statusKb("VmRSS");
    const long hwmOpen = statusKb("VmHWM");

    DocWindow *doc = window.activeDocument();
    if (!opened || !doc) {
        std::fprintf(stderr, "typing_bench: opening %s failed\n", qPrintable(file));
        return 1;
    }
    RichTextBox *text = doc->rtbText();
    QWidget *view = text->view();
    const int lines = text->lineCount();
    const int viewWidth = view->width();
    const int viewHeight = view->height();
    // Checks that the window title contains the file name.
    const bool titleNamesFile = window.windowTitle().contains(QFileInfo(file).fileName());
    const int before = text->document()->characterCount();
    // A view with no height is only reported, not stopped, because the `paints` figure would then
    // be zero.
    if (viewHeight <= 0)
        std::fprintf(stderr, "typing_bench: the document view is %dx%d px, so nothing it shows gets painted\n", viewWidth,
                     viewHeight);

    // What-if: the plain view without line wrapping.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(view); plain && noWrap)
        plain->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Caret at the start of the middle line, scrolled into view.
    text->setSelStart(text->lineStart(lines / 2));
    if (auto *plain = qobject_cast<QPlainTextEdit *>(view))
        plain->ensureCursorVisible();
    else if (auto *rich = qobject_cast<QTextEdit *>(view))
        rich->ensureCursorVisible();
    view->setFocus();
    // This drain takes the scroll and repaint from placing the caret out of the first character's
    // time, and it comes before the paint counter is installed.
    drain();
    PaintCounter painted;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(view))
        area->viewport()->installEventFilter(&painted);

    SpellMarker *marker = g_spell ? SpellCommands::markerOf(doc) : nullptr;
    std::vector<double> spellTimes;
    int spellWords = 0;
    if (g_spell) {
        // Waits up to 120 s for the dictionary to be read.
        if (!marker || !QTest::qWaitFor([&] { return window.spelling().checker().isLoaded(); }, 120000)) {
            std::fprintf(stderr, "typing_bench: the spelling dictionary was not read\n");
            return 1;
        }
        // One full check before typing, so the first keystroke does not pay for the initial
        // marking; `lastChecked()` gives the word count for `spell_words`.
        marker->refreshNow();
        spellWords = marker->lastChecked();
    }
    int pageLoads = 0;
    if (g_live >= 0) {
        // Keeps asking for the split view until a page view exists, for up to 1 s; a missing
        // preview module ends the run.
        if (!QTest::qWaitFor([&] {
                if (!doc->pageView())
                    window.preview().dWebScreenHalf(doc);
                return doc->pageView() != nullptr;
            }, 1000)) {
            std::fprintf(stderr, "typing_bench: no preview module\n");
            return 1;
        }
        doc->pageView()->onLoadFinished = [&](bool) { ++pageLoads; };
        if (!QTest::qWaitFor([&] { return pageLoads > 0; }, 120000))
            std::fprintf(stderr, "typing_bench: the first page did not load\n");
        // Reset after the first load, so `page_loads` counts only the loads during typing.
        pageLoads = 0;
        // Focus goes back to the text view, so the keystrokes reach it and not the preview.
        view->setFocus();
        drain();
    }
    const QString typed = typingText(chars);
    std::vector<double> perChar;
    std::vector<double> enterTimes;
    perChar.reserve(size_t(typed.size()));
    FILE *dump = dumpPath ? std::fopen(dumpPath, "w") : nullptr;
    QElapsedTimer total;
    total.start();
    // Each character is timed from the key event through the drain and, with spelling, through a
    // forced check, so `perChar` includes the check and `spellTimes` isolates it.
    for (QChar c : typed) {
        clock.restart();
        typeCharacter(view, c);
        quiet = drain() && quiet;
        if (marker) {
            QElapsedTimer check;
            check.start();
            marker->refreshNow();
            spellTimes.push_back(ms(check.nsecsElapsed()));
        }
        perChar.push_back(ms(clock.nsecsElapsed()));
        if (c == u'\r')
            enterTimes.push_back(perChar.back());
        // The 400 ms pause falls after this character's time is taken and before the next restart,
        // so it never counts per character; it does count in `type_total_ms`.
        if (g_live >= 0 && perChar.size() % 20 == 0)
            QTest::qWait(400);
        // Each dump line holds the code and the time, for example "80 1.234" for 'P'.
        if (dump)
            std::fprintf(dump, "%d %.3f\n", c.unicode(), perChar.back());
    }
    const qint64 typingNs = total.nsecsElapsed();
    if (dump)
        std::fclose(dump);
    // Enter adds one paragraph break and every other key one character, so `added` should equal
    // the number typed.
    const int added = text->document()->characterCount() - before;
    // One journal write of the whole document, snapshot and disk both.
    double journalMs = -1;
    qint64 journalBytes = -1;
    // The journal writer is looked up among the document's children, and it is present only when
    // recovery is on. Its write is timed, then the recovery folders are scanned one level down and
    // the largest file is taken as the journal size; both stay -1 if nothing is found.
    if (auto *journal = doc->document().findChild<JournalWriter *>()) {
        clock.restart();
        journal->writeNow(true);
        journalMs = ms(clock.nsecsElapsed());
        const QDir recovery(AppPaths(root).userData(QStringLiteral("recovery")));
        for (const QFileInfo &folder : recovery.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QFileInfo &file : QDir(folder.filePath()).entryInfoList(QDir::Files))
                journalBytes = std::max(journalBytes, file.size());
    }
    const Stats st = statsOf(perChar);
    const Stats enter = statsOf(enterTimes);

    // RESULT is a single line of space-separated `key=value` pairs that the parent parses; no
    // value may contain a space.
    std::printf("RESULT size_mb=%g bytes=%lld lines=%d view=%s app_ms=%.1f start_ms=%.1f rss_idle_kb=%ld "
                "open_call_ms=%.1f open_ms=%.1f rss_open_kb=%ld hwm_open_kb=%ld view_px=%dx%d title_names_file=%d "
                "chars=%d inserted=%d type_total_ms=%.1f type_mean_ms=%.3f type_median_ms=%.3f type_p95_ms=%.3f "
                "type_max_ms=%.3f enter_mean_ms=%.3f paints=%d hwm_end_kb=%ld rss_end_kb=%ld drained=%d journal=%d "
                "journal_write_ms=%.1f journal_bytes=%lld spell=%d spell_words=%d marks=%d spell_check_median_ms=%.3f spell_check_p95_ms=%.3f "
                "live=%d page_loads=%d\n",
                sizeMb, qlonglong(QFileInfo(file).size()), lines,
                text->shownKind() == RichTextBox::View::Plain ? "plain" : "rich", ms(appNs), ms(startNs), rssIdle,
                ms(openCallNs), ms(openNs), rssOpen, hwmOpen, viewWidth, viewHeight, titleNamesFile ? 1 : 0,
                int(typed.size()), added, ms(typingNs), st.mean, st.median, st.p95, st.max, enter.mean,
                painted.paints, statusKb("VmHWM"), statusKb("VmRSS"), quiet ? 1 : 0, g_journal ? 1 : 0, journalMs,
                qlonglong(journalBytes), g_spell ? 1 : 0, spellWords, marker ? int(marker->marked().size()) : 0,
                statsOf(spellTimes).median, statsOf(spellTimes).p95, g_live, pageLoads);
    // Standard output is flushed at once, ahead of the possible mismatch warning on standard
    // error.
    std::fflush(stdout);
    if (added != typed.size())
        std::fprintf(stderr, "typing_bench: typed %d characters but %d went in\n", int(typed.size()), added);
    return added == typed.size() ? 0 : 1;
}

// ---------------------------------------------------------------- driver

QMap<QString, QString> parseResult(const QByteArray &output)
{
    // Only lines that start with "RESULT " are read, and their first 7 characters are skipped.
    // Pairs with no `=`, or with it first, are dropped, and a repeated key keeps the last value.
    QMap<QString, QString> fields;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        for (const QByteArray &pair : line.mid(7).split(' ')) {
            const int eq = pair.indexOf('=');
            if (eq > 0)
                fields.insert(QString::fromUtf8(pair.left(eq)), QString::fromUtf8(pair.mid(eq + 1)));
        }
    }
    return fields;
}

int drive(int argc, char *argv[], const QList<double> &sizes, int chars, int docState, bool noWrap)
{
    // The parent needs only a core application for `QProcess` and `applicationFilePath()`; it
    // creates no widgets.
    QCoreApplication app(argc, argv);
    QList<QMap<QString, QString>> results;
    int status = 0;
    for (double size : sizes) {
        QProcess child;
        // The child's standard error goes straight to the terminal, while its standard output is
        // captured for parsing.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child's flags are rebuilt from the parsed globals; `--dump` is not passed on.
        QStringList args{QStringLiteral("--run"), QStringLiteral("--size-mb"), QString::number(size), QStringLiteral("--chars"),
                         QString::number(chars), QStringLiteral("--doc-state"), QString::number(docState)};
        if (noWrap)
            args << QStringLiteral("--no-wrap");
        if (g_extension == QLatin1String("txt"))
            args << QStringLiteral("--text");
        if (!g_journal)
            args << QStringLiteral("--no-journal");
        if (g_spell)
            args << QStringLiteral("--spell");
        if (g_live >= 0)
            args << QStringLiteral("--live") << QLatin1String(g_live ? "on" : "off");
        child.start(QCoreApplication::applicationFilePath(), args);
        // There is no timeout. A failed child marks the run as failed, but whatever it printed is
        // still echoed and tabled.
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "typing_bench: the %g MB run failed (exit %d)\n", size, child.exitCode());
            status = 1;
        }
        const QByteArray out = child.readAllStandardOutput();
        std::fputs(out.constData(), stdout);
        const auto fields = parseResult(out);
        // A child that printed no RESULT line gets no column, so columns follow the sizes that
        // reported.
        if (!fields.isEmpty())
            results.append(fields);
    }
    if (results.isEmpty())
        return 1;

    // Converts kB to MB with no decimals: 20480 becomes "20".
    const auto kb2mb = [](const QString &kb) { return QString::number(kb.toDouble() / 1024.0, 'f', 0); };
    std::printf("\n%-26s", "figure");
    for (const auto &r : results)
        std::printf(" %12s", qPrintable(r.value(QStringLiteral("size_mb")) + QStringLiteral(" MB")));
    std::printf("\n");
    // A key missing from a child's result shows as "-".
    const auto row = [&](const char *label, const char *key, bool mb = false) {
        std::printf("%-26s", label);
        for (const auto &r : results) {
            const QString v = r.value(QLatin1String(key), QStringLiteral("-"));
            std::printf(" %12s", qPrintable(mb ? kb2mb(v) : v));
        }
        std::printf("\n");
    };
    // The table shows a subset of the figures; the full RESULT lines are echoed above it.
    row("lines", "lines");
    row("start (window) ms", "start_ms");
    row("QApplication ms", "app_ms");
    row("RSS idle MB", "rss_idle_kb", true);
    row("open: docOpen() ms", "open_call_ms");
    row("open: until idle ms", "open_ms");
    row("RSS after open MB", "rss_open_kb", true);
    row("peak RSS after open MB", "hwm_open_kb", true);
    row("typing mean ms/char", "type_mean_ms");
    row("typing median ms/char", "type_median_ms");
    row("typing p95 ms/char", "type_p95_ms");
    row("live preview pages", "page_loads");
    row("typing max ms/char", "type_max_ms");
    row("  of which Enter, mean ms", "enter_mean_ms");
    row("peak RSS at end MB", "hwm_end_kb", true);
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    bool child = false;
    int docState = -1;
    bool noWrap = false;
    const char *emitPath = nullptr;
    const char *dumpPath = nullptr;
    double sizeMb = 10;
    int chars = 2000;
    QList<double> sizes{1, 10};
    for (int i = 1; i < argc; ++i) {
        // A flag that needs a value is ignored when it comes last.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--run"))
            child = true;
        else if (!std::strcmp(argv[i], "--size-mb") && hasValue)
            sizeMb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--chars") && hasValue)
            chars = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--dump") && hasValue)
            dumpPath = argv[++i];
        else if (!std::strcmp(argv[i], "--emit-html") && hasValue)
            emitPath = argv[++i];
        else if (!std::strcmp(argv[i], "--no-wrap"))
            noWrap = true;
        else if (!std::strcmp(argv[i], "--text"))
            g_extension = QStringLiteral("txt");
        else if (!std::strcmp(argv[i], "--no-journal"))
            g_journal = false;
        else if (!std::strcmp(argv[i], "--spell"))
            g_spell = true;
        else if (!std::strcmp(argv[i], "--live") && hasValue)
            g_live = std::strcmp(argv[++i], "on") == 0 ? 1 : 0;
        else if (!std::strcmp(argv[i], "--doc-state") && hasValue)
            docState = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--sizes") && hasValue) {
            // "1,10" gives 1 and 10; a part that is not a number gives 0.
            sizes.clear();
            for (const QByteArray &s : QByteArray(argv[++i]).split(','))
                sizes.append(s.toDouble());
        } else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::printf("usage: %s [--sizes 1,10] [--chars 2000] [--doc-state N] [--no-wrap]\n"
                        "       %s --run --size-mb N [--chars N] [--doc-state N] [--dump FILE]\n"
                        "             one size, RESULT line only; --dump writes 'code ms' per typed character\n"
                        "--doc-state: document windows open normal (0) or maximised (2, default);\n"
                        "             -1 leaves the settings file alone\n"
                        "--no-wrap:   what-if, the plain view without line wrapping\n"
                        "--spell:     check spelling while typing (Czech), refreshed after every character\n"
                        "--live on|off: split view, the preview following the typing or not\n"
                        "       %s --emit-html PATH [--size-mb N]   (writes the test page, nothing else)\n",
                        argv[0], argv[0], argv[0]);
            return 0;
        }
    }
    // `--emit-html` writes the page and exits before any application is created; it uses
    // `--size-mb`, which defaults to 10.
    if (emitPath) {
        QFile out(QString::fromLocal8Bit(emitPath));
        const QByteArray bytes = HtmlWriter(qint64(sizeMb * 1024 * 1024)).write();
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? 0 : 1;
    }
    // The offscreen platform is set only if none is chosen, and the child inherits the setting
    // through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // `--run` makes this process a single-size child; otherwise it drives one child per size.
    if (child)
        return runOne(argc, argv, sizeMb, chars, docState, noWrap, dumpPath);
    return drive(argc, argv, sizes, chars, docState, noWrap);
}

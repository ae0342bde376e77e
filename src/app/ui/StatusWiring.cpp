/*
 * Connects the status bar to the active document and to the clock. For each new document window,
 * wireStatus subscribes to its text and document signals, but every handler first checks that its
 * window is the active one, so only the active document is shown; activation repaints all parts at
 * once. The encoding menu is rebuilt from the document each time it is about to open, and a
 * one-second timer drives DayShown, which sets the time on every tick and the date and name day
 * only when the day changes. The bar is the context object of each connection, so they end with
 * it.
 */
#include "StatusWiring.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "Seams.h"
#include "ClockText.h"
#include "DocWindow.h"
#include "DocumentRules.h"
#include "NameDays.h"
#include "StatusBar.h"
#include "TextFormatNames.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace {

// The counters of one text: a few lookups in the document's block tree, no
// copy of the text, so it can run on every keystroke of a big file.
void showCaret(StatusBar &status, const RichTextBox &text)
{
    // caretLine counts from 0; the column is the cursor position minus the start of that line,
    // e.g. position 17 on a line starting at 12 gives column 5, shown as 6.
    const int line = text.caretLine();
    const int column = text.textCursor().position() - text.lineStart(line);
    status.setCaret(text.lineCount(), line + 1, column + 1, text.selLength());
}

// The changed mark and the size of the file on disk.
void showFileState(StatusBar &status, const Document *document)
{
    // Without a document the grey mark shows and the file size keeps its last text.
    status.showChanged(document && document->isChanged());
    if (!document)
        return;
    // An untitled document has no file, so size 0; otherwise the size comes from disk and only
    // changes after a save.
    const qint64 size = document->isUntitled() ? 0 : QFileInfo(document->path()).size();
    status.setFileSizeText(DocumentRules::fileSizeText(size, QLocale()));
}

// How the document is stored: an RTF file has no encoding to choose.
void showEncoding(StatusBar &status, const Document *document)
{
    if (!document)
        status.setEncodingText(QString());
    else if (DocumentRules::savesAsRtf(document->path()))
        status.setEncodingText(QStringLiteral("RTF"));
    else
        status.setEncodingText(TextFormatNames::label(document->textFormat()));
}

// The encodings and line endings, the document's own checked; a choice is
// what the next save writes.
void fillEncodingMenu(QMenu &menu, Document *document)
{
    // The action groups are direct children of the menu and would pile up with each opening, so
    // they are deleted before clear() removes the actions.
    qDeleteAll(menu.findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
    menu.clear();
    // No document, or an RTF file: the menu stays empty.
    if (!document || DocumentRules::savesAsRtf(document->path()))
        return;
    const TextFormat current = document->textFormat();
    // A QActionGroup is exclusive by default, so only one encoding, and below only one line
    // ending, can be checked.
    auto *encodings = new QActionGroup(&menu);
    for (const TextFormatNames::EncodingRow &row : TextFormatNames::encodings()) {
        QAction *item = menu.addAction(QString::fromUtf8(row.name));
        item->setCheckable(true);
        item->setChecked(row.encoding == current.encoding);
        encodings->addAction(item);
        // The document is the connection's context, so the action stops acting once the document
        // is destroyed. The format is read again at trigger time and only the encoding changes,
        // keeping the line ending.
        QObject::connect(item, &QAction::triggered, document, [document, encoding = row.encoding] {
            TextFormat format = document->textFormat();
            format.encoding = encoding;
            document->storeAs(format);
        });
    }
    menu.addSeparator();
    auto *endings = new QActionGroup(&menu);
    for (const TextFormatNames::LineEndingRow &row : TextFormatNames::lineEndings()) {
        QAction *item = menu.addAction(QString::fromUtf8(row.name));
        item->setCheckable(true);
        item->setChecked(row.lineEnding == current.lineEnding);
        endings->addAction(item);
        // Same as for encodings, but only the line ending is replaced.
        QObject::connect(item, &QAction::triggered, document, [document, ending = row.lineEnding] {
            TextFormat format = document->textFormat();
            format.lineEnding = ending;
            document->storeAs(format);
        });
    }
}

// The day's part of the bar: date and name day, refreshed when the clock
// passes midnight.
class DayShown : public QObject
{
public:
    // The status bar is the parent, so the object is deleted with it; paths and clock must outlive
    // the bar.
    DayShown(const AppPaths &paths, Clock &clock, StatusBar &status)
        : QObject(&status)
        , m_paths(paths)
        , m_clock(clock)
        , m_status(status)
    {
    }

    // dSvatek: today's entry of the name-day file.
    void dSvatek(const QDate &today)
    {
        // Reads the name-day file anew on each call, which happens once per shown day.
        m_status.setNameDayText(NameDays(m_paths.reference(QStringLiteral("data/calendar.ini"))).forDate(today));
    }

    void showDay(const QDate &today)
    {
        // m_shown starts as a null QDate, so the first tick always shows the day.
        m_shown = today;
        m_status.setDateText(ClockText::date(today));
        dSvatek(today);
    }

    void tick()
    {
        // One reading of the clock, so around midnight the time and the date come from the same
        // instant.
        const QDateTime now = m_clock.now();
        m_status.setTimeText(ClockText::time(now.time()));
        if (now.date() != m_shown)
            showDay(now.date());
    }

private:
    const AppPaths &m_paths;
    Clock &m_clock;
    StatusBar &m_status;
    QDate m_shown;
};

} // namespace

void wireStatus(StatusBar &status, ActiveDocument &active, const AppPaths &paths, Clock &clock, Shell &desktop)
{
    StatusBar *bar = &status;
    QObject::connect(&active, &ActiveDocument::created, bar, [bar, &active](DocWindow *doc) {
        RichTextBox *text = doc->rtbText();
        // A caret or selection move of this window's text updates the counters only while it is
        // the active window.
        QObject::connect(text, &RichTextBox::selChange, bar, [bar, &active, doc, text] {
            if (active.get() == doc)
                showCaret(*bar, *text);
        });
        const Document *document = &doc->document();
        const auto fileState = [bar, &active, doc, document] {
            if (active.get() == doc)
                showFileState(*bar, document);
        };
        // pathChanged feeds both handlers: a save under a new name changes the size on disk and
        // can switch between RTF and plain text.
        QObject::connect(document, &Document::changedMarkChanged, bar, fileState);
        QObject::connect(document, &Document::pathChanged, bar, fileState);
        const auto encoding = [bar, &active, doc, document] {
            if (active.get() == doc)
                showEncoding(*bar, document);
        };
        QObject::connect(document, &Document::textFormatChanged, bar, encoding);
        QObject::connect(document, &Document::pathChanged, bar, encoding);
    });
    QObject::connect(&active, &ActiveDocument::activated, bar, [bar](DocWindow *doc) {
        // A null window clears the mark and the encoding, and leaves the counters as they were.
        showFileState(*bar, doc ? &doc->document() : nullptr);
        showEncoding(*bar, doc ? &doc->document() : nullptr);
        if (doc)
            showCaret(*bar, *doc->rtbText());
    });
    // After undo or redo replayed with counting suspended, the active text is counted once.
    QObject::connect(bar, &StatusBar::resumed, bar, [bar, &active] {
        if (DocWindow *doc = active.get())
            showCaret(*bar, *doc->rtbText());
    });

    QObject::connect(bar, &StatusBar::captionClicked, bar, [&active](const QString &caption) {
        // The clicked caption replaces the selection of the active text, or is inserted at the
        // caret.
        if (DocWindow *doc = active.get())
            doc->rtbText()->setSelText(caption);
    });
    QMenu *encodingMenu = bar->encodingMenu();
    // Filling on aboutToShow makes the menu match the document active at that moment; with none it
    // stays empty.
    QObject::connect(encodingMenu, &QMenu::aboutToShow, bar,
                     [encodingMenu, &active] { fillEncodingMenu(*encodingMenu, active.document()); });
    QObject::connect(bar, &StatusBar::webRequested, bar,
                     [&desktop] { desktop.open(QUrl(StatusBar::kWebAddress)); });

    auto *day = new DayShown(paths, clock, status);
    // The first tick runs at once, so time, date and name day are right before the first second
    // passes.
    day->tick();
    // A child of the bar, so it stops and is deleted with it; 1000 ms is one tick a second.
    auto *timer = new QTimer(bar);
    timer->setObjectName(QStringLiteral("TimerCas"));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, day, &DayShown::tick);
    timer->start();
}

// panels_bench: the side panels' costs.
//
//   QT_QPA_PLATFORM=offscreen panels_bench [--database PATH] [--files N]
//
// Dictionary: rows of each table, the database's size, and the time from a
// letter typed into a search field to the refreshed lists (key press until the
// event queue is empty, paints included), over "house", "hodina", "schön" and
// their letters one by one. File panel: a folder of N empty files (100,000 by
// default) shown in the list: how long until every name is in the list, and
// the longest time the event loop was kept from running meanwhile.
#include "AppContext.h"
#include "BenchSeams.h"
#include "DictionaryPanel.h"
#include "FilePanel.h"
#include "MainWindow.h"
#include "PanelHost.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Handles pending events, then delivers events posted meanwhile, then handles events once more so
// work queued by the first pass also runs; events posted during the last pass stay queued.
void idle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Works on its own copy, so sorting leaves the caller's samples alone; the median is the upper
// middle value. For example, 3, 1, 2, 10 sorts to 1, 2, 3, 10 and prints mean 4, median 3, max 10.
// Empty input prints nothing, which also avoids dividing by zero.
void report(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("%-44s n=%zu mean %.2f ms, median %.2f ms, max %.2f ms\n", what, ms.size(), sum / ms.size(), ms[ms.size() / 2],
                ms.back());
}

void dictionary(MainWindow &window, const QString &databasePath)
{
    {
        // A separate connection named "count", opened read-only, so the row counts neither replace
        // the default connection nor write to the database.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            for (const char *table : {"English", "Deutsch"}) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
                q.next();
                std::printf("dictionary rows %-28s %lld\n", table, q.value(0).toLongLong());
            }
        }
        // The handle goes out of scope at the end of this block before removeDatabase runs; Qt
        // warns if a connection is removed while a handle to it still exists.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    std::printf("dictionary size                              %.1f MB\n", QFileInfo(databasePath).size() / 1048576.0);

    QElapsedTimer clock;
    clock.start();
    // Startup made no panel, so this time includes building the dictionary page.
    window.showLeftPage(PanelHost::Dictionary);
    idle();
    std::printf("dictionary page shown first                  %.1f ms\n", clock.nsecsElapsed() / 1e6);
    DictionaryPanel *page = window.panels().dictionary();
    // A missing page or a hidden list means there is no usable dictionary, and the typing is not
    // measured.
    if (!page || !page->dblUN()->isVisible()) {
        std::printf("dictionary not available at %s\n", qPrintable(databasePath));
        return;
    }
    // Which dictionary the combo box selects, whether the letters go into the Czech search field
    // or the other one, and the word to type.
    struct Word
    {
        const char *table;
        bool czech;
        const char *text;
    };
    const Word words[] = {{"English", false, "house"}, {"English", true, "hodina"}, {"Deutsch", false, "schön"},
                          {"Deutsch", true, "dům"}};
    std::vector<double> times;
    for (const Word &w : words) {
        page->cobDic()->setCurrentText(QLatin1String(w.table));
        QLineEdit *field = w.czech ? page->txtCZfind() : page->txtENfind();
        // Five rounds per word, each starting from empty fields and an idle pass, give 5 × (5 + 6
        // + 5 + 3) = 95 samples across the four words.
        for (int round = 0; round < 5; ++round) {
            page->txtENfind()->clear();
            page->txtCZfind()->clear();
            idle();
            for (const QChar c : QString::fromUtf8(w.text)) {
                clock.restart();
                // Qt::Key_unknown with the letter as the event's text lets ö and ů go in without a
                // key code; sendEvent handles the key before it returns.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(field, &press);
                // Repainting both lists synchronously puts their drawing inside the measured time.
                page->dblUN()->repaint();
                page->dblCZ()->repaint();
                idle();
                times.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
    }
    report("dictionary typed letter -> lists refreshed", times);
}

void fileList(MainWindow &window, int count)
{
    QTemporaryDir dir;
    // Names are zero-padded to six digits, for example 42 becomes soubor-000042.txt. Opening a
    // file for writing creates it empty, and the QFile closes it when it goes out of scope.
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QStringLiteral("soubor-%1.txt").arg(i, 6, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
    }
    window.showLeftPage(PanelHost::Files);
    FilePanel *page = window.panels().files();
    idle();

    // A timer that should fire every 2 ms; the longest gap is the longest
    // time the window could not react.
    QElapsedTimer clock;
    // Zero matches the moment clock.start() runs, so the first gap is counted from the start.
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    page->setFolder(dir.path());
    QAbstractItemModel *model = page->dlbFile()->model();
    const QModelIndex root = page->dlbFile()->rootIndex();
    // Each processEvents call runs for at most 5 ms before the list is repainted. The wait stops
    // after 120 s, in which case the printed row count is below `count`.
    while (model->rowCount(root) < count && clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        page->dlbFile()->repaint();
    }
    const double total = clock.nsecsElapsed() / 1e6;
    tick.stop();
    std::printf("file list of %d files: all listed after        %.0f ms (%d rows)\n", count, total, model->rowCount(root));
    std::printf("file list: longest stall of the event loop     %.1f ms\n", longest / 1e6);
}

} // namespace

int main(int argc, char *argv[])
{
    QString database;
    int files = 100000;
    // The arguments are read before QApplication is constructed.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--database") && i + 1 < argc)
            database = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--files") && i + 1 < argc)
            files = std::atoi(argv[++i]);
    }
    QApplication app(argc, argv);
    if (database.isEmpty())
        database = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/data/database/DICTIONARY.sqlite");

    QTemporaryDir folder;
    // The benchmark works on a copy of the database, placed under data/database in the temporary
    // folder that the context's paths are built on.
    QDir().mkpath(folder.filePath(QStringLiteral("data/database")));
    QFile::copy(database, folder.filePath(QStringLiteral("data/database/DICTIONARY.sqlite")));
    bench::SilentPrompts prompts;
    bench::NoShell shell;
    bench::NowClock clock;
    AppContext context(AppPaths(folder.path()), prompts, shell, clock);
    context.recovery = false;
    // The time covers construction, startUp, show and one idle pass.
    QElapsedTimer start;
    start.start();
    MainWindow window(context);
    window.startUp();
    window.show();
    idle();
    std::printf("start (window, no panel made)                %.1f ms\n", start.nsecsElapsed() / 1e6);

    dictionary(window, folder.filePath(QStringLiteral("data/database/DICTIONARY.sqlite")));
    // Zero or a negative count skips the file panel.
    if (files > 0)
        fileList(window, files);
    return 0;
}

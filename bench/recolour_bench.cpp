// recolour_bench: how long colouring a whole existing page takes, in the plain
// view of web mode, undo step included.
//
//   QT_QPA_PLATFORM=offscreen recolour_bench PAGE.html
//   (typing_bench --emit-html PAGE.html --size-mb 1 writes a test page)
#include "AppContext.h"
#include "BenchSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "Recolouring.h"
#include "WebCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// The document must be open and shown before the two timings start, so that neither figure
// includes loading the page.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PAGE.html\n", argv[0]);
        return 2;
    }
    // The temporary directory gives the silent context a place for its files, and that place is
    // removed when `dir` goes out of scope.
    QTemporaryDir dir;
    bench::SilentContext silent(dir.path());
    AppContext &context = silent.context;
    MainWindow window(context);
    window.startUp();
    window.show();
    if (!window.documents().docOpen(QString::fromLocal8Bit(argv[1])))
        return 1;
    // Pending events from opening the file are run here, so the queued work of loading the page is
    // not counted in the scan time.
    QCoreApplication::processEvents();
    DocWindow *doc = window.activeDocument();

    QElapsedTimer timer;
    timer.start();
    // This call only scans the text; the spans it returns are used just for their count.
    const QList<Recolouring::Span> spans = Recolouring::html(doc->rtbText()->text());
    const double scanMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // The recolour is timed on its own, separately from the scan above, so the two printed figures
    // are not meant to be added together.
    window.web().recolour(doc);
    // One pass of events is counted in `totalMs`, so that work the recolour queues, such as
    // painting, is part of the figure.
    QCoreApplication::processEvents();
    const double totalMs = timer.nsecsElapsed() / 1e6;
    std::printf("characters            %10lld\n", static_cast<long long>(doc->rtbText()->document()->characterCount()));
    std::printf("coloured spans        %10lld\n", static_cast<long long>(spans.size()));
    std::printf("scan only             %10.1f ms\n", scanMs);
    std::printf("recolour, shown       %10.1f ms\n", totalMs);
    return 0;
}

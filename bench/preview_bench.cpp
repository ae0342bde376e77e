// preview_bench: what the page preview costs, and that it costs nothing before
// it is used. Prints start-up and new-document times, whether the web engine is
// mapped into the process at that point, then the time from the preview command
// to the loaded page, the first time (module, engine and renderer start) and
// the second time.
//
//   QT_QPA_PLATFORM=offscreen preview_bench [module path]
#include "AppContext.h"
#include "BenchSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "WebPreview.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

bool engineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains("libQt6WebEngineCore");
}

// Runs the command and a real event loop until the page has loaded: the web
// engine's messages need the loop itself, a polling wait slows it tenfold.
double untilLoaded(MainWindow &window, DocWindow *doc, const char *item)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    bool loaded = false;
    const auto finished = [&](bool) {
        loaded = true;
        loop.quit();
    };
    if (doc->pageView())
        doc->pageView()->onLoadFinished = finished;
    window.menuItem(QLatin1String(item))->trigger();
    doc->pageView()->onLoadFinished = finished;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!loaded)
        loop.exec();
    return loaded ? timer.nsecsElapsed() / 1e6 : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::SilentPrompts prompts;
    bench::NoShell shell;
    bench::NowClock clock;
    {
        QFile ini(dir.filePath(QStringLiteral("VORNA.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Application]\nTypeWorks=1\n");
    }
    AppContext context(AppPaths(dir.path()), prompts, shell, clock);
    context.previewModules = {argc > 1 ? QString::fromLocal8Bit(argv[1])
                                       : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/vorna_preview.so")};

    QElapsedTimer timer;
    timer.start();
    MainWindow window(context);
    window.startUp();
    window.show();
    QCoreApplication::processEvents();
    const double startMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    DocWindow *doc = window.documents().docNew();
    QCoreApplication::processEvents();
    const double newMs = timer.nsecsElapsed() / 1e6;
    const bool mappedBefore = engineMapped();

    doc->rtbText()->setText(QStringLiteral("<HTML><HEAD><TITLE>x</TITLE></HEAD><BODY><P>Dobrý den</P></BODY></HTML>"));
    const double first = untilLoaded(window, doc, "mDwebview");
    window.menuItem(QStringLiteral("mDedit"))->trigger();
    const double second = untilLoaded(window, doc, "mDwebview");
    const double refresh = untilLoaded(window, doc, "mDrefresh");

    std::printf("start (window shown)      %8.1f ms\n", startMs);
    std::printf("new document              %8.1f ms\n", newMs);
    std::printf("web engine mapped before  %8s\n", mappedBefore ? "yes" : "no");
    std::printf("preview, first            %8.1f ms\n", first);
    std::printf("preview, second           %8.1f ms\n", second);
    std::printf("refresh while shown       %8.1f ms\n", refresh);
    std::printf("web engine mapped after   %8s\n", engineMapped() ? "yes" : "no");
    return 0;
}

// preview_bench: what the page preview costs, and that it costs nothing before
// it is used. Prints start-up and new-document times, whether the web engine is
// mapped into the process at that point, then the time from the preview command
// to the loaded page, the first time (module, engine and renderer start) and
// the second time; then the live preview's refresh of 10 KB, 1 MB and 10 MB
// pages: the time the refresh takes from the program (copying the text out)
// and the time until the page has loaded.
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

// A page of about `bytes` bytes: paragraphs of Czech text with some markup.
QString pageOf(qsizetype bytes)
{
    QString page = QStringLiteral("<HTML><HEAD><TITLE>velká</TITLE></HEAD><BODY>\n");
    const QString paragraph = QStringLiteral("<P>Příliš žluťoučký kůň úpěl <B>ďábelské</B> ódy, <A HREF=\"#x\">odkaz</A>.</P>\n");
    while (page.toUtf8().size() < bytes - paragraph.size() * 2 - 20)
        page += paragraph.repeated(64);
    return page + QStringLiteral("</BODY></HTML>\n");
}

// The live refresh: the call (the program's own share) and the page loaded.
std::pair<double, double> liveRefresh(WebPreview &preview, DocWindow *doc)
{
    QEventLoop loop;
    bool loaded = false;
    doc->pageView()->onLoadFinished = [&](bool) {
        loaded = true;
        loop.quit();
    };
    QElapsedTimer timer;
    timer.start();
    preview.showLive(doc);
    const double call = timer.nsecsElapsed() / 1e6;
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (!loaded)
        loop.exec();
    doc->pageView()->onLoadFinished = nullptr;
    return {call, loaded ? timer.nsecsElapsed() / 1e6 : -1};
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

    struct Live
    {
        const char *name;
        qsizetype bytes;
        std::pair<double, double> first, second;
        double written = 0;
    };
    Live live[] = {{"10 KB", 10 * 1024, {}, {}, 0}, {"1 MB", 1024 * 1024, {}, {}, 0}, {"10 MB", 10 * 1024 * 1024, {}, {}, 0}};
    for (Live &l : live) {
        doc->rtbText()->setText(pageOf(l.bytes));
        // The pause timer would refresh once more; the refreshes here are asked for.
        if (auto *pause = doc->findChild<QTimer *>(QStringLiteral("livePreviewTimer")))
            pause->stop();
        l.first = liveRefresh(window.preview(), doc);
        l.second = liveRefresh(window.preview(), doc);
        // For comparison: the page written to disk and loaded from there.
        QEventLoop loop;
        doc->pageView()->onLoadFinished = [&](bool) { loop.quit(); };
        timer.restart();
        doc->pageView()->navigate(window.preview().preparePage(doc));
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        l.written = timer.nsecsElapsed() / 1e6;
        doc->pageView()->onLoadFinished = nullptr;
    }

    std::printf("start (window shown)      %8.1f ms\n", startMs);
    std::printf("new document              %8.1f ms\n", newMs);
    std::printf("web engine mapped before  %8s\n", mappedBefore ? "yes" : "no");
    std::printf("preview, first            %8.1f ms\n", first);
    std::printf("preview, second           %8.1f ms\n", second);
    std::printf("refresh while shown       %8.1f ms\n", refresh);
    for (const Live &l : live)
        std::printf("live refresh %-6s       call %7.1f ms, loaded %8.1f ms (again: %.1f, %.1f); written page %8.1f ms\n",
                    l.name, l.first.first, l.first.second, l.second.first, l.second.second, l.written);
    std::printf("web engine mapped after   %8s\n", engineMapped() ? "yes" : "no");
    return 0;
}

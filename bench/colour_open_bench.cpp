// colour_open_bench: opening a page with colouring on open, on the real main
// window (offscreen): time until the window shows the page, until the whole
// page is scanned (from then on every line shows coloured as it comes into
// view), and how long a keystroke waits meanwhile; then typing into the
// coloured page with the line numbers off and on, and scrolling through it.
//
//   QT_QPA_PLATFORM=offscreen colour_open_bench PAGE.html [--chars 300]
//   (typing_bench --emit-html PAGE.html --size-mb 10 writes a test page)
#include "AppContext.h"
#include "BenchSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "ModeController.h"
#include "PageColouring.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Runs events until none is left (posted events, due timers, paints).
void drain()
{
    auto *dispatcher = QAbstractEventDispatcher::instance();
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return;
    }
}

struct Stats
{
    double median = 0, p95 = 0, max = 0;
    size_t count = 0;
};

Stats statsOf(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.count = v.size();
    s.median = v[v.size() / 2];
    s.p95 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
    s.max = v.back();
    return s;
}

// Short lines, as code is typed: a long line would cost more per key the
// longer it grows, in every run alike.
void typeOne(QWidget *view, int i)
{
    if (i % 40 == 39) {
        QTest::keyClick(view, Qt::Key_Return);
        return;
    }
    const char c = "abcdefgh <>"[i % 11];
    QTest::sendKeyEvent(QTest::Click, view, QTest::asciiToKey(c), QString(QLatin1Char(c)), Qt::NoModifier);
}

// Per character: the key and the event-loop pass (paint) after it.
std::vector<double> typeFor(QWidget *view, int chars)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < chars; ++i) {
        timer.start();
        typeOne(view, i);
        drain();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PAGE.html [--chars N]\n", argv[0]);
        return 2;
    }
    int chars = 300;
    bool colour = true;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--chars") == 0 && i + 1 < argc)
            chars = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--no-colour") == 0)
            colour = false;
    }
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(QStringLiteral("VORNA.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return 2;
        // --no-colour: colour coding on for typing, but no colouring on open.
        ini.write("[Application]\nColorCode=1\nTypeWorks=1\n[Editor]\nWindowState=2\n");
        if (!colour)
            ini.write("[ColorCode]\nOnOpen=False\n");
    }
    bench::SilentContext silent(dir.path());
    AppContext &context = silent.context;
    MainWindow window(context);
    window.startUp();
    window.show();
    drain();

    QElapsedTimer total;
    total.start();
    if (!window.documents().docOpen(QString::fromLocal8Bit(argv[1])))
        return 1;
    DocWindow *doc = window.activeDocument();
    QWidget *view = doc->rtbText()->view();
    // Shown: the open has returned and the first paint is done.
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    const double shownMs = total.nsecsElapsed() / 1e6;

    // While the colouring runs, a key waits for whatever the event loop is
    // doing (the page scan runs on a worker) and then for its own handling.
    std::vector<double> waits;
    QElapsedTimer timer;
    int typed = 0;
    for (;;) {
        PageColouring *colouring = PageColouring::of(*doc->rtbText());
        if ((colouring && colouring->isDone()) || (!colour && !waits.empty()))
            break;
        timer.start();
        QCoreApplication::sendPostedEvents();
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        if (typed < chars)
            typeOne(view, typed++);
        waits.push_back(timer.nsecsElapsed() / 1e6);
        if (total.elapsed() > 600'000)
            return 1;
    }
    const double colouredMs = total.nsecsElapsed() / 1e6;
    const Stats during = statsOf(waits);
    drain();

    const Stats plain = statsOf(typeFor(view, chars));
    window.modes().setLineNumbers(true);
    drain();
    const Stats numbered = statsOf(typeFor(view, chars));

    // Page by page towards the end: each page's lines take their colours as they show.
    std::vector<double> pages;
    QScrollBar *scroll = static_cast<QAbstractScrollArea *>(view)->verticalScrollBar();
    for (int i = 0; i < 200 && scroll->value() < scroll->maximum(); ++i) {
        timer.start();
        scroll->setValue(scroll->value() + scroll->pageStep());
        drain();
        pages.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Stats paging = statsOf(pages);

    std::printf("characters                 %10d\n", doc->rtbText()->document()->characterCount());
    std::printf("window shown               %10.1f ms\n", shownMs);
    std::printf("page scanned               %10.1f ms\n", colouredMs);
    std::printf("key wait while colouring   median %.2f  p95 %.2f  max %.2f ms  (%zu loop passes, %d keys)\n",
                during.median, during.p95, during.max, during.count, typed);
    std::printf("first loop passes         ");
    for (size_t i = 0; i < std::min<size_t>(5, waits.size()); ++i)
        std::printf(" %.1f", waits[i]);
    std::printf(" ms\n");
    std::printf("typing, no line numbers    median %.2f  p95 %.2f  max %.2f ms/char\n", plain.median, plain.p95, plain.max);
    std::printf("typing, line numbers       median %.2f  p95 %.2f  max %.2f ms/char\n", numbered.median, numbered.p95,
                numbered.max);
    std::printf("page down                  median %.2f  p95 %.2f  max %.2f ms/page (%zu pages)\n", paging.median,
                paging.p95, paging.max, paging.count);
    return 0;
}

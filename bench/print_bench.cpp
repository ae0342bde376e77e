// print_bench: how long the print preview takes over a large document: from
// the command to the window on screen, to the pages counted and the first page
// drawn, and the longest time the window went without handling its events
// while counting. One row per size; web documents (plain text with colours)
// and rich text.
//
//   QT_QPA_PLATFORM=offscreen print_bench [sizes in MB, default 1,10]
#include "AppContext.h"
#include "BenchSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "PrintCommands.h"
#include "PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QString sampleText(int megabytes)
{
    const QString line = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, řádek %1 ukázkového textu k tisku.\n");
    QString text;
    text.reserve(megabytes * 1000000 + 200);
    for (int i = 1; text.size() < megabytes * 1000000; ++i)
        text += line.arg(i);
    return text;
}

void measure(MainWindow &window, const char *kind, int megabytes)
{
    DocWindow *doc = window.documents().docNew();
    doc->rtbText()->setText(sampleText(megabytes));
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    window.menuItem(QStringLiteral("mFprintview"))->trigger();
    PrintPreview *preview = window.printing().previewWindow();
    const double shown = clock.nsecsElapsed() / 1e6;

    // The longest stretch without an event-loop turn: a zero timer that
    // notes the time each time it runs.
    qint64 last = clock.nsecsElapsed();
    qint64 worst = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    beat.start();
    QEventLoop loop;
    int pages = 0;
    QObject::connect(preview, &PrintPreview::counted, &loop, [&](int n) {
        pages = n;
        loop.quit();
    });
    loop.exec();
    beat.stop();
    const double counted = clock.nsecsElapsed() / 1e6;
    std::printf("%-5s %3d MB  %6d pages  window %7.0f ms  counted + page 1 %7.0f ms  longest stall %5.0f ms\n", kind,
                megabytes, pages, shown, counted, worst / 1e6);
    std::fflush(stdout);
    preview->close();
    QApplication::processEvents();
    doc->document().setChanged(false);
    window.documents().closeDocument(doc);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QList<int> sizes{1, 10};
    if (argc > 1) {
        sizes.clear();
        for (const QString &s : QString::fromLocal8Bit(argv[1]).split(QLatin1Char(',')))
            sizes.append(s.toInt());
    }
    QTemporaryDir dir;
    bench::SilentContext silent(dir.path());
    AppContext &context = silent.context;
    context.recovery = false;
    MainWindow window(context);
    window.startUp();
    window.show();
    window.printing().printer().setPageSize(QPageSize(QPageSize::A4));
    for (const char *kind : {"web", "text"}) {
        const bool web = kind[0] == 'w';
        if (context.shell.webdoc != web)
            window.button(window.tobMain(), QStringLiteral("webdoc"))->trigger();
        for (int mb : sizes)
            measure(window, kind, mb);
    }
    return 0;
}

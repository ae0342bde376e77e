// table_dialog_bench: a large table assembled in the table dialog of the real
// main window, row by row with its toggles, then written into the document
// with colour coding on; the time of each thousand rows shows whether a click
// grows with the rows before it.
//
//   QT_QPA_PLATFORM=offscreen table_dialog_bench [ROWS]   (5000 by default)
#include "AppContext.h"
#include "BenchSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "ModeController.h"
#include "TagDialogs.h"
#include "WebCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <ctime>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
    QTemporaryDir dir;
    bench::SilentContext silent(dir.path());
    AppContext &context = silent.context;
    MainWindow window(context);
    window.startUp();
    window.show();
    DocWindow *doc = window.documents().docNew();
    window.modes().setWebMode(true);
    if (!context.shell.colorcode)
        window.modes().dWebColorCode();
    TagDialog *dialog = window.web().dialogs().open(QStringLiteral("frmHtable"));
    auto *tr = dialog->findChild<QPushButton *>(QStringLiteral("chkTr"));
    auto *td = dialog->findChild<QPushButton *>(QStringLiteral("chkTd"));
    auto *cell = dialog->findChild<QTextEdit *>(QStringLiteral("rtbCell"));

    // Processor time as well: the machine may be shared.
    QElapsedTimer timer;
    timer.start();
    std::clock_t cpu = std::clock();
    const auto cpuMs = [&cpu] {
        const std::clock_t now = std::clock();
        const double ms = double(now - cpu) * 1000.0 / CLOCKS_PER_SEC;
        cpu = now;
        return ms;
    };
    for (int row = 1; row <= rows; ++row) {
        tr->click();
        for (int c = 0; c < 3; ++c) {
            td->click();
            cell->setPlainText(QStringLiteral("buňka %1").arg(c));
            td->click();
        }
        tr->click();
        if (row % 1000 == 0) {
            std::printf("rows %6d-%6d   %8.1f ms  (processor %8.1f ms)\n", row - 999, row, timer.nsecsElapsed() / 1e6,
                        cpuMs());
            timer.restart();
        }
    }
    timer.restart();
    cpuMs();
    dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
    QCoreApplication::processEvents();
    std::printf("written, coloured     %8.1f ms  (processor %8.1f ms)\n", timer.nsecsElapsed() / 1e6, cpuMs());
    std::printf("characters            %8lld\n", static_cast<long long>(doc->rtbText()->document()->characterCount()));
    return 0;
}

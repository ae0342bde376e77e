#include "AppContext.h"
#include "DesktopSeams.h"
#include "DocumentController.h"
#include "Language.h"
#include "MainWindow.h"
#include "PlainToolTips.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The preview's web engine refuses to start as root unless its sandbox is
    // off; for everybody else the sandbox stays on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No shared OpenGL context up front: it would load the whole GL stack at
    // start-up for a preview that may never come (and would not spare the main
    // window anything). The web engine, loaded later from its module, makes the
    // context itself and says once on the console that it came late; its pages
    // sit in windows of their own, so the main window is never re-created.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorna"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvi Text Editor"));
    QApplication::setDesktopFileName(QStringLiteral("vorna"));
    Language::setUp(app);
    app.installEventFilter(new PlainToolTips(&app));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kalvi Text Editor"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("soubory"), QStringLiteral("Soubory, které se otevřou."), QStringLiteral("[soubor...]"));
    parser.process(app);

    QtPrompts prompts;
    DesktopShell shell;
    SystemClock clock;
    // Installed under another prefix than the one built for, the share folder
    // still sits beside bin/.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString shareFolder = QDir(programFolder).absoluteFilePath(QStringLiteral("../share/vorna"));
    if (!QFileInfo(shareFolder).isDir())
        shareFolder = QStringLiteral(VORNA_SHARE_DIR);
    AppContext context(AppPaths::forProgram(programFolder, shareFolder), prompts, shell, clock);
    context.screenFonts = screenFontFamilies;
    // Beside the binary in a build tree; under lib/ once installed, wherever the prefix.
    context.previewModules = {programFolder + QStringLiteral("/vorna_preview.so"),
                              programFolder + QStringLiteral("/" VORNA_MODULE_FROM_BIN "/vorna_preview.so"),
                              QStringLiteral(VORNA_MODULE_DIR "/vorna_preview.so")};

    MainWindow window(context);
    prompts.setParent(&window);
    window.startUp();
    window.show();

    // Logout, shut-down and kill end the program in order: unsaved work is
    // journalled, temporary folders go.
    TerminationSignals terminate;
    QObject::connect(&terminate, &TerminationSignals::received, &window, &MainWindow::endFromOutside);

    // What a crash or a kill left unsaved comes back first; the files named on
    // the command line open beside it.
    window.documents().offerRecovery();
    window.documents().openFiles(parser.positionalArguments());
    return QApplication::exec();
}

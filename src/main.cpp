#include "AppContext.h"
#include "DesktopSeams.h"
#include "DocumentController.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorna"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvi Text Editor"));
    QApplication::setDesktopFileName(QStringLiteral("vorna"));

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
    context.screenFonts = [] { return QFontDatabase::families(); };

    MainWindow window(context);
    prompts.setParent(&window);
    window.startUp();
    window.show();

    window.documents().openFiles(parser.positionalArguments());
    return QApplication::exec();
}

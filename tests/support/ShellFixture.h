#pragma once

#include "AppContext.h"
#include "MainWindow.h"
#include "ScriptedSeams.h"

#include <QTemporaryDir>
#include <memory>

// A main window on a temporary application folder, with scripted dialogs.
struct ShellFixture
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedShell shell;
    FixedClock clock;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;

    explicit ShellFixture(const QByteArray &ini = QByteArray())
    {
        if (!ini.isNull()) {
            QFile file(dir.filePath(QStringLiteral("VORNA.ini")));
            file.open(QIODevice::WriteOnly);
            file.write(ini);
        }
        start();
    }

    void start()
    {
        context = std::make_unique<AppContext>(AppPaths(dir.path()), prompts, shell, clock);
        context->screenFonts = [] { return QStringList{QStringLiteral("Sans"), QStringLiteral("Arial CE"), QStringLiteral("Serif CE")}; };
#ifdef VORNA_PREVIEW_MODULE
        context->previewModules = {QStringLiteral(VORNA_PREVIEW_MODULE)};
#endif
        window = std::make_unique<MainWindow>(*context);
        window->startUp();
        window->show();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale Language::programLocale(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return system;
}

bool Language::installQtTranslations(QCoreApplication &app, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    // qtbase holds the texts of the widgets and dialogs; the other catalogues
    // belong to modules the program does not show.
    if (!translator->load(QStringLiteral("qtbase_cs"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void Language::setUp(QCoreApplication &app)
{
    QLocale::setDefault(programLocale(QLocale::system()));
    installQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

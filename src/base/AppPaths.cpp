/*
 * Resolves the program's file locations from four root folders: application for reference data,
 * config, cache and data. forProgram picks a build tree or the installed share folder and, when
 * that folder is not writable, places the other three roots under the XDG base folders; the
 * one-folder constructor puts all four in one place. Every lookup goes through under, which
 * normalises the relative part.
 */
#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <utility>

namespace {

// root + relative, where relative may use backslashes or start with a separator.
QString under(const QString &root, QString relative)
{
    // Example: "\\data\\calendar.ini" becomes "data/calendar.ini" and then root/data/calendar.ini;
    // an empty relative part returns the root as it is.
    relative.replace(u'\\', u'/');
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    if (relative.isEmpty())
        return root;
    return QDir::cleanPath(root + u'/' + relative);
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback under home.
QString xdgFolder(const char *variable, const QString &homeFallback)
{
    // A relative or empty value is ignored and the folder under home is used.
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + u'/' + homeFallback);
}

} // namespace

AppPaths::AppPaths(const QString &folder)
    : AppPaths(folder, folder, folder, folder)
{
}

AppPaths::AppPaths(QString applicationFolder, QString configFolder, QString cacheFolder, QString dataFolder)
    : m_application(std::move(applicationFolder))
    , m_config(std::move(configFolder))
    , m_cache(std::move(cacheFolder))
    , m_data(std::move(dataFolder))
{
}

AppPaths AppPaths::forProgram(const QString &executableFolder, const QString &installedShareFolder)
{
    // A "data" folder next to the executable marks a build tree.
    const bool buildTree = QFileInfo(under(executableFolder, QStringLiteral("data"))).isDir();
    const QString application = buildTree ? executableFolder : installedShareFolder;

    const QFileInfo info(application);
    // A writable application folder holds the settings, cache and data itself.
    if (info.isDir() && info.isWritable())
        return AppPaths(application);

    const QString name = QStringLiteral("/vorna");
    return AppPaths(application,
                    xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + name,
                    xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) + name,
                    xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + name);
}

QString AppPaths::reference(const QString &relative) const
{
    return under(m_application, relative);
}

QString AppPaths::iniFile() const
{
    return under(m_config, QStringLiteral("VORNA.ini"));
}

QString AppPaths::startPage() const
{
    return under(m_cache, QStringLiteral("start.htm"));
}

QString AppPaths::tempPage() const
{
    return under(m_cache, QStringLiteral("temp.htm"));
}

QString AppPaths::userData(const QString &relative) const
{
    return under(m_data, relative);
}

bool AppPaths::ensureWritableFolders() const
{
    bool ok = true;
    // mkpath stands left of &&, so it runs for every folder even after one has failed.
    for (const QString *folder : {&m_config, &m_cache, &m_data})
        ok = QDir().mkpath(*folder) && ok;
    return ok;
}

#pragma once

#include <QString>

// The one place that turns "application folder + ..." into a real path.
//
// Read-only reference files (data/, help/) come from the application folder: the
// executable's folder when it holds data/, else <prefix>/share/vorna.
// Writable files (VORNA.ini, start.htm, temp.htm, the editable dictionary) go to the
// application folder when it is writable (portable use), else to the user's XDG
// folders: settings to ~/.config/vorna, start/preview pages to ~/.cache/vorna,
// user data to ~/.local/share/vorna.
class AppPaths
{
public:
    // Tests and portable use: everything lives in one folder.
    explicit AppPaths(const QString &folder);
    // Separate reference and writable roots.
    AppPaths(QString applicationFolder, QString configFolder, QString cacheFolder, QString dataFolder);

    // The paths the running program uses, from its executable folder and the
    // installed share folder.
    static AppPaths forProgram(const QString &executableFolder, const QString &installedShareFolder);

    const QString &applicationFolder() const { return m_application; }

    // Read-only reference files, relative to the application folder: "data/HTML.ini".
    QString reference(const QString &relative) const;

    QString iniFile() const;      // VORNA.ini
    QString startPage() const;    // start.htm
    QString tempPage() const;     // temp.htm
    QString userData(const QString &relative) const; // editable user data (dictionary)

    // Creates the writable folders when they are missing; false when one cannot be made.
    bool ensureWritableFolders() const;

private:
    QString m_application;
    QString m_config;
    QString m_cache;
    QString m_data;
};

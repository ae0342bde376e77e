#include "FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace FileCommands {

const QStringList &patterns()
{
    static const QStringList list{
        QStringLiteral("*.*"),
        QStringLiteral("*.asp;*.asa"),
        QStringLiteral("*.cgi;*.pl"),
        QStringLiteral("*.css;*.htm;*.html"),
        QStringLiteral("*.dhtml;*.phtml;*.shtml"),
        QStringLiteral("*.java;*.class"),
        QStringLiteral("*.js;*.vb;*.vbs"),
        QStringLiteral("*.php;*.php3;*.phtml"),
        QStringLiteral("*.sql;*.dbm;*.db;*.db2"),
        QStringLiteral("*.txt;*.rtf"),
        QStringLiteral("*.xml;*.xsl;*.dtd"),
        QStringLiteral("*.*"),
    };
    return list;
}

QStringList nameFilters(const QString &pattern)
{
    QStringList filters;
    for (QString part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part == QLatin1String("*.*") || part == QLatin1String("*"))
            return {QStringLiteral("*")};
        if (!part.isEmpty())
            filters.append(part);
    }
    return filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters;
}

namespace {

bool isSystemMount(const QString &root)
{
    for (const char *prefix : {"/proc", "/sys", "/dev", "/run", "/boot/efi", "/snap"}) {
        const QString p = QLatin1String(prefix);
        if (root == p || root.startsWith(p + QLatin1Char('/'))) {
            // Removable media of the desktop are mounted under /run/media.
            return !root.startsWith(QLatin1String("/run/media/"));
        }
    }
    return false;
}

} // namespace

QList<Drive> drives(const QString &home, const QList<QStorageInfo> &volumes)
{
    QList<Drive> list{{QStringLiteral("/"), QStringLiteral("/")}};
    const QString homeRoot = QDir::cleanPath(home);
    if (!homeRoot.isEmpty() && homeRoot != QLatin1String("/"))
        list.append({homeRoot, QDir::toNativeSeparators(homeRoot)});
    for (const QStorageInfo &volume : volumes) {
        const QString root = QDir::cleanPath(volume.rootPath());
        if (!volume.isValid() || !volume.isReady() || root.isEmpty() || isSystemMount(root))
            continue;
        const QByteArray type = volume.fileSystemType();
        if (type == "tmpfs" || type == "devtmpfs" || type == "overlay" || type == "squashfs")
            continue;
        if (std::any_of(list.cbegin(), list.cend(), [&](const Drive &d) { return d.root == root; }))
            continue;
        const QString label = volume.displayName();
        list.append({root, label.isEmpty() || label == root ? root : root + QStringLiteral(" [") + label + QLatin1Char(']')});
    }
    return list;
}

int driveOf(const QList<Drive> &drives, const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    int best = 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString &root = drives[i].root;
        const bool holds = path == root || root == QLatin1String("/") || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

Made newFolder(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return Made::BadName;
    const QString path = QDir(folder).filePath(name);
    // A symbolic link counts too, even one that leads nowhere.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return Made::Exists;
    return QDir(folder).mkdir(name) ? Made::Made : Made::Failed;
}

Made newFile(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return Made::BadName;
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return Made::Exists;
    QFile file(path);
    // NewOnly: never over a file that appeared since the check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Made::Failed;
    return file.write("\n") == 1 && file.flush() ? Made::Made : Made::Failed;
}

Removed moveToTrash(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Removed::Failed;
    if (QFile::moveToTrash(path))
        return Removed::Trashed;
    // Still there and writable to its folder: the trash was what failed.
    return QFileInfo(info.absolutePath()).isWritable() ? Removed::NoTrash : Removed::Failed;
}

bool removeForGood(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}

} // namespace FileCommands

/*
 * Carries out the file panel's disk work. It turns a type-pattern text into name filters and
 * builds the drive list from the home folder and the mounted volumes. It makes new files and
 * folders, and removes items either into the user's trash or for good. A move to the trash first
 * makes the trash folders where missing, then claims a name by creating that name's info record
 * exclusively, and then renames the item into files/; an item on another volume is handed to Qt's
 * own trash call instead. Overloads that take the name's bytes let items whose names are no valid
 * UTF-8 be trashed or deleted through lstat, rename, rmdir and unlink directly.
 */
#include "FileCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <qplatformdefs.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace FileCommands {

// A function-local static, built once on first use and returned by reference, so a caller may keep
// the reference for as long as the program runs.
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
    // Parts are split at ';' with empty parts dropped, then trimmed. A "*.*" or "*" part anywhere
    // returns the single filter "*" at once, so "*.txt;*.*" gives {"*"}.
    for (QString part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part == QLatin1String("*.*") || part == QLatin1String("*"))
            return {QStringLiteral("*")};
        if (!part.isEmpty())
            filters.append(part);
    }
    // A text made only of semicolons or blanks, such as " ; ", leaves no filter and falls back to
    // "*".
    return filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters;
}

namespace {

// A root counts as the system's when it equals a prefix or lies below it. A '/' must follow the
// prefix, so "/devdata" is not matched by "/dev".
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

// "/" is always first, and the cleaned home folder second unless it is empty or "/" itself;
// accepted volumes follow in the order given.
QList<Drive> drives(const QString &home, const QList<QStorageInfo> &volumes)
{
    QList<Drive> list{{QStringLiteral("/"), QStringLiteral("/")}};
    const QString homeRoot = QDir::cleanPath(home);
    if (!homeRoot.isEmpty() && homeRoot != QLatin1String("/"))
        list.append({homeRoot, QDir::toNativeSeparators(homeRoot)});
    for (const QStorageInfo &volume : volumes) {
        const QString root = QDir::cleanPath(volume.rootPath());
        // Skips volumes that are not valid or not ready, that have an empty root, or that sit
        // under a system prefix; the next check skips the four listed filesystem types.
        if (!volume.isValid() || !volume.isReady() || root.isEmpty() || isSystemMount(root))
            continue;
        const QByteArray type = volume.fileSystemType();
        if (type == "tmpfs" || type == "devtmpfs" || type == "overlay" || type == "squashfs")
            continue;
        // A root already in the list, such as a home folder that is its own mount, or a volume
        // listed twice, is not added again.
        if (std::any_of(list.cbegin(), list.cend(), [&](const Drive &d) { return d.root == root; }))
            continue;
        const QString label = volume.displayName();
        // The shown name adds the label in brackets, for example "/mnt/data [Backup]", but only
        // when the label is non-empty and differs from the root.
        list.append({root, label.isEmpty() || label == root ? root : root + QStringLiteral(" [") + label + QLatin1Char(']')});
    }
    return list;
}

// Picks the longest root that equals the path or is followed in it by '/'. "/" holds every path.
// With roots "/", "/home/ann" and "/home/ann/usb", the folder "/home/ann/usb/x" matches all three
// and index 2 wins. An empty list gives 0.
int driveOf(const QList<Drive> &drives, const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    int best = 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString &root = drives[i].root;
        // Requiring the '/' keeps "/home/anna" from counting as inside "/home/ann".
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
    // A name that appears between the check and mkdir makes mkdir fail, and that is reported as
    // Failed rather than Exists.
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
    // The new file gets exactly one byte. A short write or a failed flush is reported as Failed.
    return file.write("\n") == 1 && file.flush() ? Made::Made : Made::Failed;
}

namespace {

// rwx for the owner alone, given to each trash folder that is made here.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The user's trash with its two folders, made owner-only where missing.
bool ensureTrash(const QString &trash)
{
    // Checks the trash, then files, then info. A folder that already exists keeps its permissions;
    // a missing one is made together with its parents, and only the folder itself is then set
    // owner-only.
    for (const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnly))
            return false;
    }
    return true;
}

// The item's absolute path as bytes, percent-encoded, so that any name comes back.
QByteArray trashInfo(const QByteArray &nativePath)
{
    // Path keeps '/' and percent-encodes every other byte outside the unreserved set, so spaces
    // and non-UTF-8 bytes come back exactly. DeletionDate is local time in the form
    // yyyy-MM-ddTHH:mm:ss.
    return "[Trash Info]\nPath=" + nativePath.toPercentEncoding("/") + "\nDeletionDate="
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

enum class Moved { Moved, OtherVolume, Failed };

// Into the trash's files/ under a name no other item there has; the info file
// is made first (exclusively), so two deletions never take one name.
Moved moveInto(const QString &trash, const QString &path, const QByteArray &nativePath)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Tries the names "x", "x.2", "x.3" and so on up to "x.9999", then gives up with Failed.
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(n);
        QFile record(trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo"));
        // An info file that already exists means the name is held, so the next number is tried.
        // Any other open error ends the attempt.
        if (!record.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (record.exists())
                continue;
            return Moved::Failed;
        }
        const QString target = trash + QStringLiteral("/files/") + candidate;
        const QByteArray bytes = trashInfo(nativePath);
        if (record.write(bytes) != bytes.size() || !record.flush()) {
            record.remove();
            return Moved::Failed;
        }
        record.close();
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
            record.remove(); // an item without a record holds the name
            continue;
        }
        // rename keeps nativePath's bytes, so a non-UTF-8 name is moved as it is. It fails across
        // filesystems with EXDEV; the record is then removed and OtherVolume tells the caller to
        // try another way.
        if (::rename(nativePath.constData(), QFile::encodeName(target).constData()) == 0)
            return Moved::Moved;
        const int error = errno;
        record.remove();
        return error == EXDEV ? Moved::OtherVolume : Moved::Failed;
    }
    return Moved::Failed;
}

} // namespace

Removed moveToTrash(const QString &path)
{
    return moveToTrash(path, QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

// lstat checks the item itself, so a dangling link still counts as present. A missing item returns
// Failed and leaves the trash untouched.
Removed moveToTrash(const QString &path, const QByteArray &nativePath)
{
    const QFileInfo info(path);
    QT_STATBUF st;
    if (QT_LSTAT(nativePath.constData(), &st) != 0)
        return Removed::Failed;
    // The user's own trash, as the desktop's specification lays it out: made
    // when missing, never left half-made in some other folder.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    if (ensureTrash(trash)) {
        // Trashed is returned only on a successful rename or a successful cross-volume hand-off to
        // Qt. Every other outcome falls through to the final writability check.
        switch (moveInto(trash, path, nativePath)) {
        case Moved::Moved:
            return Removed::Trashed;
        // Qt's call takes the QString path, so it is used only when that path encodes back to the
        // same bytes. A non-UTF-8 name would otherwise point at a different or missing file.
        case Moved::OtherVolume:
            // A file on another disk goes to that disk's own trash, if any.
            if (nativePath == QFile::encodeName(info.absoluteFilePath()) && QFile::moveToTrash(path))
                return Removed::Trashed;
            break;
        case Moved::Failed:
            break;
        }
    }
    // Still there and writable to its folder: the trash was what failed.
    return QFileInfo(info.absolutePath()).isWritable() ? Removed::NoTrash : Removed::Failed;
}

// lstat makes a symbolic link be unlinked itself, never its target. A directory is removed only
// when empty, because rmdir refuses any other.
bool removeForGood(const QByteArray &nativePath)
{
    QT_STATBUF st;
    if (QT_LSTAT(nativePath.constData(), &st) != 0)
        return false;
    return (S_ISDIR(st.st_mode) ? ::rmdir(nativePath.constData()) : ::unlink(nativePath.constData())) == 0;
}

// Makes the same choice from the QString. A link to a folder is removed as a file, and a real
// folder goes through QDir::rmdir, which also needs it empty.
bool removeForGood(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}

} // namespace FileCommands

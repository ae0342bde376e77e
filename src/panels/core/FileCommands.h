#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QStorageInfo;

// What the file panel does to the disk, without its lists: the type patterns,
// the places that stand for drives, and making and removing files and folders.
namespace FileCommands {

// The type combo's list, in order; its first text is "*.*".
const QStringList &patterns();
// The name filters of a pattern text: "*.css;*.htm" -> {"*.css", "*.htm"}.
// "*.*" (and an empty text) lists every file, names without a dot too.
QStringList nameFilters(const QString &pattern);

// A place the drive list offers: the root, the home folder and every mounted
// volume that holds files (no /proc, /sys, /dev, /run of the system).
struct Drive
{
    QString root;
    QString name;
    friend bool operator==(const Drive &, const Drive &) = default;
};
QList<Drive> drives(const QString &home, const QList<QStorageInfo> &volumes);
// The drive a folder is on: the one with the longest root that holds it.
int driveOf(const QList<Drive> &drives, const QString &folder);

// A name typed for a new file or folder names one entry inside the folder:
// not empty, not "." or "..", no "/" and no NUL.
bool isPlainName(const QString &name);

enum class Made { Made, Exists, BadName, Failed };
// A folder is not made where a file or a folder of that name exists already.
Made newFolder(const QString &folder, const QString &name);
// A new file holds one line break.
Made newFile(const QString &folder, const QString &name);

enum class Removed { Trashed, NoTrash, Failed };
// Moves a file or a folder (with what it holds) to the user's trash
// ($XDG_DATA_HOME/Trash, made owner-only when missing); an item on another
// disk goes to that disk's trash where it has one.
Removed moveToTrash(const QString &path);
// The same for an item whose name is `nativePath`'s bytes (a name that is no
// valid UTF-8 and so has no exact QString).
Removed moveToTrash(const QString &path, const QByteArray &nativePath);
// Deletes a file, or an empty folder, for good.
bool removeForGood(const QString &path);
bool removeForGood(const QByteArray &nativePath);

} // namespace FileCommands

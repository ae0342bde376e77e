#pragma once

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>

// The picture files of the picture dialog: the kinds it lists, reading one
// with a plain answer when that fails, and the numbers it shows.
namespace PictureFile {

// One entry of the type list: what it says and the name patterns it lists.
struct FileType
{
    const char *entry;
    const char *patterns; // "*.bmp;*.gif;*.jpg"
};
std::span<const FileType> fileTypes();
// The entry shown when the dialog first opens.
constexpr int kStartType = 1;
QStringList patterns(int type);

struct Picture
{
    QImage image;
    QByteArray bytes;   // the file as read
    QString error;      // what went wrong, for the user; empty when the picture is fine
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Reads and decodes a picture file. A file that cannot be read, is no picture
// this program can decode, or ends before the picture does (a cut-off
// download) comes back with an error and no image.
Picture load(const QString &path);

// The file's length in kilobytes with two decimals: "12,34 kB".
QString sizeText(qint64 bytes, const QLocale &locale = QLocale());

} // namespace PictureFile

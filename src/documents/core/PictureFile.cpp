#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PictureFile {

namespace {

constexpr FileType kTypes[] = {
    {"Všechny (*.*)", "*.*"},
    {"Obrázky (*.bmp, *.gif, *.jpg)", "*.bmp;*.gif;*.jpg"},
    {"Bitmapy (*.bmp)", "*.bmp"},
    {"GIF soubor (*.gif)", "*.gif"},
    {"ICO soubor (*.ico)", "*.ico"},
    {"JPG soubor (*.jpg)", "*.jpg"},
    {"WMF soubor (*.wmf)", "*.wmf"},
};

const QString kCannotRead = QStringLiteral("Soubor nelze přečíst (neexistuje, nebo k němu nemáte oprávnění):\n%1");
const QString kNotAPicture = QStringLiteral("Soubor není obrázek, který program umí načíst (BMP, GIF, ICO, JPG, PNG):\n%1");
const QString kTooLarge = QStringLiteral("Obrázek je příliš velký (%1 × %2 bodů), program ho načíst nedokáže:\n%3");
// What one decoded picture may take, in megabytes: some 150 megapixels.
constexpr int kLargestMegabytes = 600;
const QString kCutOff = QStringLiteral("Obrázek je poškozený nebo neúplný, soubor končí dřív než obrázek:\n%1");

// Whether the file holds its picture to the end. Decoders fill a cut-off
// picture up with grey and call it read; the end markers tell.
bool complete(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "jpeg") {
        // The last scan ends in the end-of-image marker; inside a scan every
        // 0xFF byte is followed by 0x00 or a restart marker, never by 0xD9.
        const qsizetype scan = bytes.lastIndexOf("\xff\xda");
        return scan >= 0 && bytes.indexOf("\xff\xd9", scan) >= 0;
    }
    if (format == "png")
        return bytes.lastIndexOf("IEND") > 8;
    if (format == "gif") {
        qsizetype end = bytes.size();
        while (end > 0 && bytes.at(end - 1) == '\0')
            --end;
        return end > 0 && bytes.at(end - 1) == ';';
    }
    return true;
}

} // namespace

std::span<const FileType> fileTypes()
{
    return kTypes;
}

QStringList patterns(int type)
{
    if (type < 0 || type >= int(std::size(kTypes)))
        type = kStartType;
    return QString::fromLatin1(kTypes[type].patterns).split(QLatin1Char(';'));
}

Picture load(const QString &path)
{
    Picture picture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        picture.error = kCannotRead.arg(path);
        return picture;
    }
    picture.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        picture.error = kCannotRead.arg(path);
        picture.bytes.clear();
        return picture;
    }
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        picture.error = kNotAPicture.arg(path);
        return picture;
    }
    if (!complete(picture.bytes, format)) {
        picture.error = kCutOff.arg(path);
        return picture;
    }
    reader.setAllocationLimit(kLargestMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(kLargestMegabytes) * 1024 * 1024) {
        picture.error = kTooLarge.arg(size.width()).arg(size.height()).arg(path);
        return picture;
    }
    if (!reader.read(&picture.image) || picture.image.isNull()) {
        picture.image = QImage();
        picture.error = kNotAPicture.arg(path);
    }
    return picture;
}

QString sizeText(qint64 bytes, const QLocale &locale)
{
    return locale.toString(bytes / 1024.0, 'f', 2) + QStringLiteral(" kB");
}

} // namespace PictureFile

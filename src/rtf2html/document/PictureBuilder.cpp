/*
 * Turns the collected data of one RTF picture into an image in the text. PNG and JPEG bytes are
 * decoded; anything else, or anything that fails to decode, becomes a grey crossed placeholder of
 * the picture's display size. DocumentPictures registers the image and returns the resource name
 * that the inserted image format points at.
 */
#include "PictureBuilder.h"

#include "DocumentPictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>


namespace {

QImage placeholderImage(int width, int height)
{
    // Each side is clamped to 16..2000 pixels, so a size of 5000 by 0 gives a 2000 by 16 image.
    QImage image(qBound(16, width, 2000), qBound(16, height, 2000), QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, 0, image.width() - 1, image.height() - 1);
    p.drawLine(0, image.height() - 1, image.width() - 1, 0);
    return image;
}

} // namespace

void PictureBuilder::insert(QTextDocument *document, QTextCursor &cursor, const QTextCharFormat &charFormat)
{
    const QByteArray bytes = m_data.takeData();
    QImage image;
    if (m_data.kind() == RtfPicture::Kind::Png)
        image.loadFromData(bytes, "PNG");
    else if (m_data.kind() == RtfPicture::Kind::Jpeg)
        image.loadFromData(bytes, "JPEG");
    const QSizeF size = m_data.displaySize(image.isNull() ? QSizeF() : QSizeF(image.size()));
    const double width = size.width();
    const double height = size.height();
    const bool drawn = !image.isNull();
    if (!drawn)
        image = placeholderImage(width > 0 ? int(width) : 32, height > 0 ? int(height) : 32);
    // The original bytes are stored only for a decoded picture, so a placeholder keeps no data.
    const QString name = DocumentPictures::add(document, image, drawn ? bytes : QByteArray());
    QTextImageFormat format;
    format.merge(charFormat);
    format.setName(name);
    // Unless both sizes are positive, the image shows at its own pixel size.
    if (width > 0 && height > 0) {
        format.setWidth(width);
        format.setHeight(height);
    }
    cursor.insertImage(format);
}

#include "PictureBuilder.h"

#include "ImportState.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <atomic>

namespace {

using RtfCommands::Cmd;

QImage placeholderImage(int width, int height)
{
    QImage image(qBound(16, width, 2000), qBound(16, height, 2000), QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, 0, image.width() - 1, image.height() - 1);
    p.drawLine(0, image.height() - 1, image.width() - 1, 0);
    return image;
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

void PictureBuilder::start()
{
    *this = PictureBuilder{};
}

bool PictureBuilder::word(Cmd cmd, int p)
{
    switch (cmd) {
    case Cmd::PngBlip: m_kind = 1; return true;
    case Cmd::JpegBlip: m_kind = 2; return true;
    case Cmd::OtherBlip: m_kind = 3; return true;
    case Cmd::PicW: m_w = p; return true;
    case Cmd::PicH: m_h = p; return true;
    case Cmd::PicWGoal: m_wGoal = p; return true;
    case Cmd::PicHGoal: m_hGoal = p; return true;
    case Cmd::PicScaleX:
        if (p > 0)
            m_scaleX = p;
        return true;
    case Cmd::PicScaleY:
        if (p > 0)
            m_scaleY = p;
        return true;
    default: return false;
    }
}

void PictureBuilder::hexDigits(QStringView text)
{
    for (const QChar c : text)
        if (isHexDigit(c.unicode()))
            m_hex.append(char(c.unicode()));
}

void PictureBuilder::discard()
{
    m_hex.clear();
    m_bytes.clear();
}

void PictureBuilder::insert(QTextDocument *document, QTextCursor &cursor, const QTextCharFormat &charFormat)
{
    const QByteArray bytes = m_bytes.isEmpty() ? QByteArray::fromHex(m_hex) : m_bytes;
    discard();
    QImage image;
    if (m_kind == 1)
        image.loadFromData(bytes, "PNG");
    else if (m_kind == 2)
        image.loadFromData(bytes, "JPEG");
    double width = m_wGoal > 0 ? m_wGoal / RtfImport::kTwipsPerPixel : image.width();
    double height = m_hGoal > 0 ? m_hGoal / RtfImport::kTwipsPerPixel : image.height();
    if (width <= 0 && m_w > 0)
        width = m_w;
    if (height <= 0 && m_h > 0)
        height = m_h;
    width *= m_scaleX / 100.0;
    height *= m_scaleY / 100.0;
    if (image.isNull())
        image = placeholderImage(width > 0 ? int(width) : 32, height > 0 ? int(height) : 32);
    // Unique in the process, so pasted pictures never clash with the target's.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("rtfimage://%1").arg(++counter);
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.merge(charFormat);
    format.setName(name);
    if (width > 0 && height > 0) {
        format.setWidth(width);
        format.setHeight(height);
    }
    cursor.insertImage(format);
}

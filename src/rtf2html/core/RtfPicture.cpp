/*
 * Collects one \pict group: word() records the kind and size words, hexDigits() and binary()
 * gather the data, takeData() hands the data over once and clears it, and displaySize() turns the
 * recorded sizes into pixels.
 */
#include "RtfPicture.h"

using RtfCommands::Cmd;

namespace {

constexpr double kTwipsPerPixel = 15.0;

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Returns true for every picture word it knows so the caller can stop looking; a scale of zero or
// less is ignored and the previous value, 100 percent by default, stays.
bool RtfPicture::word(Cmd cmd, int p)
{
    switch (cmd) {
    case Cmd::PngBlip: m_kind = Kind::Png; return true;
    case Cmd::JpegBlip: m_kind = Kind::Jpeg; return true;
    case Cmd::WmfBlip: m_kind = Kind::Wmf; return true;
    case Cmd::EmfBlip: m_kind = Kind::Emf; return true;
    case Cmd::OtherBlip: m_kind = Kind::Other; return true;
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

void RtfPicture::hexDigits(QStringView text)
{
    // Blanks, line breaks and any other non-hex character are dropped, so m_hex holds digits only.
    for (const QChar c : text)
        if (isHexDigit(c.unicode()))
            m_hex.append(char(c.unicode()));
}

QByteArray RtfPicture::takeData()
{
    // \bin data wins; hex digits are decoded only when no binary bytes came.
    const QByteArray bytes = m_bytes.isEmpty() ? QByteArray::fromHex(m_hex) : m_bytes;
    discard();
    return bytes;
}

void RtfPicture::discard()
{
    m_hex.clear();
    m_bytes.clear();
}

QSizeF RtfPicture::displaySize(QSizeF natural) const
{
    // Goal sizes are in twips: a \picwgoal of 1500 gives 100 pixels, and a \picscalex of 50 then
    // halves that to 50.
    double width = m_wGoal > 0 ? m_wGoal / kTwipsPerPixel : natural.width();
    double height = m_hGoal > 0 ? m_hGoal / kTwipsPerPixel : natural.height();
    if (width <= 0 && m_w > 0)
        width = m_w;
    if (height <= 0 && m_h > 0)
        height = m_h;
    return QSizeF(qMax(width, 0.0) * m_scaleX / 100.0, qMax(height, 0.0) * m_scaleY / 100.0);
}

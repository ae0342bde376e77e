#include "TextFile.h"

#include "CodePage.h"

#include <QStringDecoder>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr int kWindows1250 = 1250;

using Breaks = TextFile::SliceDecoder::Breaks;

qsizetype utf8End(QByteArrayView bytes, qsizetype wanted)
{
    qsizetype end = qMin(wanted, bytes.size());
    for (int back = 0; back < 3 && end > 0 && end < bytes.size() && (uchar(bytes[end]) & 0xC0) == 0x80; ++back)
        --end;
    return end;
}

// Decodes strict UTF-8 into text; false at the first invalid sequence, so a
// Windows-1250 file is given up on early instead of decoded in full.
bool decodeUtf8(QByteArrayView bytes, QString &text)
{
    constexpr qsizetype kChunk = 256 * 1024;
    // Stateless: a sequence cut off at a chunk's end is an error. Chunks end before
    // a lead byte, so valid text never has one cut.
    // ConvertInitialBom: a second BOM after ours is text and must survive a save.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString out(bytes.size(), Qt::Uninitialized); // UTF-16 never needs more units than UTF-8 bytes
    QChar *end = out.data();
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype next = utf8End(bytes, pos + kChunk);
        if (next <= pos)
            next = qMin(pos + kChunk, bytes.size());
        end = utf8.appendToBuffer(end, bytes.sliced(pos, next - pos));
        if (utf8.hasError())
            return false;
        pos = next;
    }
    out.truncate(end - out.constData());
    text = std::move(out);
    return true;
}

// Turns CRLF, CR and LF into '\n' in place and counts them. `heldBefore`: a
// '\r' the piece of text before held back goes in front again. `holdBack`: a
// '\r' at the very end is taken off and reported, as only the next piece can
// tell whether it is half of a CRLF.
bool normaliseBreaks(QString &text, Breaks &breaks, bool heldBefore = false, bool holdBack = false)
{
    if (heldBefore)
        text.prepend(u'\r');
    qsizetype n = text.size();
    const bool holding = holdBack && n > 0 && text.at(n - 1) == u'\r';
    if (holding)
        --n;
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char16_t c = d[r];
        if (c == u'\r') {
            if (r + 1 < n && d[r + 1] == u'\n') {
                ++breaks.crlf;
                ++r;
            } else {
                ++breaks.cr;
            }
            d[w++] = u'\n';
        } else {
            if (c == u'\n')
                ++breaks.lf;
            d[w++] = c;
        }
    }
    text.truncate(w);
    return holding;
}

TextFormat::LineEnding styleOf(const Breaks &b)
{
    if (b.crlf == 0 && b.lf == 0 && b.cr == 0)
        return TextFormat::LineEnding::LF;
    if (b.crlf >= b.lf && b.crlf >= b.cr)
        return TextFormat::LineEnding::CRLF;
    if (b.lf >= b.cr)
        return TextFormat::LineEnding::LF;
    return TextFormat::LineEnding::CR;
}

// Every '\n', '\r\n' and lone '\r' becomes the given ending. Works on encoded
// bytes: neither encoding uses 0x0A or 0x0D for anything but the breaks.
QByteArray applyBreaks(QByteArray bytes, TextFormat::LineEnding ending)
{
    const qsizetype carriageReturns = bytes.count('\r');
    if (ending == TextFormat::LineEnding::LF && carriageReturns == 0)
        return bytes;
    const qsizetype lineFeeds = bytes.count('\n');
    if (ending == TextFormat::LineEnding::CR && lineFeeds == 0)
        return bytes;

    const qsizetype n = bytes.size();
    const char *in = bytes.constData();
    QByteArray out(n + lineFeeds + carriageReturns, Qt::Uninitialized);
    char *o = out.data();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char c = in[r];
        if (c != '\r' && c != '\n') {
            o[w++] = c;
            continue;
        }
        if (c == '\r' && r + 1 < n && in[r + 1] == '\n')
            ++r;
        switch (ending) {
        case TextFormat::LineEnding::LF: o[w++] = '\n'; break;
        case TextFormat::LineEnding::CR: o[w++] = '\r'; break;
        case TextFormat::LineEnding::CRLF:
            o[w++] = '\r';
            o[w++] = '\n';
            break;
        }
    }
    out.truncate(w);
    return out;
}

} // namespace

namespace TextFile {

namespace {

bool hasBom(TextFormat::Encoding encoding)
{
    return encoding == TextFormat::Encoding::Utf8Bom || encoding == TextFormat::Encoding::Windows1250Bom;
}

bool isLegacy(TextFormat::Encoding encoding)
{
    return encoding == TextFormat::Encoding::Windows1250 || encoding == TextFormat::Encoding::Windows1250Bom;
}

} // namespace

TextFormat::Encoding decodeText(QByteArrayView bytes, QString &text)
{
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QByteArrayView body = bom ? bytes.sliced(3) : bytes;
    if (decodeUtf8(body, text))
        return bom ? TextFormat::Encoding::Utf8Bom : TextFormat::Encoding::Utf8;
    text = CodePage::decode(kWindows1250, body);
    return bom ? TextFormat::Encoding::Windows1250Bom : TextFormat::Encoding::Windows1250;
}

CodePage::Encoded encodeText(QStringView text, TextFormat::Encoding encoding)
{
    CodePage::Encoded encoded;
    if (isLegacy(encoding))
        encoded = CodePage::encode(kWindows1250, text);
    else
        encoded.bytes = text.toUtf8();
    if (hasBom(encoding))
        encoded.bytes.prepend(kUtf8Bom);
    return encoded;
}

TextFormat::Encoding utf8Of(TextFormat::Encoding encoding)
{
    return hasBom(encoding) ? TextFormat::Encoding::Utf8Bom : TextFormat::Encoding::Utf8;
}

DecodedText decode(const QByteArray &bytes)
{
    DecodedText result;
    result.binary = bytes.contains('\0');
    QString text;
    result.format.encoding = decodeText(bytes, text);
    Breaks breaks;
    normaliseBreaks(text, breaks);
    result.format.lineEnding = styleOf(breaks);
    result.text = std::move(text);
    return result;
}

bool SliceDecoder::decode(QByteArrayView bytes, QString &text)
{
    if (!m_started && !bytes.isEmpty()) {
        m_started = true;
        m_bom = bytes.startsWith(kUtf8Bom);
        if (m_bom)
            bytes = bytes.sliced(3);
    }
    if (m_legacy) {
        text = CodePage::decode(kWindows1250, bytes);
    } else if (!decodeUtf8(bytes, text)) {
        text.clear();
        return false;
    }
    const bool held = m_heldCarriageReturn;
    m_heldCarriageReturn = normaliseBreaks(text, m_breaks, held, true);
    return true;
}

QString SliceDecoder::finish()
{
    if (!m_heldCarriageReturn)
        return QString();
    m_heldCarriageReturn = false;
    ++m_breaks.cr;
    return QStringLiteral("\n");
}

TextFormat SliceDecoder::format() const
{
    TextFormat format;
    if (m_legacy)
        format.encoding = m_bom ? TextFormat::Encoding::Windows1250Bom : TextFormat::Encoding::Windows1250;
    else
        format.encoding = m_bom ? TextFormat::Encoding::Utf8Bom : TextFormat::Encoding::Utf8;
    format.lineEnding = styleOf(m_breaks);
    return format;
}

qsizetype utf8SliceEnd(QByteArrayView bytes)
{
    qsizetype start = bytes.size();
    for (int back = 0; back < 3 && start > 0 && (uchar(bytes[start - 1]) & 0xC0) == 0x80; ++back)
        --start;
    // A lead byte with fewer continuation bytes after it than it announces:
    // the character goes on in the next slice. Anything else is whole, or no
    // UTF-8, which the decoder tells.
    if (start == 0 || uchar(bytes[start - 1]) < 0xC0)
        return bytes.size();
    const uchar lead = uchar(bytes[start - 1]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return bytes.size() - (start - 1) < length ? start - 1 : bytes.size();
}

QByteArray encode(const QString &text, const TextFormat &format)
{
    // Breaks go in after encoding: neither encoding uses 0x0A or 0x0D for
    // anything else, and the byte-order mark holds neither.
    return applyBreaks(encodeText(text, format.encoding).bytes, format.lineEnding);
}

qsizetype firstUnfit(const QString &text, const TextFormat &format)
{
    if (!isLegacy(format.encoding))
        return -1; // UTF-8 holds every character
    return CodePage::firstUnfit(kWindows1250, text);
}

} // namespace TextFile

#include "TextFile.h"

#include "CodePage.h"

#include <QStringDecoder>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr int kWindows1250 = 1250;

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
        qsizetype next = qMin(pos + kChunk, bytes.size());
        for (int back = 0; back < 3 && next < bytes.size() && (uchar(bytes[next]) & 0xC0) == 0x80; ++back)
            --next;
        end = utf8.appendToBuffer(end, bytes.sliced(pos, next - pos));
        if (utf8.hasError())
            return false;
        pos = next;
    }
    out.truncate(end - out.constData());
    text = std::move(out);
    return true;
}

// Turns CRLF, CR and LF into '\n' in place and picks the ending used most.
TextFormat::LineEnding normaliseBreaks(QString &text)
{
    if (text.isEmpty())
        return TextFormat::LineEnding::LF;

    qsizetype crlf = 0, lf = 0, cr = 0;
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char16_t c = d[r];
        if (c == u'\r') {
            if (r + 1 < n && d[r + 1] == u'\n') {
                ++crlf;
                ++r;
            } else {
                ++cr;
            }
            d[w++] = u'\n';
        } else {
            if (c == u'\n')
                ++lf;
            d[w++] = c;
        }
    }
    text.truncate(w);

    if (crlf == 0 && lf == 0 && cr == 0)
        return TextFormat::LineEnding::LF;
    if (crlf >= lf && crlf >= cr)
        return TextFormat::LineEnding::CRLF;
    if (lf >= cr)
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
    result.format.lineEnding = normaliseBreaks(text);
    result.text = std::move(text);
    return result;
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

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

DecodedText decode(const QByteArray &bytes)
{
    DecodedText result;
    result.binary = bytes.contains('\0');

    const bool hasBom = bytes.startsWith(kUtf8Bom);
    const QByteArrayView body = hasBom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);

    QString text;
    if (decodeUtf8(body, text)) {
        result.format.encoding = hasBom ? TextFormat::Encoding::Utf8Bom : TextFormat::Encoding::Utf8;
    } else {
        // The whole file, BOM bytes included, so it saves back unchanged.
        text = CodePage::decode(kWindows1250, bytes);
        result.format.encoding = TextFormat::Encoding::Windows1250;
    }

    result.format.lineEnding = normaliseBreaks(text);
    result.text = std::move(text);
    return result;
}

QByteArray encode(const QString &text, const TextFormat &format)
{
    switch (format.encoding) {
    case TextFormat::Encoding::Utf8:
        return applyBreaks(text.toUtf8(), format.lineEnding);
    case TextFormat::Encoding::Utf8Bom:
        return kUtf8Bom + applyBreaks(text.toUtf8(), format.lineEnding);
    case TextFormat::Encoding::Windows1250:
        return applyBreaks(CodePage::encode(kWindows1250, text).bytes, format.lineEnding);
    }
    return {};
}

qsizetype firstUnfit(const QString &text, const TextFormat &format)
{
    if (format.encoding != TextFormat::Encoding::Windows1250)
        return -1; // UTF-8 holds every character
    return CodePage::firstUnfit(kWindows1250, text);
}

} // namespace TextFile

// libFuzzer target over text-file decoding: encoding and line-ending detection,
// and saving back. A file with one line-ending style saves byte for byte as it
// was read; any decoded text saves into bytes that read back as the same text.
#include "FuzzCheck.h"

#include "TextFile.h"

namespace {

int lineEndingStyles(const QByteArray &bytes)
{
    bool lf = false, cr = false, crlf = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            crlf = true;
            ++i;
        } else if (bytes[i] == '\r') {
            cr = true;
        } else if (bytes[i] == '\n') {
            lf = true;
        }
    }
    return int(lf) + int(cr) + int(crlf);
}

void checkDecoded(const QByteArray &bytes, const DecodedText &decoded)
{
    FUZZ_CHECK(!decoded.text.contains(u'\r'));
    FUZZ_CHECK(decoded.binary == bytes.contains('\0'));
    FUZZ_CHECK(TextFile::fits(decoded.text, decoded.format));

    const QByteArray saved = TextFile::encode(decoded.text, decoded.format);
    if (lineEndingStyles(bytes) <= 1)
        FUZZ_CHECK(saved == bytes);

    // Saved once, the text reads back the same, in the same format.
    const DecodedText again = TextFile::decode(saved);
    FUZZ_CHECK(again.text == decoded.text);
    FUZZ_CHECK(again.format.encoding == decoded.format.encoding);
    if (decoded.text.contains(u'\n'))
        FUZZ_CHECK(again.format.lineEnding == decoded.format.lineEnding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const DecodedText decoded = TextFile::decode(bytes);
    checkDecoded(bytes, decoded);

    // Large files are decoded in chunks: the same bytes placed across a chunk
    // boundary must decode as they do alone. The ASCII in front decides nothing,
    // and a BOM behind it is a character.
    // Costly, so for one input in sixteen.
    if (size > 0 && (data[0] & 0x0F) == 1) {
        const QString pad(256 * 1024 - qsizetype(data[0] % 8), u'a');
        const DecodedText big = TextFile::decode(pad.toLatin1() + bytes);
        // A BOM after the padding is no BOM: text, in the encoding the whole file has.
        const bool utf8Bom = decoded.format.encoding == TextFormat::Encoding::Utf8Bom;
        const bool legacyBom = decoded.format.encoding == TextFormat::Encoding::Windows1250Bom;
        FUZZ_CHECK(big.format.encoding
                   == (utf8Bom     ? TextFormat::Encoding::Utf8
                       : legacyBom ? TextFormat::Encoding::Windows1250
                                   : decoded.format.encoding));
        FUZZ_CHECK(big.format.lineEnding == decoded.format.lineEnding);
        const QString mark = utf8Bom ? QStringLiteral("\uFEFF") : legacyBom ? QStringLiteral("\u010F\u00BB\u017C") : QString();
        FUZZ_CHECK(big.text == pad + mark + decoded.text);
    }

    // Text the editor holds, saved in every format: what fits reads back as it was.
    const QString text = QString::fromUtf8(bytes);
    for (const auto encoding : {TextFormat::Encoding::Utf8, TextFormat::Encoding::Utf8Bom, TextFormat::Encoding::Windows1250,
                                TextFormat::Encoding::Windows1250Bom}) {
        const TextFormat format{encoding, TextFormat::LineEnding::CRLF};
        const QByteArray saved = TextFile::encode(text, format);
        if (!TextFile::fits(text, format))
            continue;
        // A leading U+FEFF saved without a BOM is one: it marks the file, not the text.
        if (encoding == TextFormat::Encoding::Utf8 && text.startsWith(QChar(0xFEFF)))
            continue;
        QString expected = text;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const DecodedText back = TextFile::decode(saved);
        // Windows-1250 bytes that happen to be valid UTF-8 ("Ĺˇ" is "š") read as
        // UTF-8: nothing in the bytes tells them apart.
        if (back.format.encoding != encoding
            && (encoding == TextFormat::Encoding::Windows1250 || encoding == TextFormat::Encoding::Windows1250Bom))
            continue;
        FUZZ_CHECK(back.text == expected);
    }
    return 0;
}

// libFuzzer target over the code pages. The first byte picks a page; the rest is
// read both as bytes in that page and as UTF-16 text to write in it.
// Bytes decoded and encoded again are the same bytes; text that is encoded
// reads back with exactly the characters reported as not fitting turned to '?'.
#include "FuzzCheck.h"

#include "CodePage.h"

#include <QSet>

namespace {

constexpr int kPages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874, 437, 850, 10000,
                          932, 936, 949, 950, 65001, 0, 42, -1};

// The characters a single-byte page holds, read off its decoder.
QSet<char16_t> charactersOf(int page)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = CodePage::decode(page, all);
    return QSet<char16_t>(reinterpret_cast<const char16_t *>(text.utf16()),
                          reinterpret_cast<const char16_t *>(text.utf16()) + text.size());
}

void checkSingleByte(int page, const QByteArray &bytes, const QString &text)
{
    const QString decoded = CodePage::decode(page, bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    const CodePage::Encoded back = CodePage::encode(page, decoded);
    FUZZ_CHECK(back.fits() && back.firstUnfit == -1);
    FUZZ_CHECK(back.bytes == bytes);

    QString appended = QStringLiteral("x");
    CodePage::decode(page, bytes, appended);
    FUZZ_CHECK(appended == u'x' + decoded);

    const QSet<char16_t> held = charactersOf(page);
    QString expected;
    qsizetype unfit = 0, first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (held.contains(c)) {
            expected += QChar(c);
            continue;
        }
        if (unfit++ == 0)
            first = i;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        expected += u'?';
    }
    const CodePage::Encoded encoded = CodePage::encode(page, text);
    FUZZ_CHECK(encoded.unfit == unfit);
    FUZZ_CHECK(encoded.firstUnfit == first);
    FUZZ_CHECK(CodePage::firstUnfit(page, text) == first);
    FUZZ_CHECK(CodePage::decode(page, encoded.bytes) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int page = kPages[data[0] % std::size(kPages)];
    const QByteArray bytes = Fuzz::bytes(data + 1, size - 1);
    const QString text = Fuzz::utf16(data + 1, size - 1);

    const int charsetPage = CodePage::fromCharset(int(data[0]) | (size > 1 ? int(data[1]) << 8 : 0));
    FUZZ_CHECK(charsetPage == 0 || CodePage::isSingleByte(charsetPage) || CodePage::isDoubleByte(charsetPage));

    if (CodePage::isDoubleByte(page) || page == 65001) {
        (void)CodePage::decode(page, bytes);
        // Pages we only read: nothing above ASCII is written.
        if (CodePage::isDoubleByte(page)) {
            const CodePage::Encoded encoded = CodePage::encode(page, text);
            FUZZ_CHECK(encoded.fits() == std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }));
        }
        return 0;
    }
    checkSingleByte(page, bytes, text);
    return 0;
}

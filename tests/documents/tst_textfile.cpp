#include "CodePage.h"
#include "TextFile.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using Enc = TextFormat::Encoding;
using End = TextFormat::LineEnding;

Q_DECLARE_METATYPE(TextFormat::Encoding)
Q_DECLARE_METATYPE(TextFormat::LineEnding)

namespace {

// A byte literal with its embedded NULs kept.
template<std::size_t N>
QByteArray raw(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

// "Příliš žluťoučký kůň" in Windows-1250.
const QByteArray kCzech1250 = raw("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2");
const QString kCzech = QStringLiteral("Příliš žluťoučký kůň");

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void roundTrip_data();
    void roundTrip();
    void encode_data();
    void encode();
    void largeUtf8();
    void windows1250EveryByteRoundTrips();
    void windows1250Letters();
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Enc>("encoding");
    QTest::addColumn<End>("ending");
    QTest::addColumn<bool>("binary");

    QTest::newRow("empty") << QByteArray() << QString() << Enc::Utf8 << End::LF << false;
    QTest::newRow("no break") << raw("abc") << u"abc"_s << Enc::Utf8 << End::LF << false;
    QTest::newRow("utf8 LF") << (kCzech.toUtf8() + "\nx\n") << (kCzech + u"\nx\n"_s) << Enc::Utf8 << End::LF << false;
    QTest::newRow("utf8 BOM CRLF") << raw("\xEF\xBB\xBF\xC5\x99\r\nb") << u"ř\nb"_s << Enc::Utf8Bom << End::CRLF << false;
    QTest::newRow("BOM only") << raw("\xEF\xBB\xBF") << QString() << Enc::Utf8Bom << End::LF << false;
    QTest::newRow("second BOM is text") << raw("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"\uFEFFx"_s << Enc::Utf8Bom << End::LF << false;
    QTest::newRow("cp1250 Czech") << (kCzech1250 + "\r\n") << (kCzech + u"\n"_s) << Enc::Windows1250 << End::CRLF << false;
    QTest::newRow("CR") << raw("a\rb\r") << u"a\nb\n"_s << Enc::Utf8 << End::CR << false;
    QTest::newRow("CRLF majority") << raw("a\r\nb\r\nc\nd\re") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::CRLF << false;
    QTest::newRow("LF majority") << raw("a\nb\nc\r\nd\re") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::LF << false;
    QTest::newRow("CR majority") << raw("a\rb\rc\r\nd\ne") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::CR << false;
    QTest::newRow("tie CRLF-LF") << raw("a\r\nb\nc") << u"a\nb\nc"_s << Enc::Utf8 << End::CRLF << false;
    QTest::newRow("tie LF-CR") << raw("a\nb\rc") << u"a\nb\nc"_s << Enc::Utf8 << End::LF << false;
    QTest::newRow("CR then CRLF") << raw("\r\r\n") << u"\n\n"_s << Enc::Utf8 << End::CRLF << false;
    QTest::newRow("NUL is binary") << raw("a\0b\n") << QString(u"a\0b\n"_s) << Enc::Utf8 << End::LF << true;
    QTest::newRow("NUL in cp1250") << raw("\0\xE8") << u"\0č"_s << Enc::Windows1250 << End::LF << true;
    QTest::newRow("cut sequence at end") << raw("ab\xC5") << u"abĹ"_s << Enc::Windows1250 << End::LF << false;
    QTest::newRow("overlong") << raw("\xC0\x80") << u"Ŕ€"_s << Enc::Windows1250 << End::LF << false;
    QTest::newRow("surrogate in utf8") << raw("\xED\xA0\x80") << u"í\u00A0€"_s << Enc::Windows1250 << End::LF << false;
    QTest::newRow("BOM then invalid") << raw("\xEF\xBB\xBF\xE8") << u"ď»żč"_s << Enc::Windows1250 << End::LF << false;
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(Enc, encoding);
    QFETCH(End, ending);
    QFETCH(bool, binary);

    const DecodedText decoded = TextFile::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.format.encoding, encoding);
    QCOMPARE(decoded.format.lineEnding, ending);
    QCOMPARE(decoded.binary, binary);
}

void TestTextFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("utf8 LF") << (kCzech.toUtf8() + "\n\n" + kCzech.toUtf8() + "\n");
    QTest::newRow("utf8 CRLF no final break") << raw("a\r\n\r\nb");
    QTest::newRow("utf8 CR") << raw("\ra\rb\r");
    QTest::newRow("utf8 BOM CRLF") << (raw("\xEF\xBB\xBF") + kCzech.toUtf8() + "\r\n");
    QTest::newRow("double BOM") << raw("\xEF\xBB\xBF\xEF\xBB\xBF");
    QTest::newRow("astral") << QString(u"😀 x\n"_s).toUtf8();
    QTest::newRow("cp1250 CRLF") << (kCzech1250 + "\r\n" + kCzech1250 + "\r\n");
    QTest::newRow("cp1250 CR") << (kCzech1250 + "\r" + kCzech1250);
    QTest::newRow("cp1250 undefined bytes") << raw("\x81\x83\x88\x90\x98\n");
    QTest::newRow("BOM then invalid") << raw("\xEF\xBB\xBF\xF8\r\n");
    QTest::newRow("binary") << raw("\x7F" "ELF\0\x01\x02\0\0\n\xFF\xFE");
}

void TestTextFile::roundTrip()
{
    QFETCH(QByteArray, bytes);
    const DecodedText decoded = TextFile::decode(bytes);
    QCOMPARE(TextFile::encode(decoded.text, decoded.format), bytes);
}

void TestTextFile::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Enc>("encoding");
    QTest::addColumn<End>("ending");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("LF to CRLF") << u"a\nb\n"_s << Enc::Utf8 << End::CRLF << raw("a\r\nb\r\n");
    QTest::newRow("LF to CR") << u"a\nb"_s << Enc::Utf8 << End::CR << raw("a\rb");
    QTest::newRow("stray breaks to LF") << u"a\r\nb\rc\nd"_s << Enc::Utf8 << End::LF << raw("a\nb\nc\nd");
    QTest::newRow("stray breaks to CRLF") << u"a\r\nb\rc\r"_s << Enc::Utf8 << End::CRLF << raw("a\r\nb\r\nc\r\n");
    QTest::newRow("stray breaks to CR") << u"\r\n\n\r"_s << Enc::Utf8 << End::CR << raw("\r\r\r");
    QTest::newRow("BOM added") << u"ř"_s << Enc::Utf8Bom << End::LF << raw("\xEF\xBB\xBF\xC5\x99");
    QTest::newRow("BOM on empty") << QString() << Enc::Utf8Bom << End::CRLF << raw("\xEF\xBB\xBF");
    QTest::newRow("cp1250") << (kCzech + u"\n"_s) << Enc::Windows1250 << End::CRLF << (kCzech1250 + "\r\n");
    QTest::newRow("cp1250 foreign to ?") << u"€ 中 ø\n"_s << Enc::Windows1250 << End::LF << raw("\x80 ? ?\n");
    QTest::newRow("cp1250 astral is one ?") << u"a😀b"_s << Enc::Windows1250 << End::LF << raw("a?b");
    QTest::newRow("cp1250 lone surrogate") << QString(QChar(0xD800)) + u"x"_s << Enc::Windows1250 << End::LF << raw("?x");
}

void TestTextFile::encode()
{
    QFETCH(QString, text);
    QFETCH(Enc, encoding);
    QFETCH(End, ending);
    QFETCH(QByteArray, bytes);

    TextFormat format;
    format.encoding = encoding;
    format.lineEnding = ending;
    QCOMPARE(TextFile::encode(text, format), bytes);
}

void TestTextFile::largeUtf8()
{
    // Long enough that the decoder works in pieces, with piece boundaries falling
    // inside 2-, 3- and 4-byte characters.
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += u"ař€😀\n"_s;
    const QByteArray bytes = text.toUtf8();

    DecodedText decoded = TextFile::decode(bytes);
    QCOMPARE(decoded.format.encoding, Enc::Utf8);
    QVERIFY(decoded.text == text);
    QVERIFY(TextFile::encode(decoded.text, decoded.format) == bytes);

    // One bad byte far in decides the whole file.
    QByteArray broken = bytes;
    broken[broken.size() - 3] = '\xFF';
    decoded = TextFile::decode(broken);
    QCOMPARE(decoded.format.encoding, Enc::Windows1250);
    QCOMPARE(decoded.text.size(), broken.size()); // one character per byte
    QVERIFY(TextFile::encode(decoded.text, decoded.format) == broken);
}

void TestTextFile::windows1250EveryByteRoundTrips()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);

    const QString text = CodePage::decodeWindows1250(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256); // no two bytes share a character
    QCOMPARE(CodePage::encodeWindows1250(text), all);
}

void TestTextFile::windows1250Letters()
{
    // Spot checks across the upper half, including the undefined bytes.
    const struct { unsigned char byte; char16_t ch; } cases[] = {
        {0x80, u'€'}, {0x81, 0x0081}, {0x8A, u'Š'}, {0x8D, u'Ť'}, {0x8E, u'Ž'},
        {0x96, u'–'}, {0x98, 0x0098}, {0x9A, u'š'}, {0x9D, u'ť'}, {0x9E, u'ž'},
        {0xA0, 0x00A0}, {0xA1, u'ˇ'}, {0xBC, u'Ľ'}, {0xC8, u'Č'}, {0xCC, u'Ě'},
        {0xCF, u'Ď'}, {0xD2, u'Ň'}, {0xD8, u'Ř'}, {0xD9, u'Ů'}, {0xDD, u'Ý'},
        {0xE8, u'č'}, {0xEC, u'ě'}, {0xEF, u'ď'}, {0xF2, u'ň'}, {0xF8, u'ř'},
        {0xF9, u'ů'}, {0xFD, u'ý'}, {0xFF, u'˙'},
    };
    for (const auto &c : cases) {
        const QByteArray byte(1, char(c.byte));
        QCOMPARE(CodePage::decodeWindows1250(byte), QString(QChar(c.ch)));
        QCOMPARE(CodePage::encodeWindows1250(QString(QChar(c.ch))), byte);
    }
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

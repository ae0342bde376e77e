// The code pages and their one policy: undefined bytes survive, what does not
// fit is reported.
#include "CodePage.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every page here is expected to be single-byte, so each of its 256 bytes maps to one character
// and back.
constexpr int kSingleBytePages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874, 437, 850, 10000};

// Byte i sits at index i, so the decoded text can be checked position by position.
QByteArray everyByte()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    return all;
}

} // namespace

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips_data()
    {
        QTest::addColumn<int>("page");
        for (int page : kSingleBytePages)
            QTest::newRow(qPrintable(QString::number(page))) << page;
    }
    void everyByteRoundTrips()
    {
        QFETCH(int, page);
        QVERIFY(CodePage::isSingleByte(page));
        const QByteArray all = everyByte();
        const QString text = CodePage::decode(page, all);
        QCOMPARE(text.size(), 256);
        // 256 distinct characters and no U+FFFD make decoding one-to-one, which is what lets
        // encode restore every byte exactly.
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256); // no two bytes share a character
        QVERIFY(!text.contains(QChar(0xFFFD)));
        QVERIFY(CodePage::fits(page, text));
        const CodePage::Encoded back = CodePage::encode(page, text);
        QVERIFY(back.fits());
        // firstUnfit of -1 means no character failed to encode.
        QCOMPARE(back.firstUnfit, qsizetype(-1));
        QCOMPARE(back.bytes, all);
    }

    // Bytes a page does not define; each must decode to the code point of the same number, so that
    // no byte is lost.
    void undefinedBytesAreTheirControls_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("1250") << 1250 << QByteArray("\x81\x83\x88\x90\x98");
        QTest::newRow("1252") << 1252 << QByteArray("\x81\x8d\x8f\x90\x9d");
        QTest::newRow("1253") << 1253 << QByteArray("\xaa\xd2\xff");
        QTest::newRow("874") << 874 << QByteArray("\x81\xdb\xfc");
    }
    void undefinedBytesAreTheirControls()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, bytes);
        const QString text = CodePage::decode(page, bytes);
        QCOMPARE(text.size(), bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            QCOMPARE(text.at(i).unicode(), char16_t(uchar(bytes.at(i))));
        QCOMPARE(CodePage::encode(page, text).bytes, bytes);
    }

    void windows1250Letters()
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
        // Each pair is checked both ways, decoding the byte and encoding the character alone.
        for (const auto &c : cases) {
            const QByteArray byte(1, char(c.byte));
            QCOMPARE(CodePage::decode(1250, byte), QString(QChar(c.ch)));
            QCOMPARE(CodePage::encode(1250, QString(QChar(c.ch))).bytes, byte);
        }
    }

    // unfit counts characters that could not be written, each written as one '?'; first is the
    // index in the QString of the first one, or -1.
    void unfitCharactersAreReported_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("unfit");
        QTest::addColumn<qsizetype>("first");
        QTest::newRow("all fit") << 1250 << u"Žluťoučký €"_s << QByteArray("\x8elu\x9dou\xe8k\xfd \x80") << qsizetype(0) << qsizetype(-1);
        QTest::newRow("foreign letters") << 1250 << u"a中bø"_s << QByteArray("a?b?") << qsizetype(2) << qsizetype(1);
        // A surrogate pair is one character: "😀x😀" writes "?x?" with two unfit, not four.
        QTest::newRow("a pair is one character") << 1252 << u"😀x😀"_s << QByteArray("?x?") << qsizetype(2) << qsizetype(0);
        QTest::newRow("lone surrogate") << 1252 << QString(QChar(0xDC00)) << QByteArray("?") << qsizetype(1) << qsizetype(0);
        // In "При ř" the 'ř' at index 4 has no byte in page 1251, so it alone becomes '?'.
        QTest::newRow("cyrillic page") << 1251 << u"При ř"_s << QByteArray("\xcf\xf0\xe8 ?") << qsizetype(1) << qsizetype(4);
        QTest::newRow("unknown page is 1252") << 4711 << u"é"_s << QByteArray("\xe9") << qsizetype(0) << qsizetype(-1);
        // Page 932 is not written: only ASCII passes, so 'é' at index 1 is unfit.
        QTest::newRow("double-byte pages are not written") << 932 << u"aé"_s << QByteArray("a?") << qsizetype(1) << qsizetype(1);
    }
    void unfitCharactersAreReported()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, unfit);
        QFETCH(qsizetype, first);
        const CodePage::Encoded encoded = CodePage::encode(page, text);
        QCOMPARE(encoded.bytes, bytes);
        QCOMPARE(encoded.unfit, unfit);
        QCOMPARE(encoded.firstUnfit, first);
        // The standalone firstUnfit and fits must agree with what encode reports for the same
        // text.
        QCOMPARE(CodePage::firstUnfit(page, text), first);
        QCOMPARE(CodePage::fits(page, text), unfit == 0);
    }

    void decodesDeclaredPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown page reads as 1252") << 4711 << QByteArray("caf\xe9") << u"café"_s;
        // Page 932 can still be read, although it is not written.
        QTest::newRow("shift_jis") << 932 << QByteArray("\x82\xa0") << u"あ"_s;
        QTest::newRow("appends") << 1250 << QByteArray("\xe8") << u"č"_s;
    }
    void decodesDeclaredPages()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QString out = u"x"_s;
        // This overload appends to the string it is given; the leading "x" shows nothing already
        // there is replaced.
        CodePage::decode(page, bytes, out);
        QCOMPARE(out, u"x"_s + text);
    }

    void charsets()
    {
        // Maps font charset numbers to code pages; pages not listed are not claimed here.
        QCOMPARE(CodePage::fromCharset(238), 1250);
        QCOMPARE(CodePage::fromCharset(0), 1252);
        QCOMPARE(CodePage::fromCharset(2), 0); // symbol: the document's page
        QCOMPARE(CodePage::fromCharset(128), 932);
        QVERIFY(CodePage::isDoubleByte(932));
        QVERIFY(!CodePage::isDoubleByte(1250));
    }
};

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"

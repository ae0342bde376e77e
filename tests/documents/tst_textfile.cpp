/*
 * Checks the text-file codec: TextFile::decode turns raw bytes into text plus a detected encoding,
 * line-ending style and binary flag, and TextFile::encode turns text and a format back into bytes.
 * The round-trip rows tie the two together by requiring encode(decode(bytes)) to give the bytes
 * back. The slice test drives SliceDecoder and utf8SliceEnd the way a piecewise loader would,
 * restarting in legacy mode when a slice is refused, and demands the same result as decoding
 * whole. firstUnfit and fits are checked against encode, so text reported as fitting survives
 * encoding and decoding unchanged.
 */
#include "TextFile.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using Enc = TextFormat::Encoding;
using End = TextFormat::LineEnding;

// Declaring the enums as metatypes lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TextFormat::Encoding)
Q_DECLARE_METATYPE(TextFormat::LineEnding)

namespace {

// A byte literal with its embedded NULs kept.
template<std::size_t N>
QByteArray raw(const char (&s)[N])
{
    // N - 1 drops only the literal's own terminating NUL; the pointer-only QByteArray constructor
    // would stop at the first embedded NUL.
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
    // The slice test reuses every decode row, so each of those inputs is also decoded piecewise.
    void slicesDecodeAsTheWhole_data() { decode_data(); }
    void slicesDecodeAsTheWhole();
    void roundTrip_data();
    void roundTrip();
    void encode_data();
    void encode();
    void largeUtf8();
    void fits_data();
    void fits();
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Enc>("encoding");
    QTest::addColumn<End>("ending");
    QTest::addColumn<bool>("binary");

    // Empty input reads as UTF-8 without BOM and LF line ends.
    QTest::newRow("empty") << QByteArray() << QString() << Enc::Utf8 << End::LF << false;
    QTest::newRow("no break") << raw("abc") << u"abc"_s << Enc::Utf8 << End::LF << false;
    QTest::newRow("utf8 LF") << (kCzech.toUtf8() + "\nx\n") << (kCzech + u"\nx\n"_s) << Enc::Utf8 << End::LF << false;
    QTest::newRow("utf8 BOM CRLF") << raw("\xEF\xBB\xBF\xC5\x99\r\nb") << u"ř\nb"_s << Enc::Utf8Bom << End::CRLF << false;
    QTest::newRow("BOM only") << raw("\xEF\xBB\xBF") << QString() << Enc::Utf8Bom << End::LF << false;
    // Only the first BOM is stripped; the second stays in the text as U+FEFF.
    QTest::newRow("second BOM is text") << raw("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"\uFEFFx"_s << Enc::Utf8Bom << End::LF << false;
    QTest::newRow("cp1250 Czech") << (kCzech1250 + "\r\n") << (kCzech + u"\n"_s) << Enc::Windows1250 << End::CRLF << false;
    QTest::newRow("CR") << raw("a\rb\r") << u"a\nb\n"_s << Enc::Utf8 << End::CR << false;
    // Counting breaks gives CRLF 2, LF 1 and CR 1, so the most common one wins.
    QTest::newRow("CRLF majority") << raw("a\r\nb\r\nc\nd\re") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::CRLF << false;
    QTest::newRow("LF majority") << raw("a\nb\nc\r\nd\re") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::LF << false;
    QTest::newRow("CR majority") << raw("a\rb\rc\r\nd\ne") << u"a\nb\nc\nd\ne"_s << Enc::Utf8 << End::CR << false;
    // With CRLF and LF tied at one each CRLF wins, and the next row shows LF beating CR on a tie.
    QTest::newRow("tie CRLF-LF") << raw("a\r\nb\nc") << u"a\nb\nc"_s << Enc::Utf8 << End::CRLF << false;
    QTest::newRow("tie LF-CR") << raw("a\nb\rc") << u"a\nb\nc"_s << Enc::Utf8 << End::LF << false;
    // The lone \r and the \r\n tie at one each, so CRLF wins; both still become \n in the text.
    QTest::newRow("CR then CRLF") << raw("\r\r\n") << u"\n\n"_s << Enc::Utf8 << End::CRLF << false;
    // A NUL marks the file binary, but it is still decoded and the NUL kept in the text.
    QTest::newRow("NUL is binary") << raw("a\0b\n") << QString(u"a\0b\n"_s) << Enc::Utf8 << End::LF << true;
    // A NUL plus a byte that is not valid UTF-8 gives Windows-1250 and the binary flag together.
    QTest::newRow("NUL in cp1250") << raw("\0\xE8") << u"\0č"_s << Enc::Windows1250 << End::LF << true;
    // A multi-byte sequence cut off at the end is not valid UTF-8, so the whole input falls back
    // to Windows-1250.
    QTest::newRow("cut sequence at end") << raw("ab\xC5") << u"abĹ"_s << Enc::Windows1250 << End::LF << false;
    // Overlong and surrogate forms are refused as UTF-8, so the whole input is read as
    // Windows-1250.
    QTest::newRow("overlong") << raw("\xC0\x80") << u"Ŕ€"_s << Enc::Windows1250 << End::LF << false;
    QTest::newRow("surrogate in utf8") << raw("\xED\xA0\x80") << u"í\u00A0€"_s << Enc::Windows1250 << End::LF << false;
    // A BOM followed by bytes that are not UTF-8 gives Windows1250Bom, with the BOM stripped from
    // the text.
    QTest::newRow("BOM then invalid") << raw("\xEF\xBB\xBF\xE8") << u"č"_s << Enc::Windows1250Bom << End::LF << false;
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

// A file read in slices of every size, as a document loads it, gives the text,
// encoding and line endings of decoding it whole.
void TestTextFile::slicesDecodeAsTheWhole()
{
    QFETCH(QByteArray, bytes);
    const DecodedText whole = TextFile::decode(bytes);
    // Sizes run up to one past the input's length, so a single slice holding everything is also
    // tried; empty input gets only size 1.
    for (qsizetype size = 1; size <= bytes.size() + 1; ++size) {
        // legacy starts false and turns true once the decoder refuses a slice, after which the
        // inner loop starts over with a new decoder in legacy mode.
        bool legacy = false;
        QString text;
        TextFormat format;
        for (bool done = false; !done;) {
            TextFile::SliceDecoder decoder(legacy);
            QByteArray pending;
            // Text from the refused UTF-8 attempt is thrown away before each new pass.
            text.clear();
            done = true;
            // The first slice holds where a byte-order mark would be.
            for (qsizetype at = 0, take = qMax<qsizetype>(size, 3);; at += take, take = size) {
                const QByteArray chunk = bytes.mid(at, take);
                // mid past the end gives an empty chunk, which marks the end of input; for empty
                // input the first chunk is already the last.
                const bool last = chunk.isEmpty();
                // Bytes held back from the previous slice go in front of the new chunk.
                const QByteArray slice = pending + chunk;
                // In UTF-8 mode only the prefix up to utf8SliceEnd is decoded and the rest is
                // carried as pending; the last slice and legacy mode pass everything.
                const qsizetype end = last || legacy ? slice.size() : TextFile::utf8SliceEnd(slice);
                QString part;
                // A false return means the slice was refused as UTF-8, which sends the outer loop
                // round again in legacy mode.
                if (!decoder.decode(QByteArrayView(slice).first(end), part)) {
                    legacy = true;
                    done = false;
                    break;
                }
                text += part;
                pending = slice.sliced(end);
                if (last) {
                    // finish returns any text still held in the decoder, and the format is read
                    // only after it, once all input has been seen.
                    text += decoder.finish();
                    format = decoder.format();
                    break;
                }
            }
        }
        // The message names the slice size, so a failure shows which size broke.
        QVERIFY2(text == whole.text, qPrintable(u"slices of %1"_s.arg(size)));
        QCOMPARE(format, whole.format);
    }
}

void TestTextFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("utf8 LF") << (kCzech.toUtf8() + "\n\n" + kCzech.toUtf8() + "\n");
    // No final break is added on encode when the input had none.
    QTest::newRow("utf8 CRLF no final break") << raw("a\r\n\r\nb");
    QTest::newRow("utf8 CR") << raw("\ra\rb\r");
    QTest::newRow("utf8 BOM CRLF") << (raw("\xEF\xBB\xBF") + kCzech.toUtf8() + "\r\n");
    QTest::newRow("double BOM") << raw("\xEF\xBB\xBF\xEF\xBB\xBF");
    QTest::newRow("astral") << QString(u"😀 x\n"_s).toUtf8();
    QTest::newRow("cp1250 CRLF") << (kCzech1250 + "\r\n" + kCzech1250 + "\r\n");
    QTest::newRow("cp1250 CR") << (kCzech1250 + "\r" + kCzech1250);
    // Bytes that code page 1250 leaves undefined still come back byte for byte.
    QTest::newRow("cp1250 undefined bytes") << raw("\x81\x83\x88\x90\x98\n");
    QTest::newRow("BOM then invalid") << raw("\xEF\xBB\xBF\xF8\r\n");
    // NULs and bytes that are not valid UTF-8 still round trip byte for byte.
    QTest::newRow("binary") << raw("\x7F" "ELF\0\x01\x02\0\0\n\xFF\xFE");
}

void TestTextFile::roundTrip()
{
    QFETCH(QByteArray, bytes);
    const DecodedText decoded = TextFile::decode(bytes);
    // Every row requires encode to give back exactly the bytes decode read, so decode loses
    // nothing encode needs.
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
    // Every kind of break in the text becomes the chosen ending, one break each.
    QTest::newRow("stray breaks to LF") << u"a\r\nb\rc\nd"_s << Enc::Utf8 << End::LF << raw("a\nb\nc\nd");
    QTest::newRow("stray breaks to CRLF") << u"a\r\nb\rc\r"_s << Enc::Utf8 << End::CRLF << raw("a\r\nb\r\nc\r\n");
    // The three breaks \r\n, \n and \r each become a single \r.
    QTest::newRow("stray breaks to CR") << u"\r\n\n\r"_s << Enc::Utf8 << End::CR << raw("\r\r\r");
    QTest::newRow("BOM added") << u"ř"_s << Enc::Utf8Bom << End::LF << raw("\xEF\xBB\xBF\xC5\x99");
    // Empty text with a BOM encoding writes the BOM alone, with no line end.
    QTest::newRow("BOM on empty") << QString() << Enc::Utf8Bom << End::CRLF << raw("\xEF\xBB\xBF");
    QTest::newRow("cp1250") << (kCzech + u"\n"_s) << Enc::Windows1250 << End::CRLF << (kCzech1250 + "\r\n");
    // The Windows1250Bom encoding writes the same three-byte mark that the UTF-8 BOM rows use.
    QTest::newRow("cp1250 keeps its BOM") << u"č\n"_s << Enc::Windows1250Bom << End::CRLF << raw("\xEF\xBB\xBF\xE8\r\n");
    // Characters the code page lacks become '?'.
    QTest::newRow("cp1250 foreign to ?") << u"€ 中 ø\n"_s << Enc::Windows1250 << End::LF << raw("\x80 ? ?\n");
    // A surrogate pair counts as one character and becomes one '?'.
    QTest::newRow("cp1250 astral is one ?") << u"a😀b"_s << Enc::Windows1250 << End::LF << raw("a?b");
    // An unpaired surrogate also becomes '?', and the text after it is kept.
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
    // Each line is 1 + 2 + 3 + 4 + 1 = 11 UTF-8 bytes, so 200000 lines give 2,200,000 bytes.
    for (int i = 0; i < 200000; ++i)
        text += u"ař€😀\n"_s;
    const QByteArray bytes = text.toUtf8();

    DecodedText decoded = TextFile::decode(bytes);
    QCOMPARE(decoded.format.encoding, Enc::Utf8);
    QVERIFY(decoded.text == text);
    QVERIFY(TextFile::encode(decoded.text, decoded.format) == bytes);

    // One bad byte far in decides the whole file.
    QByteArray broken = bytes;
    // Puts 0xFF inside the last line's four-byte character, near the very end.
    broken[broken.size() - 3] = '\xFF';
    decoded = TextFile::decode(broken);
    QCOMPARE(decoded.format.encoding, Enc::Windows1250);
    // One character per byte, so the decoded length equals the byte count.
    QCOMPARE(decoded.text.size(), broken.size()); // one character per byte
    // Even the fallen-back file encodes back to exactly the broken bytes.
    QVERIFY(TextFile::encode(decoded.text, decoded.format) == broken);
}

void TestTextFile::fits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Enc>("encoding");
    QTest::addColumn<qsizetype>("firstUnfit");

    // -1 means every character fits the encoding.
    QTest::newRow("czech in cp1250") << kCzech << Enc::Windows1250 << qsizetype(-1);
    // These two control characters fit, matching how the undefined bytes at 787 round trip.
    QTest::newRow("undefined bytes' controls") << u"\u0081\u0098"_s << Enc::Windows1250 << qsizetype(-1);
    // The index of the first character that does not fit is reported; the ø after it does not
    // change that.
    QTest::newRow("han in cp1250") << u"ab中ø"_s << Enc::Windows1250 << qsizetype(2);
    QTest::newRow("astral in cp1250") << u"😀"_s << Enc::Windows1250 << qsizetype(0);
    QTest::newRow("anything in utf-8") << u"中😀"_s << Enc::Utf8 << qsizetype(-1);
    // The BOM variants fit the same characters as their plain encodings.
    QTest::newRow("han in cp1250 with BOM") << u"ab中"_s << Enc::Windows1250Bom << qsizetype(2);
    QTest::newRow("anything in utf-8 with BOM") << u"中😀"_s << Enc::Utf8Bom << qsizetype(-1);
}

void TestTextFile::fits()
{
    QFETCH(QString, text);
    QFETCH(Enc, encoding);
    QFETCH(qsizetype, firstUnfit);

    TextFormat format;
    format.encoding = encoding;
    QCOMPARE(TextFile::firstUnfit(text, format), firstUnfit);
    // fits holds exactly when firstUnfit finds nothing.
    QCOMPARE(TextFile::fits(text, format), firstUnfit < 0);
    // What fits() promises is what encode() keeps.
    if (firstUnfit < 0)
        QCOMPARE(TextFile::decode(TextFile::encode(text, format)).text, text);
}

// QTEST_APPLESS_MAIN supplies main() without creating an application object.
QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

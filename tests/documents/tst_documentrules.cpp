/*
 * Table-driven checks of DocumentRules' helpers: which file names count as web files, which
 * captions save as RTF, how a byte count prints as kilobytes in the Czech and C locales, which
 * captions mark an unsaved document, and how text becomes a mailto body. Each _data function lists
 * inputs with their expected results, and its partner compares one helper call per row. No window,
 * file or application object is involved, so QTEST_APPLESS_MAIN is enough.
 */
#include "DocumentRules.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestDocumentRules : public QObject
{
    Q_OBJECT

private slots:
    void isWebFile_data();
    void isWebFile();
    void savesAsRtf_data();
    void savesAsRtf();
    void fileSizeText_data();
    void fileSizeText();
    void untitledCaptions();
    void mailtoUrl_data();
    void mailtoUrl();
};

void TestDocumentRules::isWebFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("web");

    // Each of these twenty lower-case extensions is accepted after "C:/web/file.", and each row is
    // named by its extension.
    const char *const all[] = {"asa", "asp", "cgi", "css", "dhtml", "dtd", "htm", "html", "js", "pl",
                               "php", "phtml", "php3", "shtml", "sql", "vb", "vbs", "wrl", "xml", "xsl"};
    for (const char *extension : all)
        QTest::addRow("%s", extension) << u"C:/web/file."_s + QLatin1StringView(extension) << true;

    // Matching is case-sensitive and takes the whole extension: upper case, mixed case, xhtml and
    // php4 are rejected. The extension must end the last path component, so "dir.html/readme" and
    // a trailing blank fail.
    QTest::newRow("upper case") << u"INDEX.HTM"_s << false;
    QTest::newRow("mixed case") << u"page.Html"_s << false;
    QTest::newRow("xhtml") << u"a.xhtml"_s << false;
    QTest::newRow("no dot") << u"html"_s << false;
    QTest::newRow("longer extension") << u"a.json"_s << false;
    QTest::newRow("php4") << u"a.php4"_s << false;
    QTest::newRow("folder named .html") << u"dir.html/readme"_s << false;
    QTest::newRow("trailing space") << u"a.htm "_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestDocumentRules::isWebFile()
{
    QFETCH(QString, name);
    QFETCH(bool, web);
    QCOMPARE(DocumentRules::isWebFile(name), web);
}

void TestDocumentRules::savesAsRtf_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rtf");

    // The rows show a case-insensitive test on the last three characters: "RTF" and "notertf" pass
    // with no dot, while "a.rtf.txt" and the two-letter "tf" fail.
    QTest::newRow("mixed case") << u"c:/a/note.Rtf"_s << true;
    QTest::newRow("lower") << u"a.rtf"_s << true;
    QTest::newRow("only RTF") << u"RTF"_s << true;
    QTest::newRow("no dot needed") << u"notertf"_s << true;
    QTest::newRow("htm") << u"page.htm"_s << false;
    QTest::newRow("untitled") << u"Vizuvu 3"_s << false;
    QTest::newRow("rtf inside") << u"a.rtf.txt"_s << false;
    QTest::newRow("too short") << u"tf"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestDocumentRules::savesAsRtf()
{
    QFETCH(QString, caption);
    QFETCH(bool, rtf);
    QCOMPARE(DocumentRules::savesAsRtf(caption), rtf);
}

void TestDocumentRules::fileSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("czech");
    QTest::addColumn<QString>("c");

    // The count is divided by 1024 and shown with at most two decimals, trailing zeros dropped,
    // the locale's decimal mark and a trailing "kB ". For example, 1000 / 1024 = 0.977 gives 0,98
    // in Czech, and 1023 / 1024 = 0.999 rounds to 1.00 and prints as 1.
    QTest::newRow("zero") << qint64(0) << u"0 kB "_s << u"0 kB "_s;
    QTest::newRow("tiny rounds to 0") << qint64(5) << u"0 kB "_s << u"0 kB "_s;
    QTest::newRow("hundredth") << qint64(10) << u"0,01 kB "_s << u"0.01 kB "_s;
    QTest::newRow("leading zero in fraction") << qint64(51) << u"0,05 kB "_s << u"0.05 kB "_s;
    QTest::newRow("two places") << qint64(1000) << u"0,98 kB "_s << u"0.98 kB "_s;
    QTest::newRow("rounds up to whole") << qint64(1023) << u"1 kB "_s << u"1 kB "_s;
    QTest::newRow("one kB") << qint64(1024) << u"1 kB "_s << u"1 kB "_s;
    QTest::newRow("1,01") << qint64(1039) << u"1,01 kB "_s << u"1.01 kB "_s;
    QTest::newRow("trailing zero dropped") << qint64(1536) << u"1,5 kB "_s << u"1.5 kB "_s;
    QTest::newRow("ten") << qint64(10240) << u"10 kB "_s << u"10 kB "_s;
    // Exact halves go to the even hundredth.
    QTest::newRow("0.125 down") << qint64(128) << u"0,12 kB "_s << u"0.12 kB "_s;
    QTest::newRow("0.375 up") << qint64(384) << u"0,38 kB "_s << u"0.38 kB "_s;
    QTest::newRow("0.625 down") << qint64(640) << u"0,62 kB "_s << u"0.62 kB "_s;
    QTest::newRow("1.125 down") << qint64(1152) << u"1,12 kB "_s << u"1.12 kB "_s;
    QTest::newRow("1.875 up") << qint64(1920) << u"1,88 kB "_s << u"1.88 kB "_s;
    // Just off a half rounds to the nearer value.
    QTest::newRow("just above 0.125") << qint64(129) << u"0,13 kB "_s << u"0.13 kB "_s;
    QTest::newRow("just below 0.375") << qint64(383) << u"0,37 kB "_s << u"0.37 kB "_s;
    // No group separators, not even in Czech.
    QTest::newRow("one MB") << qint64(1048576) << u"1024 kB "_s << u"1024 kB "_s;
    QTest::newRow("just under one MB") << qint64(1048575) << u"1024 kB "_s << u"1024 kB "_s;
    QTest::newRow("one GB") << (qint64(1) << 30) << u"1048576 kB "_s << u"1048576 kB "_s;
    // (2^63 − 1) / 1024 lies a hair below 2^53 = 9007199254740992 and rounds up to it.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << u"9007199254740992 kB "_s
                             << u"9007199254740992 kB "_s;
}

void TestDocumentRules::fileSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, czech);
    QFETCH(QString, c);
    QCOMPARE(DocumentRules::fileSizeText(bytes, QLocale(QLocale::Czech)), czech);
    QCOMPARE(DocumentRules::fileSizeText(bytes, QLocale::c()), c);
}

void TestDocumentRules::untitledCaptions()
{
    QCOMPARE(DocumentRules::untitledCaption(1), u"Vizuvu 1"_s);
    QCOMPARE(DocumentRules::untitledCaption(12), u"Vizuvu 12"_s);

    // The rows pin down a case-sensitive check that the caption begins with Vizuvu: any suffix
    // passes, while lower case, a shorter prefix, a leading path or an empty caption fail.
    QVERIFY(DocumentRules::isUnsavedCaption(DocumentRules::untitledCaption(7)));
    QVERIFY(DocumentRules::isUnsavedCaption(u"Vizuvu"_s));
    QVERIFY(DocumentRules::isUnsavedCaption(u"Vizuvu12.txt"_s));
    QVERIFY(!DocumentRules::isUnsavedCaption(u"vizuvu 1"_s));
    QVERIFY(!DocumentRules::isUnsavedCaption(u"Vizuv"_s));
    QVERIFY(!DocumentRules::isUnsavedCaption(u"c:/Vizuvu 1"_s));
    QVERIFY(!DocumentRules::isUnsavedCaption(QString()));
}

void TestDocumentRules::mailtoUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");

    QTest::newRow("empty") << QString() << QString();
    // Every LF, with or without a CR before it, becomes %0D%0A; a CR not followed by LF stays %0D,
    // so CR then CRLF gives %0D%0D%0A.
    QTest::newRow("LF") << u"a\nb"_s << u"a%0D%0Ab"_s;
    QTest::newRow("CRLF") << u"a\r\nb"_s << u"a%0D%0Ab"_s;
    QTest::newRow("blank lines") << u"\n\n"_s << u"%0D%0A%0D%0A"_s;
    QTest::newRow("lone CR") << u"a\rb"_s << u"a%0Db"_s;
    QTest::newRow("CR then CRLF") << u"\r\r\n"_s << u"%0D%0D%0A"_s;
    // Reserved characters and spaces are percent-encoded and unreserved ones kept; a literal %
    // becomes %25, so text holding %0A is no line break in the body.
    QTest::newRow("reserved") << u"a b&c=d?e#f/g+h"_s << u"a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh"_s;
    QTest::newRow("unreserved kept") << u"Az09-._~"_s << u"Az09-._~"_s;
    QTest::newRow("literal %0A") << u"50% %0A"_s << u"50%25%20%250A"_s;
    // Non-ASCII text is encoded from its UTF-8 bytes: ř becomes %C5%99.
    QTest::newRow("Czech as UTF-8") << u"Příliš"_s << u"P%C5%99%C3%ADli%C5%A1"_s;
}

void TestDocumentRules::mailtoUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, body);
    // Every expected URL has an empty subject and the encoded text as its body.
    QCOMPARE(DocumentRules::mailtoUrl(text), u"mailto:?subject=&body="_s + body);
}

QTEST_APPLESS_MAIN(TestDocumentRules)
#include "tst_documentrules.moc"

// RTF documents to complete HTML pages.
#include "Fixtures.h"
#include "HtmlText.h"
#include "PageCheck.h"
#include "PageGenerator.h"
#include "RtfLists.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Converts with title "t" and pictureBase unset, as fixtures does for --inline-images. A failure
// returns "failed: " plus the detail, so it shows up in the failed check's text.
QString pageOf(const QByteArray &rtf)
{
    PageGenerator generator;
    PageGenerator::Options options;
    options.title = QStringLiteral("t");
    if (!generator.convert(QByteArrayView(rtf), options))
        return QStringLiteral("failed: ") + generator.errorDetail();
    return generator.page();
}

} // namespace

class TestPageGenerator : public QObject
{
    Q_OBJECT
private slots:
    // Each folder is what the command writes for input.rtf as expected.html:
    // the page and the picture files beside it. An options file may ask for
    // --inline-images.
    void fixtures_data() { addFixtureRows("rtf2html-document"); }
    // Each row's folder comes from addFixtureRows.
    void fixtures()
    {
        QFETCH(QString, folder);
        const QDir dir(folder);
        const QByteArray input = readFile(dir.filePath("input.rtf"));
        QVERIFY(!input.isEmpty());
        PageGenerator::Options options;
        options.title = QStringLiteral("input"); // the command names a page after its input
        // pictureBase "expected" matches the page's name, expected.html, so pictures are named
        // expected-1.png and so on.
        if (!readFile(dir.filePath("options")).contains("--inline-images"))
            options.pictureBase = QStringLiteral("expected");

        PageGenerator generator;
        QVERIFY(generator.convert(QByteArrayView(input), options));
        // The page must equal the stored file exactly, not just contain it.
        QCOMPARE(generator.page(), QString::fromUtf8(readFile(dir.filePath("expected.html"))));
        QCOMPARE(pageProblem(generator.page()), QString());

        QStringList written;
        // Each produced picture must match the file of the same name.
        for (const PageGenerator::Picture &picture : generator.pictures()) {
            written << picture.fileName;
            QVERIFY2(picture.data == readFile(dir.filePath(picture.fileName)), qPrintable(picture.fileName));
        }
        // The names must appear in the same order as the folder sorted by name, so no picture file
        // is missing, extra or out of order.
        QCOMPARE(written, dir.entryList({"expected-*"}, QDir::Files, QDir::Name));
    }

    // Whatever the input, the page stays well-formed and keeps the text.
    void odditiesStillGiveAPage_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text"); // must be in the page

        QTest::newRow("empty document") << QByteArray(R"({\rtf1})") << QString();
        // The unfinished row still yields a cell holding its paragraph.
        QTest::newRow("cut inside a table row")
            << QByteArray(R"({\rtf1 \trowd\cellx100\pard\intbl a\cell b)") << "<td><p>b</p></td>";
        // The open bold and the link must both be closed, in nesting order.
        QTest::newRow("cut inside a link")
            << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x/\"}{\\fldrslt {\\b lin") << "lin</strong></a>";
        QTest::newRow("cut inside nested lists")
            << QByteArray(R"({\rtf1 {\pntext 1.}{\*\pn\pnlvl3\pndec}deep)") << "deep";
        // Level 3 is used with no levels 0 to 2 above it.
        QTest::newRow("a level reached without the ones above")
            << QByteArray(R"({\rtf1 \pard{\listtext 1.}\ls1\ilvl3 deep\par \pard{\listtext 2.}\ls1\ilvl0 top\par})")
            << "top";
        QTest::newRow("cells without intbl, a row without cells")
            << QByteArray(R"({\rtf1 \row a\cell\row\row b\par})") << "<p>b</p>";
        QTest::newRow("a list inside a table cell")
            << QByteArray(R"({\rtf1 \pard\intbl{\listtext 1.}{\*\pn\pnlvlbody\pndec}x\par y\cell\row z\par})") << "z";
        QTest::newRow("nested cells and a nested row with no depth given")
            << QByteArray(R"({\rtf1 \intbl a\nestcell b\nestcell\nestrow c\cell\row})") << "c";
        QTest::newRow("stray closing braces") << QByteArray(R"({\rtf1 a}}}\par})") << "a";
        // \v hides text. The text after the hidden group must still appear.
        QTest::newRow("a line break in hidden text")
            << QByteArray(R"({\rtf1 {\v a\line b{\pict\pngblip 00}}c\par})") << "c";
        QTest::newRow("a paragraph mark inside a link")
            << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"a.html\"}{\\fldrslt x\\par y}}\\par}") << "y</a>";
        QTest::newRow("title only") << QByteArray(R"({\rtf1{\info{\title Just a title}}})") << "<title>Just a title";
        QByteArray deep = "{\\rtf1 ";
        // 5000 unclosed nested groups, all of which must be closed in the page.
        for (int i = 0; i < 5000; ++i)
            deep += "{\\b ";
        QTest::newRow("deep nesting") << deep + "x" << "x";
    }
    void odditiesStillGiveAPage()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        const QString page = pageOf(rtf);
        QCOMPARE(pageProblem(page), QString());
        // An empty text always passes contains, so those rows check only that the page is
        // well-formed.
        QVERIFY2(page.contains(text), qPrintable(page));
    }

    void liveLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("live"); // empty: the link stays text

        // live is what liveLink returns: the trimmed target, or empty when the link must stay
        // text.
        QTest::newRow("http") << "http://example.org/" << "http://example.org/";
        QTest::newRow("https in capitals") << "HTTPS://example.org/" << "HTTPS://example.org/";
        QTest::newRow("mailto") << "mailto:a@example.org" << "mailto:a@example.org";
        QTest::newRow("ftp") << "ftp://example.org/f" << "ftp://example.org/f";
        // The colon comes after a slash, so there is no scheme and the link stays relative.
        QTest::newRow("relative with a colon later") << "docs/a:b.html" << "docs/a:b.html";
        QTest::newRow("fragment") << "#part" << "#part";
        QTest::newRow("scheme-relative") << "//example.org/x" << "//example.org/x";
        QTest::newRow("blanks around are dropped") << " \thttp://x/ " << "http://x/";
        QTest::newRow("javascript") << "javascript:alert(1)" << QString();
        QTest::newRow("javascript after blanks") << "  JavaScript:alert(1)" << QString();
        // Blanks inside the scheme must not slip past the refusal.
        QTest::newRow("javascript split by a tab") << "java\tscript:alert(1)" << QString();
        QTest::newRow("javascript split by a line break") << "java\nscript:alert(1)" << QString();
        QTest::newRow("control character first") << QStringLiteral("\x01javascript:x") << QString();
        QTest::newRow("vbscript") << "vbscript:x" << QString();
        QTest::newRow("data") << "data:text/html,<b>x</b>" << QString();
        QTest::newRow("file") << "file:///etc/passwd" << QString();
        // "C:" reads as a scheme and is refused.
        QTest::newRow("drive letter") << "C:\\Documents\\a.rtf" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void liveLinks()
    {
        QFETCH(QString, target);
        QTEST(HtmlText::liveLink(target), "live");
    }

    void labels_data()
    {
        using RtfLists::Style;
        QTest::addColumn<QString>("label");
        QTest::addColumn<Style>("style");
        QTest::addColumn<int>("number");

        // Each label gives a list style and its number, with -1 for bullets.
        QTest::newRow("decimal") << "1." << Style::Decimal << 1;
        // The number comes from the last part: 2.13. gives 13.
        QTest::newRow("outline number") << "2.13." << Style::Decimal << 13;
        QTest::newRow("in brackets") << "(12)" << Style::Decimal << 12;
        QTest::newRow("letter") << "c)" << Style::LowerAlpha << 3;
        // Letters count like digits in base 26: A = 1, so AB = 1 × 26 + 2 = 28.
        QTest::newRow("letters past z") << "AB." << Style::UpperAlpha << 28;
        QTest::newRow("roman") << "iv." << Style::LowerRoman << 4;
        QTest::newRow("roman one") << "I." << Style::UpperRoman << 1;
        // M + CM + XC + IV = 1000 + 900 + 90 + 4 = 1994.
        QTest::newRow("long roman") << "MCMXCIV." << Style::UpperRoman << 1994;
        QTest::newRow("bullet") << QStringLiteral("\u2022") << Style::Bullet << -1;
        // A lone "o" is taken as a bullet rather than a letter.
        QTest::newRow("a letter drawn as a bullet") << "o" << Style::Bullet << -1;
    }
    void labels()
    {
        QFETCH(QString, label);
        QFETCH(RtfLists::Style, style);
        QFETCH(int, number);
        QCOMPARE(RtfLists::styleOfLabel(label), style);
        QCOMPARE(RtfLists::numberOfLabel(label, style), number);
    }

    void notRtfFails()
    {
        PageGenerator generator;
        // Input that is not RTF fails, leaving an empty page and a non-empty error detail.
        QVERIFY(!generator.convert(QByteArrayView("plain text"), PageGenerator::Options{}));
        QVERIFY(generator.page().isEmpty());
        QVERIFY(!generator.errorDetail().isEmpty());
    }

    void largeDocument()
    {
        // One pass over the text: a few megabytes must not stall (speed is the benchmark's job).
        const QByteArray rtf = manyParagraphs(60000);
        const QString page = pageOf(rtf);
        QCOMPARE(page.count(QStringLiteral("</p>")), 60000);
    }
};

QTEST_GUILESS_MAIN(TestPageGenerator)
#include "tst_pagegenerator.moc"

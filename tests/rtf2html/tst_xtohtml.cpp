// RTF documents to HTML fragments.
#include "Fixtures.h"
#include "XToHtml.h"

#include <QTest>

namespace {

// Gives the HTML, or on failure "failed: " with the error detail, so a failing row shows why it
// failed and not just that the output differs.
QString convert(const QByteArray &rtf)
{
    XToHtml converter;
    if (!converter.convertRTF(QByteArrayView(rtf)))
        return QStringLiteral("failed: ") + converter.errorDetail();
    return converter.HTML();
}

QString para(const QString &html)
{
    // Every expected paragraph is wrapped this way with left alignment, so rows spell out only the
    // inner markup.
    return QStringLiteral("<p align=\"left\">") + html + QStringLiteral("</p>");
}

} // namespace

class TestXToHtml : public QObject
{
    Q_OBJECT
private slots:
    // One row per case folder under the rtf2html fixtures; each folder pairs input.rtf with
    // expected.html.
    void fixtures_data() { addFixtureRows("rtf2html"); }
    void fixtures()
    {
        QFETCH(QString, folder);
        const QByteArray input = readFile(folder + "/input.rtf");
        const QString expected = QString::fromUtf8(readFile(folder + "/expected.html"));
        // readFile returns empty when the file can't be opened, which would otherwise be tested as
        // converting nothing.
        QVERIFY(!input.isEmpty());
        QCOMPARE(convert(input), expected);
    }

    // Text the old converter lost or garbled.
    void body_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("html");
        // Nested groups stack their formatting: the italic closes before "d" while the bold stays
        // open until its own group ends.
        QTest::newRow("group text keeps its formatting")
            << QByteArray(R"({\rtf1 a {\b b {\i c} d} e\par})")
            << para("a <strong>b <em>c</em>&nbsp;d</strong>&nbsp;e"); // a text run's first blank is kept as &nbsp;
        // \b0 turns bold off only inside its group; leaving the group brings bold back for z, so
        // strong closes and reopens around y.
        QTest::newRow("group restores what it changed")
            << QByteArray(R"({\rtf1 \b x{\b0 y}z\par})")
            << para("<strong>x</strong>y<strong>z</strong>");
        QTest::newRow("text before the first paragraph mark")
            << QByteArray(R"({\rtf1 only text})") << para("only text");
        // Text after the last \par still makes a paragraph of its own.
        QTest::newRow("last paragraph without a mark")
            << QByteArray(R"({\rtf1 \pard one\par two})") << para("one") + para("two");
        QTest::newRow("field result is text, instruction is not")
            << QByteArray(R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 7}}\par})") << para("7");
        // Each \cell leaves a blank after its text and \row closes the paragraph holding the
        // cells, so "after" starts a new one.
        QTest::newRow("table cells")
            << QByteArray(R"({\rtf1 \intbl a\cell b\cell\row after\par})") << para("a b ") + para("after");
        // With no \ansicpg the bytes are read as windows-1252; the lone blank between the two
        // escapes is a run's first blank, hence &nbsp;.
        QTest::newRow("windows-1252 without a declared page")
            << QByteArray(R"({\rtf1 caf\'e9 \'80\par})") << para("café&nbsp;€");
        QTest::newRow("declared windows-1250")
            << QByteArray(R"({\rtf1\ansi\ansicpg1250 \'e8\'9a\par})") << para("čš");
        QTest::newRow("declared windows-1251")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})") << para("При");
        // The font's \fcharset wins over the document's \ansicpg, so the same byte escape gives a
        // different letter under each font, each in its own font tag.
        QTest::newRow("font charset beats the document page")
            << QByteArray(R"({\rtf1\ansicpg1252{\fonttbl{\f0 A;}{\f1\fcharset238 B;}}\f1 \'e8\f0 \'e8\par})")
            << para("<font face=\"B\">č</font><font face=\"A\">è</font>");
        // Bytes that windows-1250 leaves undefined are dropped, so only the letters around them
        // remain.
        QTest::newRow("bytes the page leaves undefined are no text of the page")
            << QByteArray(R"({\rtf1\ansicpg1250 a\'81b\'98c\par})") << para("abc");
        // Raw 8-bit bytes in the file are decoded with the declared page, the same as escaped
        // bytes.
        QTest::newRow("8-bit bytes in the file")
            << QByteArray("{\\rtf1\\ansicpg1250 \xe8\xed\\par}") << para("čí");
        // Markup characters are escaped whether they came as byte escapes or literally.
        QTest::newRow("escaped markup characters")
            << QByteArray("{\\rtf1 \\'3c\\'26\\'22 <&\">\\par}") << para("&lt;&amp;&quot;&nbsp;&lt;&amp;&quot;&gt;");
        QTest::newRow("unicode skips its fallback")
            << QByteArray(R"({\rtf1 \u269?\u269\'e8x\u8220\ldblquote\u269\par y\par})") << para("ččx“č") + para("y");
        QTest::newRow("uc sets how much is skipped")
            << QByteArray(R"({\rtf1\uc2 \u352ab{\uc0\u353 c}\par})") << para("Ššc");
        QTest::newRow("uc ends with its group")
            << QByteArray(R"({\rtf1 {\uc3 x}\u352ab\par})") << para("xŠb");
        // A negative parameter is taken modulo 65536: -3913 + 65536 = 61623, which is 0xF0B7.
        QTest::newRow("negative unicode")
            << QByteArray(R"({\rtf1 \u-3913?\par})") << para(QString(QChar(0xF0B7)));
        QTest::newRow("unicode is escaped")
            << QByteArray(R"({\rtf1 \u60?\u38?\par})") << para("&lt;&amp;");
        QTest::newRow("symbols")
            << QByteArray(R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\par})")
            << para(QString::fromUtf8("—–•‘’“”"));
        // The extra brace after the outermost group adds nothing and doesn't make the conversion
        // fail.
        QTest::newRow("a stray closing brace is ignored")
            << QByteArray(R"({\rtf1 a\par}})") << para("a");
        // \ls1 starts the list and each \par ends an item; the \pard inside each label group
        // doesn't end it, while the outer \pard before "after" does, making that an ordinary
        // paragraph.
        QTest::newRow("list labels: numbers kept, bullets not, their \\pard stays inside")
            << QByteArray(R"({\rtf1 {\listtext\pard 1.\tab}\pard\ls1 one\par {\listtext\pard iv.\tab}two\par )"
                          R"({\listtext\pard o\tab}three\par\pard after\par})")
            << "<UL><li>1. one</li><li>iv. two</li><li>three</li></ul>" + para("after");
        // Each \chftn in the body becomes the next number; footnote bodies, with or without \*,
        // gather into an ordered list after the last paragraph, the \chftn inside a footnote adds
        // no number and its \par joins the lines with a blank.
        QTest::newRow("footnotes: marks numbered, their text a list at the end")
            << QByteArray(R"({\rtf1 x{\super\chftn}{\footnote {\super\chftn} note\par two <&>}\par y{\super\chftn}{\*\footnote last}})")
            << para("x1") + para("y2") + QStringLiteral("<ol><li value=\"1\">note two &lt;&amp;&gt;</li><li value=\"2\">last</li></ol>");
    }
    void body()
    {
        QFETCH(QByteArray, rtf);
        QTEST(convert(rtf), "html");
    }

    // Each row is a group whose contents must leave no trace in the output.
    void destinationsWriteNoText_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::newRow("ignorable") << QByteArray(R"({\*\generator Writer 1.0;})");
        QTest::newRow("unknown ignorable with groups") << QByteArray(R"({\*\thing {\b bold}{x}})");
        QTest::newRow("font table") << QByteArray(R"({\fonttbl{\f0\fswiss Arial;}})");
        QTest::newRow("colour table") << QByteArray(R"({\colortbl;\red1\green2\blue3;})");
        QTest::newRow("style sheet") << QByteArray(R"({\stylesheet{\s1 Heading 1;}})");
        QTest::newRow("info") << QByteArray(R"({\info{\title T}{\author A}})");
        QTest::newRow("header") << QByteArray(R"({\header \pard head\par})");
        QTest::newRow("footer") << QByteArray(R"({\footerr \pard foot\par})");
        QTest::newRow("list label bullet") << QByteArray(R"({\listtext\'95\tab})");
        // Two sibling groups; the nested \sp, \sn and \sv groups must stay hidden too.
        QTest::newRow("picture data") << QByteArray(R"({\*\blipuid 0123}{\*\picprop{\sp{\sn x}{\sv 1}}})");
        // After \bin4 and its blank the four characters "}{x}" are data, so their braces close
        // nothing and x is not text; the last two braces close \pict and \nonshppict.
        QTest::newRow("binary picture") << QByteArray("{\\nonshppict{\\pict\\bin4 }{x}}}");
    }
    void destinationsWriteNoText()
    {
        QFETCH(QByteArray, group);
        // The group sits between the header and the text, so anything it wrote would show up
        // before "text".
        const QString html = convert("{\\rtf1 " + group + "text\\par}");
        QCOMPARE(html, para("text"));
    }

    void notRtfFails()
    {
        XToHtml converter;
        // Text with no RTF group fails, leaves HTML empty and gives the same generic message that
        // XSARTF uses, plus a detail.
        QVERIFY(!converter.convertRTF(QByteArrayView("plain text")));
        QVERIFY(converter.HTML().isEmpty());
        QVERIFY(converter.errorMessage().startsWith("File:  lengthy"));
        QVERIFY(!converter.errorDetail().isEmpty());
    }

    void stringInputKeepsUnicode()
    {
        XToHtml converter;
        // Text passed as a QString reaches the HTML with its letters as given, whatever page is
        // declared.
        QVERIFY(converter.convertRTF(QStringLiteral("{\\rtf1\\ansicpg1250 Łódź\\par}")));
        QCOMPARE(converter.HTML(), para("Łódź"));
    }

    void largeDocument()
    {
        // One pass over the text: a few megabytes must not stall (speed is the benchmark's job).
        const QByteArray rtf = manyParagraphs(60000);
        XToHtml converter;
        QVERIFY(converter.convertRTF(QByteArrayView(rtf)));
        // Every line of manyParagraphs ends in \par, so 60000 lines must give exactly 60000
        // closing paragraph tags.
        QCOMPARE(converter.HTML().count(QStringLiteral("</p>")), 60000);
    }
};

QTEST_GUILESS_MAIN(TestXToHtml)
#include "tst_xtohtml.moc"

// Squeezing and spreading web code.
#include "CodeCompression.h"

#include <QTest>

// Covers CodeCompression::compress and expand, both with the plain overloads and with the ones
// that also move a caret.
class TestCompression : public QObject
{
    Q_OBJECT
private slots:
    void compress_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // A break after ';' becomes a blank, even at the very end, unlike the leading and trailing
        // breaks dropped in the "leading and trailing breaks go" row.
        QTest::newRow("statement ends keep a blank") << "a: 1;\nb: 2;\n" << "a: 1; b: 2; ";
        QTest::newRow("words on two lines stay apart") << "Hello\nworld" << "Hello world";
        QTest::newRow("tags on two lines stay apart") << "<P>\n<B>x</B>" << "<P> <B>x</B>";
        // A blank and a neighbouring break merge into one blank, so "a \nb\n c" gives "a b c".
        QTest::newRow("a break next to a blank leaves no blank") << "a \nb\n c" << "a b c";
        QTest::newRow("blank lines count once") << "a\n\n\nb" << "a b";
        QTest::newRow("indentation goes") << "<UL>\n   <LI>x</LI>\n</UL>" << "<UL> <LI>x</LI> </UL>";
        QTest::newRow("tabs become blanks") << "a\t\tb" << "a b";
        QTest::newRow("leading and trailing breaks go") << "\nx\n" << "x";
        // Runs of 2 to 10 blanks each collapse to one, while the 11-blank row expects two blanks
        // in the output.
        for (int n = 2; n <= 10; ++n)
            QTest::addRow("%d blanks", n) << "a" + QString(n, ' ') + "b" << "a b";
        QTest::newRow("11 blanks") << "a" + QString(11, ' ') + "b" << "a  b";

        // What a joined line or a squeezed blank would break stays as it is.
        QTest::newRow("script keeps its lines, so a line comment ends")
            << "<P>\n<SCRIPT>\n// note\nvar a  = 1;\n</SCRIPT>\n<P>"
            << "<P> <SCRIPT>\n// note\nvar a  = 1;\n</SCRIPT> <P>";
        // The tag name is matched in any case and may carry attributes; the contents stay
        // untouched, and squeezing resumes after </Pre>.
        QTest::newRow("pre in any case, with attributes")
            << "<pre class=\"x\">\n  a   b\n</Pre>\nc\nd" << "<pre class=\"x\">\n  a   b\n</Pre> c d";
        QTest::newRow("textarea") << "<TEXTAREA name=t>1\n\n2</TEXTAREA>\nx" << "<TEXTAREA name=t>1\n\n2</TEXTAREA> x";
        QTest::newRow("style") << "<Style>\np {  color: red;\n}\n</style>" << "<Style>\np {  color: red;\n}\n</style>";
        // </prefix> does not close pre; only a closing tag whose name is exactly pre does.
        QTest::newRow("closing tag needs the whole name")
            << "<pre>a\n</prefix>\nb\n</pre>\nc" << "<pre>a\n</prefix>\nb\n</pre> c";
        QTest::newRow("unclosed script keeps the rest") << "<p>\n<script>\nx\n\ny" << "<p> <script>\nx\n\ny";
        // A tag closed with "/>" opens no region, so the text after it is squeezed.
        QTest::newRow("self-closed script has no contents")
            << "<script src=\"a.js\"/>\n<p>\nx" << "<script src=\"a.js\"/> <p> x";
        QTest::newRow("comment") << "a\n<!-- x\n   y -->\nb" << "a <!-- x\n   y --> b";
        QTest::newRow("server block") << "<?php\n// c\necho 1;\n?>\n<p>" << "<?php\n// c\necho 1;\n?> <p>";
        // Inside quoted values the break and blanks stay; between attributes a break plus
        // indentation becomes one blank.
        QTest::newRow("quoted attribute values")
            << "<IMG alt=\"a\n   b\"\n   src='c  d'>" << "<IMG alt=\"a\n   b\" src='c  d'>";
        // "<pre>" inside a quoted value opens no pre region, so the blank line after the tag is
        // still squeezed.
        QTest::newRow("a tag in a quoted value is text")
            << "<A title=\"<pre>\">\na\n\nb</A>" << "<A title=\"<pre>\"> a b</A>";
        QTest::newRow("string closed on its line") << "var s = \"a    b\";\nx" << "var s = \"a    b\"; x";
        // A lone apostrophe in text opens no string, so the blanks around it are squeezed as
        // usual.
        QTest::newRow("apostrophes in text are letters") << "It's   a\ndog's  life" << "It's a dog's life";
        QTest::newRow("a stray quote does not hide a pre")
            << "<p>Don't<pre>it's\n\n x</pre>" << "<p>Don't<pre>it's\n\n x</pre>";
        // The blanks before "//" collapse, but the break that ends the comment stays.
        QTest::newRow("line comment keeps its line break") << "x = 1;  // a\ny = 2;" << "x = 1; // a\ny = 2;";
        // "//" right after ':' is not treated as a line comment, so its break is joined.
        QTest::newRow("an address is no comment") << "http://a.cz\nb" << "http://a.cz b";
    }
    void compress()
    {
        QFETCH(QString, input);
        QTEST(CodeCompression::compress(input), "output");
    }

    void expand_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // Expanding puts a break after each tag and after the ';' of an entity, and ends the
        // output with a break.
        QTest::newRow("tags and declarations") << "<P>a&nbsp;b</P>" << "<P>\na&nbsp;\nb</P>\n";
        // A break already present after ';' is kept, and expanding adds another, giving an empty
        // line.
        QTest::newRow("a break that was there stays") << "a;\nb" << "a;\n\nb";

        // A ';' inside either kind of quote adds no break; the blank after a breaking ';' stays at
        // the start of the next line.
        QTest::newRow("string with a semicolon") << "var s = \"a;b\"; t = 'c;d';" << "var s = \"a;b\";\n t = 'c;d';\n";
        // Script contents gain nothing, not even at ';' or '>'; breaks come only after </SCRIPT>
        // and <P>.
        QTest::newRow("script contents")
            << "<SCRIPT>var a = 1; f(a>1);</SCRIPT><P>" << "<SCRIPT>var a = 1; f(a>1);</SCRIPT>\n<P>\n";
        QTest::newRow("pre contents, nothing added before them")
            << "<pre>\na;b<b>c</b></pre>" << "<pre>\na;b<b>c</b></pre>\n";
        // A '>' inside a quoted value does not end the tag, and a ';' inside attribute values adds
        // no break.
        QTest::newRow("quoted attribute values")
            << "<p style=\"a:1;b:2\" title='x>y'>t</p>" << "<p style=\"a:1;b:2\" title='x>y'>\nt</p>\n";
        QTest::newRow("unquoted attribute value") << "<a href=x?a=1;b=2>l</a>" << "<a href=x?a=1;b=2>\nl</a>\n";
        QTest::newRow("comment") << "<!-- a;b<br> -->c" << "<!-- a;b<br> -->\nc";
        // From "//" to the end of the line nothing is added, despite the ';' and '>' it contains.
        QTest::newRow("line comment") << "a; // b; c>d\ne;" << "a;\n // b; c>d\ne;\n";
    }
    void expand()
    {
        QFETCH(QString, input);
        QTEST(CodeCompression::expand(input), "output");
    }

    // '|' marks the caret before and after.
    void caret_data()
    {
        QTest::addColumn<bool>("compressing");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // With compressing true the compress overload with a caret is used, otherwise the expand
        // overload with a caret.
        QTest::newRow("before a word after a joined line") << true << "Hello\n|world" << "Hello |world";
        QTest::newRow("at the end of a joined line") << true << "Hello|\nworld" << "Hello| world";
        // A caret on a dropped blank line lands where the single joining blank ends.
        QTest::newRow("on a blank line") << true << "a\n\n|\nb" << "a |b";
        QTest::newRow("inside squeezed blanks") << true << "a  |  b" << "a |b";
        QTest::newRow("inside a script") << true << "<P>\n<SCRIPT>\nx|;\n</SCRIPT>" << "<P> <SCRIPT>\nx|;\n</SCRIPT>";
        // The trailing breaks are dropped, so the caret moves back to the new end of the code.
        QTest::newRow("after trailing breaks") << true << "a\n\n|" << "a|";
        // When expanding, a caret right after a tag moves past the inserted break to the start of
        // the next line.
        QTest::newRow("after a tag: the next line") << false << "<P>|a;b" << "<P>\n|a;\nb";
        QTest::newRow("before a tag") << false << "|<P>" << "|<P>\n";
        QTest::newRow("inside a string") << false << "s = \"a;|b\";" << "s = \"a;|b\";\n";
    }
    void caret()
    {
        QFETCH(bool, compressing);
        QFETCH(QString, input);
        QFETCH(QString, output);

        // The caret offset is read before the marker is removed, so it counts only the characters
        // in front of the '|'.
        const qsizetype caret = input.indexOf(u'|');
        const QString code = QString(input).remove(u'|');
        const CodeCompression::Result result =
            compressing ? CodeCompression::compress(code, caret) : CodeCompression::expand(code, caret);
        // The caret overloads must produce exactly the same code as the overloads without a caret.
        QCOMPARE(result.code, compressing ? CodeCompression::compress(code) : CodeCompression::expand(code));
        // Putting the marker back at the returned caret position shows where the caret ended up.
        QCOMPARE(QString(result.code).insert(result.caret, u'|'), output);
    }
};

QTEST_GUILESS_MAIN(TestCompression)
#include "tst_compression.moc"

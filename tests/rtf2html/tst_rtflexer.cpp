// The one RTF lexer and the group state both RTF readers share.
#include "RtfLexer.h"
#include "RtfParser.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every token as a short string: W:name=param, S:c, H:byte, T:text, B:data, { and }.
QStringList tokensOf(const QString &rtf)
{
    QStringList out;
    RtfLexer lexer(rtf);
    for (RtfToken t = lexer.next(); t.kind != RtfToken::End; t = lexer.next()) {
        switch (t.kind) {
        case RtfToken::GroupOpen: out << u"{"_s; break;
        case RtfToken::GroupClose: out << u"}"_s; break;
        case RtfToken::Word:
            out << u"W:"_s + t.name.toString() + (t.hasParam ? u"="_s + QString::number(t.param) : QString());
            break;
        // A Symbol whose param is 0 is a backslash at the very end of the input, shown as "S:end".
        case RtfToken::Symbol: out << u"S:"_s + (t.param ? QString(QChar(t.param)) : u"end"_s); break;
        // The param is the byte value, or -1 when no hex digit followed.
        case RtfToken::Hex: out << u"H:"_s + QString::number(t.param); break;
        case RtfToken::Text: out << u"T:"_s + t.text.toString(); break;
        case RtfToken::Binary: out << u"B:"_s + t.text.toString(); break;
        case RtfToken::End: break;
        }
    }
    return out;
}

// The document text as the parser hands it over, "|" for each \par; what other
// destinations receive is kept apart.
class Recorder : public RtfParser::Handler
{
public:
    // Keeps the parser so each callback can ask for the current group's destination.
    explicit Recorder(const RtfParser &parser) : m_parser(parser) {}
    QString text;
    QString elsewhere;
    QString data;

private:
    void control(const RtfCommands::Entry &entry, bool, int) override
    {
        // Only a \par met in the text destination counts; the two unnamed arguments are ignored.
        if (entry.cmd == RtfCommands::Cmd::Par && m_parser.group().dest == RtfDest::Text)
            text += u'|';
    }
    void characters(QStringView chars, bool) override
    {
        (m_parser.group().dest == RtfDest::Text ? text : elsewhere) += chars;
    }
    // Collects all \bin data, whatever destination it falls in.
    void binary(QStringView bytes) override { data += bytes; }
    const RtfParser &m_parser;
};

} // namespace

class TestRtfLexer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QStringList>("tokens");
        // Exactly one space after a control word is its delimiter; the second space in "\b0  y" is
        // text.
        QTest::newRow("word, parameter, one blank delimits") << uR"({\fs24 x\b0  y})"_s
                                                             << QStringList{"{", "W:fs=24", "T:x", "W:b=0", "T: y", "}"};
        QTest::newRow("negative parameter, delimiter that is text") << uR"(\li-720\u269?)"_s
                                                                    << QStringList{"W:li=-720", "W:u=269", "T:?"};
        // A minus with no digits after it leaves the word without a parameter, and the minus comes
        // back as text.
        QTest::newRow("minus without digits is text") << uR"(\li-x)"_s << QStringList{"W:li", "T:-x"};
        QTest::newRow("capitals arrive lower case") << uR"(\PAR\mmathPr)"_s << QStringList{"W:par", "W:mmathpr"};
        // A parameter too large for int leaves the word without one, and its digits are consumed
        // rather than turned into text.
        QTest::newRow("parameter no int holds") << uR"(\fs99999999999 x)"_s << QStringList{"W:fs", "T:x"};
        QTest::newRow("escaped backslash and braces are symbols")
            << uR"(a\\b\{\}\~\*)"_s << QStringList{"T:a", "S:\\", "T:b", "S:{", "S:}", "S:~", "S:*"};
        // \'Fx has one hex digit and gives 15; \'zz has none, gives -1 and leaves "zz" as text.
        QTest::newRow("hex byte, one digit, none") << uR"(\'e9\'Fx\'zz)"_s
                                                   << QStringList{"H:233", "H:15", "T:x", "H:-1", "T:zz"};
        // CR and LF are dropped and split the text into separate tokens.
        QTest::newRow("line breaks are not text") << u"ab\r\ncd\n\\par\r\n x"_s
                                                  << QStringList{"T:ab", "T:cd", "W:par", "T: x"};
        QTest::newRow("backslash before a line break is a paragraph") << u"a\\\nb"_s
                                                                     << QStringList{"T:a", "W:par", "T:b"};
        // The data token ends after exactly six characters, so the braces and the backslash inside
        // it are not tokens.
        QTest::newRow("binary data is one token whatever it holds")
            << uR"(\bin6 xy}{\b Z)"_s << QStringList{"W:bin=6", "B:xy}{\\b", "T: Z"};
        // When fewer characters remain than the length, the token holds what is left.
        QTest::newRow("binary data cut short by the end") << uR"(\bin9 ab)"_s << QStringList{"W:bin=9", "B:ab"};
        QTest::newRow("bin without length has no data") << uR"(\bin x)"_s << QStringList{"W:bin", "T:x"};
        QTest::newRow("backslash at the end") << u"a\\"_s << QStringList{"T:a", "S:end"};
    }
    void tokens()
    {
        QFETCH(QString, rtf);
        QTEST(tokensOf(rtf), "tokens");
    }

    void documentText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("uc1 skips one fallback character") << QByteArray(R"({\rtf1 a\u345?b\u269\'e8c})") << u"ařbčc"_s;
        QTest::newRow("uc2 skips two escapes, uc0 none")
            << QByteArray(R"({\rtf1\uc2\u352\'8a\'3fx{\uc0\u353 y}})") << u"Šxšy"_s;
        QTest::newRow("uc ends with its group") << QByteArray(R"({\rtf1{\uc3 x}\u352ab})") << u"xŠb"_s;
        QTest::newRow("character words are fallback, other words end it")
            << QByteArray(R"({\rtf1 \u8220\ldblquote x\u269\par y})") << u"“xč|y"_s;
        // The pending skip of two stops at '{', so both 'a' and 'b' stay.
        QTest::newRow("fallback never crosses a group") << QByteArray(R"({\rtf1\uc2 \u352{a}b})") << u"Šab"_s;
        QTest::newRow("negative code") << QByteArray(R"({\rtf1 \u-3913?})") << u"\uF0B7"_s;
        QTest::newRow("hex in the font's charset, else the document's page")
            << QByteArray(R"({\rtf1\ansicpg1252{\fonttbl{\f0 A;}{\f1\fcharset238 B;}}\f1\'e8\f0\'e8})") << u"čè"_s;
        // With no \f, \deff1 selects font 1, and that font's charset decodes the hex byte.
        QTest::newRow("the default font's charset without \\f")
            << QByteArray(R"({\rtf1\ansicpg1252\deff1{\fonttbl{\f0 A;}{\f1\fcharset204 B;}}\'e0})") << u"а"_s;
        // \f7 is not in the table, so the current font and its charset stay in effect.
        QTest::newRow("a font missing from the table changes nothing")
            << QByteArray(R"({\rtf1\ansicpg1250{\fonttbl{\f1\fcharset0 A;}}\f1\'e8{\f7\'e8}})") << u"èè"_s;
        // Raw 8-bit bytes in the file are read in the document's page as well.
        QTest::newRow("8-bit bytes of the file in the page") << QByteArray("{\\rtf1\\ansicpg1250 \xe8\xed}") << u"čí"_s;
        // In a double-byte page two hex escapes make up one character.
        QTest::newRow("double-byte page") << QByteArray(R"({\rtf1\ansicpg932 \'82\'a0})") << u"あ"_s;
        QTest::newRow("undefined byte is its control character")
            << QByteArray(R"({\rtf1\ansicpg1250 a\'81b})") << u"a\u0081b"_s;
        QTest::newRow("binary data in the text is skipped")
            << QByteArray(R"({\rtf1\ansi\pard A \bin6 xy}{\b Z after\par })") << u"A  Z after|"_s;
        QTest::newRow("ignorable destinations we do not know are skipped")
            << QByteArray(R"({\rtf1 a{\*\unknown b{c}}{\*\generator d;}e})") << u"ae"_s;
        QTest::newRow("ignorable destinations we know are read")
            << QByteArray(R"({\rtf1 a{\*\shppict b}{\field{\*\fldinst X}{\fldrslt c}}})") << u"abc"_s;
        // \* marks a destination only as the first word of a group; after \b it is ignored and 'a'
        // is text.
        QTest::newRow("a star later in a group is no destination")
            << QByteArray(R"({\rtf1 {\b\*\unknown a}})") << u"a"_s;
        QTest::newRow("destinations that are never text")
            << QByteArray(R"({\rtf1{\stylesheet{\s1 H;}}{\info{\title T}}{\header h}{\*\bkmkstart k}x})") << u"x"_s;
        QTest::newRow("only the unicode copy of upr") << QByteArray(R"({\rtf1 {\upr{ansi}{\*\ud{uni}}}})") << u"uni"_s;
        QTest::newRow("only the result of an object")
            << QByteArray(R"({\rtf1 a{\object{\*\objdata 0102}{\objtext x}{\result b}}c})") << u"abc"_s;
        // Once the document group has closed nothing more is read, neither 'b' nor the later
        // group.
        QTest::newRow("a stray closing brace ends nothing twice") << QByteArray(R"({\rtf1 a}}b{c})") << u"a"_s;
        // Input that ends inside open groups still delivers their text.
        QTest::newRow("groups left open still give their text") << QByteArray(R"({\rtf1 a{\b b{c)") << u"abc"_s;
        // Text before the \rtf1 group and after it is ignored.
        QTest::newRow("text outside the document") << QByteArray(R"(x{\rtf1 a}y)") << u"a"_s;
    }
    void documentText()
    {
        QFETCH(QByteArray, rtf);
        RtfParser parser;
        Recorder recorder(parser);
        // fromLatin1 maps each byte to one QChar, so the parser sees the file's bytes unchanged.
        parser.parse(QString::fromLatin1(rtf), true, recorder);
        QTEST(recorder.text, "text");
    }

    void tablesAndDestinations()
    {
        RtfParser parser;
        Recorder recorder(parser);
        // The nested \panose group splits the font name but is not part of it. Font 1 lacks its
        // closing semicolon.
        parser.parse(uR"({\rtf1{\fonttbl{\f0\froman\fcharset238 Times New{\*\panose 0102} Roman;}{\f1 Arial}}
{\colortbl;\red255\green0\blue0;\blue9;}{\listtext 1.\tab}{\*\fldinst HYPERLINK}{\pict\bin3 a}b\'41})"_s,
                     false, recorder);
        QCOMPARE(parser.fonts().size(), 2);
        QCOMPARE(parser.fonts().value(0).name, u"Times New Roman"_s);
        QCOMPARE(parser.fonts().value(0).codePage, 1250);
        QCOMPARE(parser.fonts().value(1).name, u"Arial"_s); // its semicolon was missing
        // Three entries: the empty one before the first ';', the red one, and the one with only
        // \blue9.
        QCOMPARE(parser.colours().size(), size_t(3));
        QVERIFY(parser.colours()[0].isAuto());
        QCOMPARE(parser.colours()[1].red, 255);
        QCOMPARE(parser.colours()[2].blue, 9);
        // A component that is not given reads as -1.
        QCOMPARE(parser.colours()[2].red, -1);
        // Text from \listtext and \fldinst goes to other destinations, in the order it appears.
        QCOMPARE(recorder.elsewhere, u"1.\tHYPERLINK"_s);
        QCOMPARE(recorder.data, u"a}b"_s); // \bin data belongs to the picture, braces and all
        QCOMPARE(recorder.text, QString()); // the \bin ate the group's end: all that follows is picture
    }

    void deepNestingIsBounded()
    {
        QString rtf = u"{\\rtf1 "_s;
        // Opens 100000 groups and never closes them.
        for (int i = 0; i < 100000; ++i)
            rtf += u'{';
        rtf += u"x"_s;
        RtfParser parser;
        Recorder recorder(parser);
        parser.parse(rtf, false, recorder);
        QCOMPARE(recorder.text, u"x"_s);
        // The parser bounds how deep it tracks groups, and the innermost text still arrives.
        QVERIFY(parser.depth() < 100000);
    }
};

QTEST_APPLESS_MAIN(TestRtfLexer)
#include "tst_rtflexer.moc"

// Cutting RTF into tokens and gathering groups.
#include "XSARTF.h"

#include <QTest>

namespace {

// Every token as "kind:text", in section mode.
QStringList tokensOf(const QString &rtf)
{
    // Each token is kept as its kind number, a colon and its text, so one string checks both; the
    // control word \par, for example, arrives as "2:\par".
    QStringList out;
    XSARTF reader;
    // Section mode hands braces and group contents to onNextToken one at a time;
    // groupsAreGatheredInnermostFirst shows that without it whole groups go to onNextSection
    // instead.
    reader.setSection(true);
    reader.onNextToken = [&out](QStringView token, int kind) {
        out << QString::number(kind) + u':' + token.toString();
        // Returning true lets the scan go on; handlerCanStopTheScan shows that false stops it and
        // makes start() fail.
        return true;
    };
    reader.openRTF(rtf);
    // The marker entry means a row can't pass on just the tokens seen before a failure.
    if (!reader.start())
        out << QStringLiteral("failed");
    return out;
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QStringList>("tokens");
        // The kind numbers are as these rows pair them: 0 with an opening brace, 1 with a closing
        // one, 2 with control words and escaped symbols, 3 with a byte escape, 4 with text and 5
        // with \bin data.
        QTest::newRow("escaped backslash is one symbol") << R"(a\\b c)" << QStringList{"4:a", R"(2:\\)", "4:b c"};
        QTest::newRow("escaped braces are symbols") << R"(\{x\})" << QStringList{R"(2:\{)", "4:x", R"(2:\})"};
        QTest::newRow("group around text") << "{abc}" << QStringList{"0:{", "4:abc", "1:}"};
        QTest::newRow("one blank ends a word") << R"(\b0 bold)" << QStringList{R"(2:\b0)", "4:bold"};
        // Only the first blank after a control word is its delimiter; a second blank stays at the
        // start of the text token.
        QTest::newRow("a second blank is text") << R"(\b0  bold)" << QStringList{R"(2:\b0)", "4: bold"};
        QTest::newRow("line break after a word") << "\\par\r\n\\pard" << QStringList{R"(2:\par)", R"(2:\pard)"};
        QTest::newRow("line breaks inside text go") << "ab\r\ncd" << QStringList{"4:ab", "4:cd"};
        // A backslash followed by a line break is expected to arrive as \par, while a bare line
        // break is dropped.
        QTest::newRow("backslash before a line break") << "a\\\r\nb" << QStringList{"4:a", R"(2:\par)", "4:b"};
        QTest::newRow("escaped byte is four characters") << R"(\'e9abc)" << QStringList{R"(3:\'e9)", "4:abc"};
        QTest::newRow("negative parameter and semicolon") << R"(\fi-720\blue0;)"
                                                          << QStringList{R"(2:\fi-720)", R"(2:\blue0)", "4:;"};
        QTest::newRow("delimiter that is text") << R"(\u269?x)" << QStringList{R"(2:\u269)", "4:?x"};
        QTest::newRow("upper case arrives lower") << R"(\PAR x)" << QStringList{R"(2:\par)", "4:x"};
        // \bin3 takes the three characters after its blank, "{}\", as one kind-5 token, so the
        // braces open no group and the backslash starts no control word; z is then text.
        QTest::newRow("binary data is one token, never read as RTF") << R"(\bin3 {}\z)" << QStringList{R"(2:\bin3)", R"(5:{}\)", "4:z"};
        QTest::newRow("last character is read") << R"(\b x})" << QStringList{R"(2:\b)", "4:x", "1:}"};
        QTest::newRow("empty text") << "" << QStringList{};
    }
    void tokens()
    {
        QFETCH(QString, rtf);
        QTEST(tokensOf(rtf), "tokens");
    }

    void groupsAreGatheredInnermostFirst()
    {
        XSARTF reader;
        QStringList sections;
        QStringList tokens;
        reader.onNextSection = [&sections](QStringView s) { sections << s.toString(); return true; };
        reader.onNextToken = [&tokens](QStringView t, int) { tokens << t.toString(); return true; };
        reader.openRTF(R"(\x {\fonttbl{\f0\fswiss Arial;}{\f1 Times;}} tail)");
        QVERIFY(reader.start());
        // Each section arrives when its closing brace is read, braces and all, so the inner font
        // groups come before the \fonttbl group that holds them.
        QCOMPARE(sections, (QStringList{R"({\f0\fswiss Arial;})", R"({\f1 Times;})",
                                        R"({\fonttbl{\f0\fswiss Arial;}{\f1 Times;}})"}));
        // Only top-level tokens reach onNextToken; the blank after \x is its delimiter, so the
        // tail keeps only its own leading blank.
        QCOMPARE(tokens, (QStringList{R"(\x)", " tail"}));
    }

    void unbalancedCloseFails()
    {
        XSARTF reader;
        QStringList sections;
        reader.onNextSection = [&sections](QStringView s) { sections << s.toString(); return true; };
        reader.openRTF("{a}}{b}");
        QVERIFY(!reader.start());
        // The second "}" has no open group, so the scan stops there and "{b}" never arrives.
        QCOMPARE(sections, QStringList{"{a}"}); // what came before stands, nothing after
        QCOMPARE(reader.errorMessage(), QStringLiteral("File:  lengthy, no-standard RTF or other error!!!\r\n"
                                                       "I am sorry document not convert to HTML code."));
        QVERIFY(reader.errorDetail().contains("unbalanced"));
    }

    void handlerCanStopTheScan()
    {
        XSARTF reader;
        reader.setSection(true);
        int seen = 0;
        // The handler returns false on its second call, so the third token is never delivered and
        // seen stays at 2.
        reader.onNextToken = [&seen](QStringView, int) { return ++seen < 2; };
        reader.openRTF(R"(\a\b\c)");
        QVERIFY(!reader.start());
        QCOMPARE(seen, 2);
        QVERIFY(!reader.errorMessage().isEmpty());
    }

    void startNeedsOpen()
    {
        XSARTF reader;
        bool called = false;
        reader.onNextToken = [&called](QStringView, int) { called = true; return true; };
        // With no openRTF call there is no text, and start() fails before any handler runs.
        QVERIFY(!reader.start());
        QVERIFY(!called);
    }

    void repeatedBulletIsDropped()
    {
        const QStringList t = tokensOf(R"(\par {\pntext\f3\'B7\tab}\pard\'b7\tab x)");
        // The \pntext group already gives the same byte escape and tab that follow \pard,
        // differing only in case; from \pard on just x is expected, so the repeat is dropped.
        QCOMPARE(t.mid(t.indexOf(R"(2:\pard)")), (QStringList{R"(2:\pard)", "4:x"}));
    }
};

QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

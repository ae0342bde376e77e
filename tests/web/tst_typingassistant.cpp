// The characters that switch styles and lists while HTML and CSS are typed.
#include "TypingAssistant.h"

#include <QTest>

using namespace TypingAssistant;

// Registers both enums as Qt metatypes; the data rows still store them as int, so compared lists
// print plain numbers on a mismatch.
Q_DECLARE_METATYPE(TypingAssistant::Style)
Q_DECLARE_METATYPE(TypingAssistant::List)

class TestTypingAssistant : public QObject
{
    Q_OBJECT
private slots:
    // Typed text from a start state: the style each character sets (None when
    // it sets none) and the list shown last.
    void sequences_data()
    {
        // Each row names the language whose rules apply, whether colour coding is on, the text fed
        // to react one character at a time, one expected style per character, and the two flags
        // expected after the last character.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<bool>("inTag");
        QTest::addColumn<bool>("inRule");
        using S = Style;
        // Converts a Style list to ints so it compares directly with what sequences collects; the
        // list needs exactly one entry per typed character.
        const auto list = [](std::initializer_list<S> s) {
            QList<int> out;
            for (S x : s)
                out << int(x);
            return out;
        };
        // Traced over 12 characters: '<' gives Tag, each blank inside the tag gives Attribute
        // (even the one inside the quotes), each quote gives Value, '>' gives Plain and leaves the
        // tag, so inTag ends false.
        QTest::newRow("a tag with an attribute and a value")
            << "HTML" << true << "<TD A=\"c d\">"
            << list({S::Tag, S::None, S::None, S::Attribute, S::None, S::None, S::Value, S::None, S::Attribute, S::None,
                     S::Value, S::Plain})
            << false << false;
        QTest::newRow("blank and quote outside a tag do nothing")
            << "HTML" << true << "a \"b" << list({S::None, S::None, S::None, S::None}) << false << false;
        // Without a closing '>' the tag stays open, and a second '<' sets Tag again rather than
        // being ignored.
        QTest::newRow("a second < inside a tag") << "HTML" << true << "<a<" << list({S::Tag, S::None, S::Tag}) << true << false;
        // With colour off no character gets a style, yet '>' still closes the tag, so inTag ends
        // false.
        QTest::newRow("colour coding off sets no style") << "HTML" << false << "<B x>"
                                                         << list({S::None, S::None, S::None, S::None, S::None}) << false << false;
        // Traced over 14 characters: '{' and ';' give CssProperty, the blank after ':' gives
        // CssValue, '}' gives Plain and ends the rule.
        QTest::newRow("a CSS rule") << "CSS" << true << "p{color: red;}"
                                    << list({S::None, S::CssProperty, S::None, S::None, S::None, S::None, S::None, S::None,
                                             S::CssValue, S::None, S::None, S::None, S::CssProperty, S::Plain})
                                    << false << false;
        // The slashes give Plain and the stars CssComment, while blanks inside the comment give
        // None rather than CssValue.
        QTest::newRow("a CSS comment") << "CSS" << true << "/* x */"
                                       << list({S::Plain, S::CssComment, S::None, S::None, S::None, S::CssComment, S::Plain})
                                       << false << false;
        QTest::newRow("a blank outside a rule") << "CSS" << true << "a b" << list({S::None, S::None, S::None}) << false << false;
        // Colour off suppresses the comment and brace styles, but '{' still opens the rule, so
        // inRule ends true.
        QTest::newRow("CSS comments only with colour coding") << "CSS" << false << "/*{" << list({S::None, S::None, S::None})
                                                              << false << true;
        QTest::newRow("another language makes nothing special") << "PHP" << true << "<{" << list({S::None, S::None})
                                                                << false << false;
    }
    // A single Flags object carries tag and rule state from one character to the next, starting
    // from its default, which the rows treat as outside any tag or rule.
    void sequences()
    {
        QFETCH(QString, language);
        QFETCH(bool, colour);
        QFETCH(QString, typed);
        QFETCH(QList<int>, styles);
        Flags flags;
        QList<int> seen;
        for (QChar c : typed)
            seen << int(react(c, language, colour, flags).style);
        QCOMPARE(seen, styles);
        QTEST(flags.gInTag, "inTag");
        QTEST(flags.gInRule, "inRule");
    }

    // Each row gives one typed character and the starting tag and rule state, with the list
    // expected and whether the help text is cleared.
    void listsAndHelp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("inTag");
        QTest::addColumn<bool>("inRule");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("clearHelp");
        QTest::newRow("< lists tags") << "HTML" << false << false << QChar('<') << int(List::Tags) << true;
        QTest::newRow("blank in a tag lists attributes") << "HTML" << true << false << QChar(' ') << int(List::Attributes) << true;
        QTest::newRow("quote in a tag lists values") << "HTML" << true << false << QChar('"') << int(List::Values) << true;
        QTest::newRow("> clears") << "HTML" << true << false << QChar('>') << int(List::Clear) << true;
        QTest::newRow("letters pass") << "HTML" << true << false << QChar('x') << int(List::None) << false;
        QTest::newRow("{ lists properties") << "CSS" << false << false << QChar('{') << int(List::CssProperties) << true;
        QTest::newRow("; lists properties") << "CSS" << true << true << QChar(';') << int(List::CssProperties) << true;
        QTest::newRow("blank in a rule lists values") << "CSS" << false << true << QChar(' ') << int(List::CssValues) << true;
        QTest::newRow("} clears") << "CSS" << false << true << QChar('}') << int(List::Clear) << true;
    }
    void listsAndHelp()
    {
        QFETCH(QString, language);
        QFETCH(bool, inTag);
        QFETCH(bool, inRule);
        QFETCH(QChar, typed);
        // Runs every row with colour coding both on and off, so the list and the help clearing
        // must not depend on it.
        for (const bool colour : {true, false}) {
            // Flags are rebuilt on each pass because react can change them; the braces fill gInTag
            // first, then gInRule.
            Flags flags{inTag, inRule};
            const Reaction r = react(typed, language, colour, flags);
            QTEST(int(r.list), "list");
            QTEST(r.clearHelp, "clearHelp");
        }
    }
};

QTEST_GUILESS_MAIN(TestTypingAssistant)
#include "tst_typingassistant.moc"

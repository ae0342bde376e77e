// Where the CSS editor's declarations go: the exact text each output writes,
// its looks with colour coding on, and one step of the history per output.
#include "CssOutputs.h"
#include "EditorColours.h"
#include "Settings.h"
#include "TextBufferSink.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Look = TextBufferSink::Look;

namespace {

const QString kHead = u"Tato část kódu s tágem STYLE musí být umístěna v hlavičce dokumentu mezi tág HEAD"_s;
// The box text the declarations become: each line indented three spaces and ended by ";\n". Both
// asStyle and the rule built by rule() start from this text.
const QString kBox = u"   color: red;\n   font-size: 12pt;\n"_s;

// The document with "|" marking the caret.
TextBufferSink document(const QString &marked)
{
    // Every "|" is removed, but the caret goes where the first one stood, so callers pass exactly
    // one. For example, "<P|>" gives the text "<P>" with the caret at 2.
    TextBufferSink sink(QString(marked).remove(u'|'));
    // A zero-length selection, so whatever is written lands at the caret and replaces nothing.
    sink.select(marked.indexOf(u'|'), 0);
    return sink;
}

} // namespace

// Each slot checks one output's exact text, its looks with colour coding on, and that the change
// is one history step.
class TestCssOutputs : public QObject
{
    Q_OBJECT

    EditorSettings m_colors = colours();
    // Looks of colour-coded parts are always bold in the slot's colour, so comparisons here need
    // the same bold flag and not just the colour.
    Look look(ColorCode code) const { return {m_colors.color(code), true}; }

    // The runs must add up to kBox exactly: "   " + "color:" + " red" + ";\n   " + "font-size:" +
    // " 12pt" + ";\n". Indentation and punctuation are plain black, property names take the
    // CSSStyle colour and values take CSSValue.
    CssOutputs::Rule rule(const QString &className, const QString &selector) const
    {
        const Look property = look(ColorCode::CSSStyle), value = look(ColorCode::CSSValue);
        return {className, selector, kBox,
                {{u"   "_s, Qt::black, false}, {u"color:"_s, property.color, true}, {u" red"_s, value.color, true},
                 {u";\n   "_s, Qt::black, false}, {u"font-size:"_s, property.color, true}, {u" 12pt"_s, value.color, true},
                 {u";\n"_s, Qt::black, false}}};
    }

private slots:
    // Checks the box writer with plain text, with colour coding and "!important", and with nothing
    // to add.
    void declarationsIntoTheBox()
    {
        const CssDeclaration colour{u"color:"_s, u" red"_s};
        TextBufferSink plain;
        // With both flags off the text is plain. Values are written as given, so the doubled and
        // trailing blanks of "  solid " survive, and both declarations together still cost one
        // history step.
        CssOutputs::addDeclarations(plain, {colour, {u"border:"_s, u"  solid "_s, true}}, false, false, m_colors);
        QCOMPARE(plain.text, u"   color: red;\n   border:  solid ;\n"_s);
        QCOMPARE(plain.steps, 1);

        TextBufferSink coloured;
        // With both flags on, " !important" is not added; "!important" is glued to the value and
        // shares the value's look. The property, value and punctuation come out as separate runs.
        CssOutputs::addDeclarations(coloured, {colour}, true, true, m_colors);
        QCOMPARE(coloured.runs(), (QList<std::pair<QString, Look>>{{u"   "_s, {Qt::black, false}},
                                                                   {u"color:"_s, look(ColorCode::CSSStyle)},
                                                                   {u" red!important"_s, look(ColorCode::CSSValue)},
                                                                   {u";\n"_s, {Qt::black, false}}}));

        // Nothing to add: no step, no write, no stray ";".
        TextBufferSink untouched(u"x"_s);
        // An empty declaration list must leave the buffer alone: the counters stay at zero, not
        // just the text.
        CssOutputs::addDeclarations(untouched, {}, true, false, m_colors);
        QCOMPARE(untouched.text, u"x"_s);
        QCOMPARE(untouched.steps, 0);
        QCOMPARE(untouched.writes, 0);
    }

    // The box text is folded into one STYLE attribute at the caret inside the tag.
    void inlineStyle()
    {
        TextBufferSink plain = document(u"<P|>"_s);
        // Indentation is dropped and each line end becomes a blank, so kBox becomes "color: red;
        // font-size: 12pt; ", keeping the trailing "; ". It is inserted with a single write.
        CssOutputs::asStyle(plain, kBox, false, m_colors);
        QCOMPARE(plain.text, u"<P STYLE=\"color: red; font-size: 12pt; \">"_s);
        QCOMPARE(plain.steps, 1);
        QCOMPARE(plain.writes, 1);

        TextBufferSink coloured = document(u"<P|>"_s);
        CssOutputs::asStyle(coloured, kBox, true, m_colors);
        QCOMPARE(coloured.text, u"<P STYLE=\"color: red; font-size: 12pt; \">"_s);
        // The run at index 0 is the "<P" before the caret, so mid(1, 2) picks out just the
        // attribute name and its quoted value.
        QCOMPARE(coloured.runs().mid(1, 2), (QList<std::pair<QString, Look>>{
                                                 {u" STYLE="_s, look(ColorCode::HTMLAttribute)},
                                                 {u"\"color: red; font-size: 12pt; \""_s, look(ColorCode::HTMLValue)}}));
        QCOMPARE(coloured.steps, 1);

        // A quoted font name stays inside the attribute.
        TextBufferSink quoted = document(u"<P|>"_s);
        // Double quotes inside a value are written as &quot;, so they cannot end the STYLE
        // attribute early.
        CssOutputs::asStyle(quoted, QStringLiteral("   font-family: \"Times New Roman\";\n"), false, m_colors);
        QCOMPARE(quoted.text, u"<P STYLE=\"font-family: &quot;Times New Roman&quot;; \">"_s);
    }

    // Without a style block the attribute is followed by a new one; the next
    // rule finds that block's end and goes just before it.
    void classWithNewBlockThenIntoIt()
    {
        // With no STYLE block in the document, the CLASS attribute is written at the caret and a
        // whole new block is written right after it, before the tag's ">".
        TextBufferSink doc = document(u"<P|>text</P>"_s);
        // The new block holds the kHead comment, then the selector and " { \n", then the box, then
        // " } \n\n", then "--></STYLE>".
        CssOutputs::asClass(doc, rule(u"intro"_s, u"p.intro:first-line"_s), false, m_colors, kHead);
        const QString first = u"<P CLASS=\"intro\"\n<STYLE TYPE=\"text/css\"><!-- /* "_s + kHead
                              + u" */\np.intro:first-line { \n   color: red;\n   font-size: 12pt;\n } \n\n--></STYLE>>text</P>"_s;
        QCOMPARE(doc.text, first);
        QCOMPARE(doc.steps, 1);

        // The first result plus a second tag, with the caret inside <B>, so the second rule has an
        // existing block to find.
        TextBufferSink next = document(first + u"<B|>"_s);
        CssOutputs::asClass(next, rule(u"x"_s, u"b.x"_s), false, m_colors, kHead);
        QCOMPARE(next.steps, 1);
        // The block from the first run is reused rather than a second one being made.
        QCOMPARE(next.text.count(u"<STYLE"_s), 1);
        // The new rule sits right after the previous rule's " } \n\n" and just before
        // "--></STYLE>".
        QVERIFY2(next.text.contains(u"   font-size: 12pt;\n } \n\nb.x { \n   color: red;\n   font-size: 12pt;\n } \n\n--></STYLE>"_s),
                 qPrintable(next.text));
        // Only the CLASS attribute goes at the caret this time.
        QVERIFY(next.text.endsWith(u"<B CLASS=\"x\">"_s));
    }
    // A STYLE block that already sits in HEAD takes the rule before its "-->", without the kHead
    // comment. The attribute still goes at the caret.
    void classIntoExistingBlock()
    {
        TextBufferSink doc = document(u"<HEAD><STYLE TYPE=\"text/css\"><!--\n--></STYLE></HEAD><P|>"_s);
        CssOutputs::asClass(doc, rule(u"a"_s, u".a"_s), false, m_colors, kHead);
        QCOMPARE(doc.text, u"<HEAD><STYLE TYPE=\"text/css\"><!--\n.a { \n   color: red;\n   font-size: 12pt;\n } \n\n--></STYLE>"
                           "</HEAD><P CLASS=\"a\">"_s);
        QCOMPARE(doc.steps, 1);
    }

    // Builds the expected runs piece by piece: tag names, attributes and values are coloured, the
    // comment frame takes the Comment colour, and the selector and braces are bold black.
    void classColoured()
    {
        TextBufferSink doc = document(u"<P|>"_s);
        const CssOutputs::Rule r = rule(u"intro"_s, u"p.intro"_s);
        CssOutputs::asClass(doc, r, true, m_colors, kHead);
        const Look black{Qt::black, false}, boldBlack{Qt::black, true};
        QList<std::pair<QString, Look>> expected{
            {u"<P"_s, black},
            {u" CLASS="_s, look(ColorCode::HTMLAttribute)},
            {u"\"intro\""_s, look(ColorCode::HTMLValue)},
            {u"<STYLE"_s, look(ColorCode::HTMLTag)},
            {u" TYPE="_s, look(ColorCode::HTMLAttribute)},
            {u"\"text/css\""_s, look(ColorCode::HTMLValue)},
            {u">"_s, black},
            {u"<!-- /* "_s + kHead + u" */\n"_s, look(ColorCode::Comment)},
            {u"p.intro { \n"_s, boldBlack},
        };
        // runs() joins neighbouring text of the same look, so a box run is merged into the
        // previous expected run when the looks match. For example, "   " (plain black) follows
        // "p.intro { \n" (bold black), so it starts a new run.
        for (const CssOutputs::Run &run : r.box) {
            if (!expected.isEmpty() && expected.last().second == Look{run.color, run.bold})
                expected.last().first += run.text;
            else
                expected.append({run.text, {run.color, run.bold}});
        }
        expected.append({u" } \n"_s, boldBlack});
        expected.append({u"\n-->"_s, look(ColorCode::Comment)});
        expected.append({u"</STYLE"_s, look(ColorCode::HTMLTag)});
        // The ">" closing "</STYLE" and the ">" of the original "<P>" are both plain black, so
        // they come back as one run.
        expected.append({u">>"_s, black});
        QCOMPARE(doc.runs(), expected);
        QCOMPARE(doc.steps, 1);
    }

    // In a style sheet the rule is simply appended at the end. There is no class attribute and no
    // STYLE framing, and the rule closes with " }\n" instead of " } \n\n".
    void ruleIntoStyleSheet()
    {
        TextBufferSink sheet(u"body { }\n"_s);
        // An empty class name: only the selector and the box matter for a sheet.
        CssOutputs::Rule r = rule(QString(), u"p"_s);
        // Called without a colour flag or settings; the looks come from the runs in r.box.
        CssOutputs::toSheet(sheet, r);
        QCOMPARE(sheet.text, u"body { }\np { \n   color: red;\n   font-size: 12pt;\n }\n"_s);
        QCOMPARE(sheet.steps, 1);
        // The declarations keep their looks in the sheet.
        QCOMPARE(sheet.looks.at(sheet.text.indexOf(u"color:"_s)), look(ColorCode::CSSStyle));
    }
};

// Run without a GUI application object.
QTEST_GUILESS_MAIN(TestCssOutputs)
#include "tst_cssoutputs.moc"

// The insertion layer and the element writer without any widget: what goes
// into a text sink, in which looks, in how many steps.
#include "CodeStyle.h"
#include "EditorColours.h"
#include "ElementWriter.h"
#include "InsertionLayer.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TextSink.h"

#include <QTest>

namespace {

// A sink that keeps the text it was given as runs of one look each.
class RecordingSink : public TextSink
{
public:
    // One non-empty insertText call, stored with the look set by the last setStyle; the run count
    // is therefore the number of non-empty writes.
    struct Run
    {
        QString text;
        QColor color;
        bool bold;
    };
    QList<Run> runs;
    // The sink's selected text. The first insert clears it, so later pieces of the same insert see
    // no selection.
    QString selection;
    // steps counts only outermost beginStep calls, and depth must be back at 0 once every
    // beginStep has had its endStep. Begin, begin, end, end gives steps 1 and depth 0.
    int steps = 0;
    int depth = 0;

    QString text() const
    {
        QString all;
        for (const Run &r : runs)
            all += r.text;
        return all;
    }
    QString selectedText() const override { return selection; }
    bool hasSelection() const override { return !selection.isEmpty(); }
    void insertText(const QString &text) override
    {
        selection.clear();
        if (!text.isEmpty())
            runs.append({text, m_color, m_bold});
    }
    void setStyle(const QColor &color, bool bold) override
    {
        m_color = color;
        m_bold = bold;
    }
    bool find(const QString &) override { return false; }
    void beginStep() override
    {
        if (depth++ == 0)
            ++steps;
    }
    void endStep() override { --depth; }

private:
    // Writes are black and not bold until setStyle is called.
    QColor m_color = Qt::black;
    bool m_bold = false;
};

} // namespace

// The settings, shell state and prompts are shared by all cases. Each case sets colorcode itself
// before building its layer, and any font choices enqueued stay in the queue until they are used.
class TestInsertionLayer : public QObject
{
    Q_OBJECT

    EditorSettings m_colors = colours();
    ShellState m_shell;
    ScriptedPrompts m_prompts;

private slots:
    // With colour coding off, the whole tag with its selection goes in as one write inside one
    // step, and the step count returns to depth 0.
    void aSnippetIsOneWriteAndOneStepWithColourCodingOff()
    {
        m_shell.colorcode = false;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        RecordingSink sink;
        sink.selection = QStringLiteral("abc");
        layer.dHTtag(sink, QStringLiteral("B"));
        QCOMPARE(sink.runs.size(), 1);
        QCOMPARE(sink.text(), QStringLiteral("<B>abc</B>"));
        QCOMPARE(sink.steps, 1);
        QCOMPARE(sink.depth, 0);
    }

    // Coloured, the template splits into six runs. Each expected look is taken from
    // CodeStyle::look with the same settings, so the check follows the configured colours rather
    // than fixed values. Only plain text is fixed at black.
    void colouredPiecesTakeTheLookOfTheirKind()
    {
        m_shell.colorcode = true;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        RecordingSink sink;
        sink.selection = QStringLiteral("x");
        layer.insert(sink, QStringLiteral("<P ALIGN=\"left\">{S}</P>"));
        QCOMPARE(sink.text(), QStringLiteral("<P ALIGN=\"left\">x</P>"));
        QCOMPARE(sink.steps, 1);
        const auto lookOf = [&](CodeStyle::Kind k) { return CodeStyle::look(k, m_colors); };
        const QList<std::pair<QString, CodeStyle::Kind>> expected{
            {"<P", CodeStyle::Kind::Tag},        {" ALIGN=", CodeStyle::Kind::Attribute},
            {"\"left\"", CodeStyle::Kind::Value}, {">x", CodeStyle::Kind::Plain},
            {"</P", CodeStyle::Kind::Tag},       {">", CodeStyle::Kind::Plain}};
        QCOMPARE(sink.runs.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(sink.runs[i].text, expected[i].first);
            QCOMPARE(sink.runs[i].color, lookOf(expected[i].second).color);
            QCOMPARE(sink.runs[i].bold, lookOf(expected[i].second).bold);
        }
        QCOMPARE(lookOf(CodeStyle::Kind::Tag).color, m_colors.color(ColorCode::HTMLTag));
        QCOMPARE(lookOf(CodeStyle::Kind::Plain).color, QColor(Qt::black));
        // CSS comments are not bold, while HTML comments are.
        QVERIFY(!lookOf(CodeStyle::Kind::CssComment).bold && lookOf(CodeStyle::Kind::Comment).bold);
    }

    // The selection goes wherever the template says, a quoted value too; what a
    // dialog's user typed is written as typed, marks and "{S}" included.
    void selectionAndTypedValues()
    {
        for (const bool colour : {false, true}) {
            m_shell.colorcode = colour;
            InsertionLayer layer(m_colors, m_shell, m_prompts);
            RecordingSink sink;
            sink.selection = QStringLiteral("x.htm");
            layer.insert(sink, QStringLiteral("<A HREF=\"{S}\">{S}</A>"));
            QCOMPARE(sink.text(), QStringLiteral("<A HREF=\"x.htm\">x.htm</A>"));

            RecordingSink typed;
            typed.selection = QStringLiteral("s");
            layer.insertElement(typed, {QStringLiteral("A"), {{QStringLiteral("TITLE"), QStringLiteral("{tag}{S}")}}, {}, true});
            QCOMPARE(typed.text(), QStringLiteral("<A TITLE=\"{tag}{S}\">s</A>"));
        }
    }

    // With nothing enqueued, iFont returns false and writes nothing. After one choice is enqueued
    // it returns true and writes in a single step, with U nested inside B, inside FONT.
    void theFontChooserWritesAFontElement()
    {
        m_shell.colorcode = false;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        RecordingSink sink;
        sink.selection = QStringLiteral("s");
        QVERIFY(!layer.iFont(sink)); // cancelled: nothing written
        QVERIFY(sink.runs.isEmpty());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        font.setBold(true);
        font.setUnderline(true);
        m_prompts.fontChoices.enqueue(FontChoice{font, QColor(255, 0, 0)});
        QVERIFY(layer.iFont(sink));
        QCOMPARE(sink.text(), QStringLiteral("<FONT COLOR=\"#FF0000\" FACE=\"DejaVu Sans\" SIZE=\"12\"><B><U>s</U></B></FONT>"));
        QCOMPARE(sink.steps, 1);
    }
};

QTEST_MAIN(TestInsertionLayer)
#include "tst_insertionlayer.moc"

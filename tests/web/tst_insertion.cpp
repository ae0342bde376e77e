// Markup written into documents by the HTML bars, the HTML menu, the attribute
// bar and the web keys, with colour coding off and on.
#include "DocWindow.h"
#include "DocumentController.h"
#include "HtmlCatalogue.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "WebCommands.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

namespace {

// Expected looks in coloured mode, as the cases below use them: blue for tag names, green for
// attribute names, kValue for attribute values, magenta for entities and grey for comments.
const QColor kBlue(0, 0, 255), kGreen(0, 128, 0), kValue(128, 128, 255), kEntity(255, 0, 255), kGrey(128, 128, 128);

// The look expected of one character; both fields are compared exactly against what the box
// reports for a one-character selection.
struct Style
{
    QColor color;
    bool bold;
};

// The colour and weight of every character of [from, from + text.size()).
void expectRun(RichTextBox &box, int from, const QString &text, const Style &style)
{
    // Each character is selected and checked on its own, so a run whose look changes partway fails
    // at the first differing character; value() on the optionals needs that character to have a
    // single defined colour and weight.
    for (int i = 0; i < text.size(); ++i) {
        box.select(from + i, 1);
        // The text is checked before the look, so a wrong position shows up as a text mismatch
        // rather than as a misleading colour mismatch.
        QCOMPARE(box.selText(), QString(text.at(i)));
        QCOMPARE(box.selColor().value(), style.color);
        QCOMPARE(box.selBold().value(), style.bold);
    }
}

// Writes runs and checks them one after another from position 0.
void expectRuns(RichTextBox &box, const QList<std::pair<QString, Style>> &runs)
{
    // at advances by each run's length, so runs must be listed in document order and cover the
    // text from position 0 without gaps; for {"<B", kTag}, {">abc", kPlain}, positions 0–1 are
    // checked as tag and 2–5 as plain.
    int at = 0;
    QString all;
    for (const auto &[text, style] : runs)
        all += text;
    // The joined runs must equal the whole box text first, so a missing or extra character is
    // reported as such rather than as a shifted colour.
    QCOMPARE(box.text(), all);
    for (const auto &[text, style] : runs) {
        expectRun(box, at, text, style);
        at += int(text.size());
    }
}

// Tag names are bold blue; everything else in coloured markup, closing '>' and the text between
// tags included, is black and not bold.
const Style kTag{kBlue, true}, kPlain{Qt::black, false};

} // namespace

// All cases share one window and one document; each case calls startWeb first to reset mode,
// colour coding, text and focus.
class TestInsertion : public QObject
{
    Q_OBJECT

    // One main window for the whole program: each case starts on an empty
    // document in web mode with the colour coding it asks for.
    std::unique_ptr<ShellFixture> f;
    // The text box of the single document created on the first startWeb; every later case reuses
    // it and clears it.
    RichTextBox *box = nullptr;

    // The fixture is built lazily on the first call. Colour coding is a toggle kept in the shared
    // shell state, so it carries over between cases and is flipped only when it differs from the
    // request. The check afterwards confirms that the flip took effect.
    void startWeb(bool colour)
    {
        if (!f) {
            f = std::make_unique<ShellFixture>(QByteArray("[Application]\nTypeWorks=1\n"));
            QApplication::setActiveWindow(f->window.get());
            box = f->window->documents().docNew()->rtbText();
        }
        f->window->modes().modeWeb();
        if (f->context->shell.colorcode != colour)
            f->window->modes().dWebColorCode();
        QCOMPARE(f->context->shell.colorcode, colour);
        box->setText(QString());
        // Key clicks and the focus checks in the cases go to the view, so it must hold focus
        // before each case starts.
        box->view()->setFocus();
    }
    // Replaces the text and selects all of it; an empty string leaves only a caret at 0 and no
    // selection.
    void selectAllText(const QString &text)
    {
        box->setText(text);
        box->select(0, int(text.size()));
    }

private slots:
    // The shared fixture is destroyed once, after every case has run.
    void cleanupTestCase()
    {
        f.reset();
    }

    void pairedTagFromTheTextBar_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("plain") << false;
        QTest::newRow("coloured") << true;
    }
    void pairedTagFromTheTextBar()
    {
        QFETCH(bool, colour);
        startWeb(colour);
        f->window->showHtmlBar(1);
        selectAllText("abc");
        QAction *b = f->window->web().htmlButton("tobText", "b");
        QVERIFY(b);
        b->trigger();
        QCOMPARE(box->text(), QStringLiteral("<B>abc</B>"));
        // The caret ends after the whole insert: 10 is the length of "<B>abc</B>", and nothing
        // stays selected.
        QCOMPARE(box->selStart(), 10);
        QCOMPARE(box->selLength(), 0);
        // Focus may return to the view only after the trigger has finished, so this polls until
        // the timeout.
        QTRY_VERIFY(box->view()->hasFocus());
        // However many pieces went in, one undo takes the click back, and one redo redoes it.
        QTest::keyClick(box->view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("abc"));
        QTest::keyClick(box->view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("<B>abc</B>"));
        // The caret is put at the end before the colour checks; expectRuns moves the selection, so
        // it is set again before typing.
        box->select(10, 0);
        if (colour) {
            expectRuns(*box, {{"<B", kTag}, {">abc", kPlain}, {"</B", kTag}, {">", kPlain}});
            box->select(10, 0);
            QTest::keyClicks(box->view(), "z");
            // A character typed after the closing '>' takes the plain look and does not continue
            // the tag's colour.
            expectRun(*box, 10, "z", kPlain);
        } else {
            // With colour coding off, every character of the insert stays black and not bold.
            expectRun(*box, 0, "<B>abc</B>", kPlain);
        }
    }

    // One row is built for each bar button and each menu entry whose action is Snippet or
    // PairedTag. A PairedTag entry holds only a tag name, so its template is built around {S}; "B"
    // becomes "<B>{S}</B>". The source column encodes where the action lives, as "bar/key" or
    // "menu/name".
    void everySnippetEntryWritesItsCharacters_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("coloured");
        for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
            if (row.entry.action != HtmlAction::Snippet && row.entry.action != HtmlAction::PairedTag)
                continue;
            const QString templ = row.entry.action == HtmlAction::PairedTag
                                      ? QStringLiteral("<%1>{S}</%1>").arg(QLatin1String(row.entry.text))
                                      : QString::fromUtf8(row.entry.text);
            QTest::addRow("%s/%s", row.bar, row.key) << QStringLiteral("%1/%2").arg(row.bar, row.key) << templ
                                                      << QString::fromUtf8(row.entry.coloured);
        }
        for (const HtmlMenuRow &row : HtmlCatalogue::menu()) {
            // Rows without a name cannot be looked up by name, so they are skipped along with the
            // other actions.
            if (!row.name || (row.entry.action != HtmlAction::Snippet && row.entry.action != HtmlAction::PairedTag))
                continue;
            if (!row.entry.text)
                continue; // a submenu
            const QString templ = row.entry.action == HtmlAction::PairedTag
                                      ? QStringLiteral("<%1>{S}</%1>").arg(QLatin1String(row.entry.text))
                                      : QString::fromUtf8(row.entry.text);
            QTest::addRow("menu %s", row.name) << QStringLiteral("menu/%1").arg(row.name) << templ
                                               << QString::fromUtf8(row.entry.coloured);
        }
    }
    // Each row is run four times: colour coding off and on, each with the selection "S" and with
    // no selection.
    void everySnippetEntryWritesItsCharacters()
    {
        QFETCH(QString, source);
        QFETCH(QString, templ);
        QFETCH(QString, coloured);
        for (const bool colour : {false, true}) {
            for (const QString &selection : {QStringLiteral("S"), QString()}) {
                startWeb(colour);
                selectAllText(selection);
                // mid(5) drops the "menu/" prefix; otherwise the text before the slash is the bar
                // and the text after it is the key.
                QAction *action = source.startsWith("menu/") ? f->window->web().htmlMenuItem(source.mid(5))
                                                             : f->window->web().htmlButton(source.section('/', 0, 0), source.section('/', 1));
                QVERIFY(action);
                action->trigger();
                // The coloured template is used only when colour coding is on and the entry
                // defines one; otherwise the plain template gives the expected text. In every case
                // the caret must end after the insert.
                const QString expected = Snippet::text(colour && !coloured.isEmpty() ? coloured : templ, selection);
                QCOMPARE(box->text(), expected);
                QCOMPARE(box->selStart(), int(expected.size()));
            }
        }
    }

    // With colour coding off, the br button keeps the selected "x" after the tag, while the br
    // menu entry replaces it. With colour coding on, the button replaces it too. The coloured
    // colgroup writes COLGROUP without attributes and indents COL by three spaces.
    void brAndColgroupDifferWhenColoured()
    {
        startWeb(false);
        selectAllText("x");
        f->window->web().htmlButton("tobText", "br")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<BR>x"));
        selectAllText("x");
        f->window->web().htmlMenuItem("mHTbr")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<BR>"));
        selectAllText("S");
        f->window->web().htmlButton("tobTable", "colgroup")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<COLGROUP ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">\n<COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">S\n</COLGROUP>"));

        // Turns colour coding on for the rest of this case; the next case's startWeb sets it back
        // as needed.
        f->window->modes().dWebColorCode();
        selectAllText("x");
        f->window->web().htmlButton("tobText", "br")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<BR>"));
        selectAllText("S");
        f->window->web().htmlButton("tobTable", "colgroup")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<COLGROUP>\n   <COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">S\n</COLGROUP>"));
    }

    // The attribute goes in at caret 3, inside "<TD>". " WIDTH=\"\"" is 9 characters, so the caret
    // ends at 3 + 9 = 12, after both quotes. The quotes start at 3 + 7 = 10. A digit typed there
    // takes the value colour but not its bold weight.
    void attributeButtonLeavesTheValueColour()
    {
        startWeb(true);
        box->setText(QStringLiteral("<TD>"));
        box->select(3, 0);
        f->window->web().attributeButton("width")->trigger();
        QCOMPARE(box->selStart(), 12);
        QTRY_VERIFY(box->view()->hasFocus());
        QTest::keyClicks(box->view(), "5");
        QCOMPARE(box->text(), QStringLiteral("<TD WIDTH=\"\"5>"));
        expectRun(*box, 3, " WIDTH=", {kGreen, true});
        expectRun(*box, 10, "\"\"", {kValue, true});
        expectRun(*box, 12, "5", {kValue, false});
    }

    // With an empty box, "copy" writes "&copy;" with only the semicolon plain. "ltgt" wraps the
    // selected "b" as "&lt;b&gt;". Once colour coding is off, "nbsp" replaces the selection
    // "gone", and "border" with nothing selected writes its attribute at caret 0.
    void entitiesAndTheirSemicolons()
    {
        startWeb(true);
        f->window->web().attributeButton("copy")->trigger();
        expectRuns(*box, {{"&copy", {kEntity, true}}, {";", kPlain}});
        selectAllText("b");
        f->window->web().attributeButton("ltgt")->trigger();
        expectRuns(*box, {{"&lt", {kEntity, true}}, {";b", kPlain}, {"&gt", {kEntity, true}}, {";", kPlain}});
        f->window->modes().dWebColorCode();
        selectAllText("gone");
        f->window->web().attributeButton("nbsp")->trigger();
        QCOMPARE(box->text(), QStringLiteral("&nbsp;"));
        selectAllText("");
        f->window->web().attributeButton("border")->trigger();
        QCOMPARE(box->text(), QStringLiteral(" BORDER=\"\""));
    }

    // The comment is grey and bold up to and including "--", and only its final '>' is plain. The
    // anchor writes a NAME attribute with an empty value around the selected text.
    void commentAndAnchor()
    {
        startWeb(true);
        selectAllText("x");
        f->window->web().htmlButton("tobHTML", "comment")->trigger();
        expectRuns(*box, {{"<!-- x --", {kGrey, true}}, {">", kPlain}});
        selectAllText("t");
        f->window->web().htmlButton("tobHTML", "anchor")->trigger();
        expectRuns(*box, {{"<A", kTag}, {" NAME=", {kGreen, true}}, {"\"\"", {kValue, true}}, {">t", kPlain},
                          {"</A", kTag}, {">", kPlain}});
    }

    // Each trigger of the font button takes one scripted answer from the prompts queue. In plain
    // mode, red becomes COLOR="#FF0000" and bold adds a B element inside FONT. With black chosen
    // in coloured mode, no COLOR attribute is written. B, I, STRIKE and U are then nested in that
    // order and closed in reverse.
    void fontChooserBuildsTheFontTag()
    {
        startWeb(false);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        font.setBold(true);
        f->prompts.fontChoices.enqueue(FontChoice{font, QColor(255, 0, 0)});
        selectAllText("x");
        f->window->web().htmlButton("tobText", "font")->trigger();
        QCOMPARE(box->text(), QStringLiteral("<FONT COLOR=\"#FF0000\" FACE=\"Arial\" SIZE=\"12\"><B>x</B></FONT>"));

        f->window->modes().dWebColorCode();
        font.setItalic(true);
        font.setStrikeOut(true);
        font.setUnderline(true);
        f->prompts.fontChoices.enqueue(FontChoice{font, QColor(Qt::black)});
        selectAllText("y");
        f->window->web().htmlButton("tobText", "font")->trigger();
        expectRuns(*box, {{"<FONT", kTag}, {" FACE=", {kGreen, true}}, {"\"Arial\"", {kValue, true}},
                          {" SIZE=", {kGreen, true}}, {"\"12\"", {kValue, true}}, {">", kPlain},
                          {"<B", kTag}, {">", kPlain}, {"<I", kTag}, {">", kPlain}, {"<STRIKE", kTag}, {">", kPlain},
                          {"<U", kTag}, {">y", kPlain}, {"</U", kTag}, {">", kPlain}, {"</STRIKE", kTag}, {">", kPlain},
                          {"</I", kTag}, {">", kPlain}, {"</B", kTag}, {">", kPlain}, {"</FONT", kTag}, {">", kPlain}});

        // Cancelling writes nothing and keeps the selection.
        selectAllText("keep");
        // The queue is empty here, so the chooser answers as cancelled, as "keep" still being
        // selected shows.
        f->window->web().htmlButton("tobText", "font")->trigger();
        QCOMPARE(box->text(), QStringLiteral("keep"));
        QCOMPARE(box->selLength(), 4);
    }

    // Keys and modifiers are stored as int columns and converted back when the key is sent. The
    // last row expects the selected "x" to stay unchanged.
    void webKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("expected");
        const int ctrl = Qt::ControlModifier, both = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+R wraps in a right DIV") << int(Qt::Key_R) << ctrl << false << "<DIV ALIGN=\"right\">x</DIV>";
        QTest::newRow("Ctrl+B runs the B entry") << int(Qt::Key_B) << ctrl << false << "<B>x</B>";
        QTest::newRow("Ctrl+Shift+Space") << int(Qt::Key_Space) << both << true << "&nbsp;";
        QTest::newRow("Ctrl+Shift+4 on an English keyboard") << int(Qt::Key_Dollar) << both << false << "<?php \nx\n ?>";
        QTest::newRow("Ctrl+Shift+A keeps the selection") << int(Qt::Key_A) << both << true << "<A HREF=\"\">x</A>";
        QTest::newRow("Ctrl+Shift+E is the EM tag") << int(Qt::Key_E) << both << false << "<EM>x</EM>";
        QTest::newRow("Ctrl+Shift+Z is not a web key") << int(Qt::Key_Z) << both << false << "x";
    }
    void webKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, colour);
        startWeb(colour);
        selectAllText("x");
        QTest::keyClick(box->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // QTEST compares against the row's "expected" column directly.
        QTEST(box->text(), "expected");
    }

    // With Ctrl+E, the quoted value, the closing '>' and the selected text all share the value
    // look, from "\"center\">x" up to the closing tag.
    void divWrapColoursTheSelectionAsAValue()
    {
        startWeb(true);
        selectAllText("x");
        QTest::keyClick(box->view(), Qt::Key_E, Qt::ControlModifier);
        expectRuns(*box, {{"<DIV", kTag}, {" ALIGN=", {kGreen, true}}, {"\"center\">x", {kValue, true}},
                          {"</DIV", kTag}, {">", kPlain}});
    }

    // In web mode Tab inserts a tab character and keeps focus in the view. In text mode
    // Ctrl+Shift+A inserts nothing, so only the second tab is added.
    void tabInsertsATabAndCtrlShiftDoesNothingInTextMode()
    {
        startWeb(false);
        QTest::keyClick(box->view(), Qt::Key_Tab);
        QCOMPARE(box->text(), QStringLiteral("\t"));
        QVERIFY(box->view()->hasFocus());
        f->window->modes().modeText();
        QTest::keyClick(box->view(), Qt::Key_Tab);
        QTest::keyClick(box->view(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("\t\t"));
    }
};

QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"

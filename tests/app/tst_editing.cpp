// Undo and redo, the clipboard and case commands, and formatting in both modes.
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FormatCommands.h"
#include "ModeController.h"
#include "Ruler.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolBar>

// start() builds a fresh shell and a single document for each slot, and cleanup() destroys it
// afterwards, so no history, clipboard state or format flag carries over between slots.
class TestEditing : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    // doc and box point into f's window. They are set by start() and are no longer valid once
    // cleanup() resets f.
    DocWindow *doc = nullptr;
    RichTextBox *box = nullptr;

    // The default ini starts in non-web mode. The web-mode slots pass TypeWorks=1 instead.
    void start(const QByteArray &ini = "[Application]\nTypeWorks=0\n")
    {
        f = std::make_unique<ShellFixture>(ini);
        // The window is activated so that keyboard shortcuts such as Ctrl+Z reach the shell's
        // actions.
        QApplication::setActiveWindow(f->window.get());
        doc = f->window->documents().docNew();
        box = doc->rtbText();
    }
    QWidget *view() const { return box->view(); }
    bool enabled(const char *item) const { return f->window->menuItem(item)->isEnabled(); }
    // Undo and redo are sent as keystrokes to the view, so they go through the shell's shortcuts
    // rather than calling the document directly.
    void undo() { QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier); }
    // Checks the text together with the selection, which is where the caret ends up after undo or
    // redo.
    void expectState(const QString &text, int start, int length)
    {
        QCOMPARE(box->text(), text);
        QCOMPARE(box->selStart(), start);
        QCOMPARE(box->selLength(), length);
    }

private slots:
    // Runs after every slot and tears down the window and the document.
    void cleanup() { f.reset(); }

    // Typing "abc" makes three steps. Each undo removes one character and leaves the caret at the
    // end of what remains.
    void eachKeystrokeIsAStep()
    {
        start();
        QVERIFY(!enabled("mEundo") && !enabled("mEredo"));
        QTest::keyClicks(view(), "abc");
        QVERIFY(enabled("mEundo") && f->window->button(f->window->tobMain(), "undo")->isEnabled());
        undo();
        expectState("ab", 2, 0);
        undo();
        expectState("a", 1, 0);
        undo();
        expectState("", 0, 0);
        // Once the history is empty, undo is disabled and redo is enabled.
        QVERIFY(!enabled("mEundo") && enabled("mEredo"));
        redo();
        redo();
        expectState("ab", 2, 0);
        // Redo from the menu continues the same list that Ctrl+Y was using.
        f->window->menuItem("mEredo")->trigger();
        expectState("abc", 3, 0);
        QVERIFY(!enabled("mEredo"));
        undo();
        QTest::keyClicks(view(), "x"); // a new change empties the redo list
        expectState("abx", 3, 0);
        // The toolbar redo button follows the same rule as the menu item.
        QVERIFY(!enabled("mEredo") && !f->window->button(f->window->tobMain(), "redo")->isEnabled());
    }

    // Edit scripts: what undo gives back, and where the caret and selection end.
    void undoRestoresAndSelects_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // The action encodes the edit. "type:" is followed by the text to type, "paste:" by the
        // text to put on the clipboard, and "backspace" stands alone.
        QTest::addColumn<QString>("action"); // "type:X", "backspace", "paste:X"
        QTest::addColumn<QString>("undone");
        QTest::addColumn<int>("undoStart");
        QTest::addColumn<int>("undoLength");
        QTest::newRow("backspace: one character, caret after it") << "abc" << 2 << 0 << "backspace" << "abc" << 2 << 0;
        // The caret is at 3, just after the line break. Backspace removes the break, and undo puts
        // it back with a collapsed caret at 3 rather than a selection.
        QTest::newRow("a removed line break is not selected") << "ab\ncd" << 3 << 0 << "backspace" << "ab\ncd" << 3 << 0;
        QTest::newRow("typing over a selection brings it back selected") << "Hello world" << 6 << 5 << "type:X"
                                                                         << "Hello world" << 6 << 5;
        // "2+2" is pasted over "two", found at 4 with length 3.
        QTest::newRow("pasting over a selection brings it back selected") << "one two three" << 4 << 3 << "paste:2+2"
                                                                          << "one two three" << 4 << 3;
        // Backspace deletes the selected "keep ", and undo brings it back still selected from 0 to
        // 5.
        QTest::newRow("deleting a selection brings it back selected") << "keep this" << 0 << 5 << "backspace"
                                                                      << "keep this" << 0 << 5;
    }
    void undoRestoresAndSelects()
    {
        QFETCH(QString, initial);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, action);
        start();
        box->setText(initial);
        box->select(selStart, selLength);
        if (action == "backspace") {
            QTest::keyClick(view(), Qt::Key_Backspace);
        } else if (action.startsWith("type:")) {
            QTest::keyClicks(view(), action.mid(5));
        } else {
            // mid(6) drops the "paste:" prefix.
            QApplication::clipboard()->setText(action.mid(6));
            QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(box->text() != initial);
        const QString changed = box->text();
        undo();
        QTEST(box->text(), "undone");
        QTEST(box->selStart(), "undoStart");
        QTEST(box->selLength(), "undoLength");
        // Redo must rebuild exactly the text the action produced.
        redo();
        QCOMPARE(box->text(), changed);
    }

    // Undo right after opening a file would empty it behind an unchanged mark,
    // and Close and Save would then lose or overwrite the file without a word.
    void loadingAFileIsNoStepOfTheHistory()
    {
        start();
        // Setting text and then clearing it leaves an empty box that has a history. docOpen still
        // reuses it as an empty document.
        box->setText("before");
        box->setText(QString()); // an empty new window with a history is taken over
        QVERIFY(f->window->documents().docOpen(f->writeFile("a.txt", "loaded text")));
        QCOMPARE(f->window->activeDocument(), doc);
        QVERIFY(!doc->document().isChanged());
        // Loading the file clears the history, so undo is disabled and the earlier setText steps
        // are gone.
        QVERIFY(!enabled("mEundo"));
        undo();
        QCOMPARE(box->text(), QStringLiteral("loaded text"));
        QVERIFY(!doc->document().isChanged());

        // Position 11 is the end of "loaded text". Typing "!" there and undoing it leaves nothing
        // more to undo.
        box->select(11, 0);
        QTest::keyClicks(view(), "!");
        undo();
        QCOMPARE(box->text(), QStringLiteral("loaded text"));
        QVERIFY(!enabled("mEundo"));
        undo();
        QCOMPARE(box->text(), QStringLiteral("loaded text"));

        // A reload of a file another program changed starts afresh as well.
        f->writeFile("a.txt", "their text");
        f->prompts.answers.enqueue(Prompts::Answer::Yes);
        f->window->documents().checkDisk(doc);
        QCOMPARE(box->text(), QStringLiteral("their text"));
        QVERIFY(!enabled("mEundo"));
    }

    // The case commands keep the selection as it was, even on a long text.
    void caseChangeKeepsTheSelection()
    {
        start();
        const QString big = QString(40000, QLatin1Char('a'));
        box->setText(big + "xyz");
        // 40000 'a' plus "xyz" makes the selection 40003 characters long.
        box->select(0, int(big.size()) + 3);
        f->window->menuItem("mFoupper")->trigger();
        QCOMPARE(box->text(), big.toUpper() + "XYZ");
        QCOMPARE(box->selLength(), int(big.size()) + 3);
        box->select(1, 2);
        f->window->menuItem("mFolower")->trigger();
        // After the upper-case pass, lowering positions 1 and 2 turns "AAAA" into "Aaa" followed
        // by "A".
        QCOMPARE(box->text().left(4), QStringLiteral("Aaa") + "A");
        QCOMPARE(box->selStart(), 1);
        QCOMPARE(box->selLength(), 2);
    }

    // Cut and copy follow whether something is selected. Paste follows the clipboard.
    void clipboardCommandsFollowTheSelection()
    {
        start();
        QApplication::clipboard()->clear();
        box->setText("copy me");
        box->select(0, 0);
        // An empty selection disables both cut and copy.
        QVERIFY(!enabled("mEcut") && !enabled("mEcopy"));
        box->select(0, 4);
        QVERIFY(enabled("mEcut") && enabled("mEcopy") && f->window->button(f->window->tobMain(), "cut")->isEnabled());
        f->window->menuItem("mEcut")->trigger();
        QCOMPARE(box->text(), QStringLiteral(" me"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copy"));
        // Paste becomes enabled only after the clipboard's change signal arrives, so the test
        // keeps polling.
        QTRY_VERIFY(enabled("mEpaste"));
        box->select(3, 0);
        f->window->menuItem("mEpaste")->trigger();
        // The caret at 3 is the end of " me", so the pasted text is appended there.
        QCOMPARE(box->text(), QStringLiteral(" mecopy"));
        QVERIFY(doc->document().isChanged());
    }

    // Copy puts RTF and plain text on the clipboard. Paste RTF keeps the bold, and plain Paste
    // drops it.
    void richTextTravelsThroughTheClipboard()
    {
        start();
        box->setText("plain BOLD");
        box->select(6, 4);
        box->setSelBold(true);
        box->select(0, 10);
        f->window->menuItem("mEcopy")->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // An RTF format is offered, and the plain text is also present.
        QVERIFY(data->hasFormat("text/rtf"));
        QCOMPARE(data->text(), QStringLiteral("plain BOLD"));
        QTRY_VERIFY(enabled("mEpastertf"));
        box->setText(QString());
        f->window->menuItem("mEpastertf")->trigger();
        QCOMPARE(box->text(), QStringLiteral("plain BOLD"));
        box->select(6, 4);
        // Only "BOLD", at 6 to 10, comes back bold after the RTF paste.
        QCOMPARE(box->selBold(), std::optional(true));
        box->select(0, 5);
        QCOMPARE(box->selBold(), std::optional(false));
        // Plain paste drops the formats.
        box->setText(QString());
        f->window->menuItem("mEpaste")->trigger();
        box->select(6, 4);
        QCOMPARE(box->selBold(), std::optional(false));
    }

    // F2 converts the formatted text into HTML in place, and one undo on the box's document brings
    // the original text back.
    void f2TurnsTheDocumentIntoHtml()
    {
        start();
        box->setText("Hello world\nsecond");
        box->select(6, 5);
        box->setSelBold(true);
        QTest::keyClick(view(), Qt::Key_F2);
        const QString html = box->text();
        // The bold on "world" becomes a strong tag, and the plain second line is kept.
        QVERIFY2(html.contains("<strong>world</strong>"), qPrintable(html));
        QVERIFY2(html.contains("second"), qPrintable(html));
        QVERIFY(!html.contains("\\rtf"));
        box->document()->undo();
        QCOMPARE(box->text(), QStringLiteral("Hello world\nsecond"));
    }

    // Whether the bold button is checked follows the selection: all bold checks it, while mixed
    // counts as off.
    void boldToggleFollowsTheMixedRule()
    {
        start();
        box->setText("half bold");
        box->select(0, 4);
        QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(box->selBold(), std::optional(true));
        QAction *bold = f->window->button(f->window->tobFormat(), "bold");
        QVERIFY(bold->isChecked());
        box->select(0, 9);
        QVERIFY(!bold->isChecked()); // mixed counts as off
        // Triggering bold on a mixed selection leaves it mixed, and the button stays unchecked.
        bold->trigger();
        box->select(0, 9);
        QCOMPARE(box->selBold(), std::optional<bool>()); // still mixed
        QVERIFY(!bold->isChecked());
        // Ctrl+Q sets strike-through on the selection.
        QTest::keyClick(view(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(box->selStrikeThru(), std::optional(true));
    }

    // The alignment and bullet buttons are checked from the paragraph's state.
    void alignmentAndBullets()
    {
        start();
        box->setText("para");
        // Ctrl+R aligns right, so the right button is checked and the left one is not.
        QTest::keyClick(view(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(box->selAlignment(), std::optional(RichTextBox::Alignment::Right));
        QVERIFY(f->window->button(f->window->tobFormat(), "right")->isChecked());
        QVERIFY(!f->window->button(f->window->tobFormat(), "left")->isChecked());
        f->window->menuItem("mFobullets")->trigger();
        QCOMPARE(box->selBullet(), std::optional(true));
        QVERIFY(f->window->button(f->window->tobFormat(), "bullets")->isChecked());
    }

    // Dragging a ruler marker sets the paragraph's indents, and moving the caret reads them back
    // into the ruler.
    void rulerMarkersSetTheIndents()
    {
        start();
        box->setText("indented paragraph");
        Ruler *ruler = doc->picRuler();
        QLabel *upper = ruler->marker(Ruler::Marker::Upper);
        // The press lands inside the upper marker label, and the move and release stay at the same
        // height.
        QTest::mousePress(upper, Qt::LeftButton, {}, QPoint(4, 3));
        QTest::mouseMove(upper, QPoint(4 + 48, 3)); // 48 px = 720 twips to the right
        QTest::mouseRelease(upper, Qt::LeftButton, {}, QPoint(4 + 48, 3));
        // 48 px at 15 twips per pixel gives 720 twips of first-line indent. The lower marker stays
        // at 0, so the hanging indent is 0 − 720 = −720.
        QCOMPARE(box->selIndent(), std::optional(720));
        QCOMPARE(box->selHangingIndent(), std::optional(-720)); // the lower marker stayed at 0
        // Moving the caret makes the ruler reload its positions from the paragraph.
        box->select(1, 0);
        QCOMPARE(ruler->position(Ruler::Marker::Upper), 720);
        QCOMPARE(ruler->position(Ruler::Marker::Lower), 0);
    }

    // In web mode the format buttons insert tags instead of formatting. Each button keeps a flag
    // for whether its tag is open, so a second click writes the closing tag.
    void webModeWritesTagsAndRemembersThem()
    {
        start("[Application]\nTypeWorks=1\n");
        // The font name box is cleared so that the SPAN style holds only color and size.
        f->window->cobFontName()->setCurrentIndex(-1);
        f->window->cobFontName()->setEditText(QString());
        QAction *ok = f->window->button(f->window->tobFormat(), "ok");
        ok->trigger();
        // The first click writes the opening tag and records it as open.
        QCOMPARE(box->text(), QStringLiteral("<SPAN STYLE=\"color: #000000; font-size: 10pt;\">"));
        QVERIFY(ok->isChecked() && f->window->format().isOpen(FormatState::Ok));
        ok->trigger();
        // The second click writes the closing tag after it and clears the flag.
        QCOMPARE(box->text(), QStringLiteral("<SPAN STYLE=\"color: #000000; font-size: 10pt;\"></SPAN>"));
        QVERIFY(!ok->isChecked() && !f->window->format().isOpen(FormatState::Ok));

        box->setText(QString());
        QAction *bold = f->window->button(f->window->tobFormat(), "bold");
        // Two clicks on bold give an empty tag pair.
        bold->trigger();
        bold->trigger();
        QCOMPARE(box->text(), QStringLiteral("<B></B>"));
        QVERIFY(!bold->isChecked() && !f->window->format().isOpen(FormatState::Bold));

        // The flags belong to the buttons, so another document continues them.
        box->setText("x");
        box->select(0, 1);
        // With "x" selected, center writes a newline and the opening P tag before it.
        f->window->button(f->window->tobFormat(), "center")->trigger();
        QCOMPARE(box->text(), QStringLiteral("\n<P ALIGN=\"center\">x"));
        DocWindow *other = f->window->documents().docNew();
        // The flag is still set, so in the new document center writes the closing tag.
        f->window->button(f->window->tobFormat(), "center")->trigger();
        QCOMPARE(other->rtbText()->text(), QStringLiteral("</P>\n"));
    }

    // What the user types into the size box is an attribute value, written as
    // typed (no "{S}" taken for the selection), coloured as every inserted tag
    // is, and the whole click is one step of the history.
    void webModeFontBoxesAreAttributeValues()
    {
        start("[Application]\nTypeWorks=1\n");
        // colorcode is turned on so that the inserted tag is coloured.
        f->context->shell.colorcode = true;
        f->window->cobFontName()->setCurrentIndex(-1);
        f->window->cobFontName()->setEditText(QString());
        // "{S}" typed in the size box must appear literally in the style value.
        f->window->cobFontSize()->setEditText(QStringLiteral("{S}"));
        box->setText(QStringLiteral("word"));
        box->select(0, 4);
        f->window->button(f->window->tobFormat(), "ok")->trigger();
        const QString head = QStringLiteral("<SPAN STYLE=\"color: #000000; font-size: {S}pt;\">");
        QCOMPARE(box->text(), head + QStringLiteral("word"));
        const EditorSettings &colors = f->context->editor;
        // Position 1 is the S of the tag name.
        box->select(1, 1);
        QCOMPARE(box->selColor(), std::optional(colors.color(ColorCode::HTMLTag)));
        // Position 6 is the S that starts STYLE, an attribute.
        box->select(6, 1);
        QCOMPARE(box->selColor(), std::optional(colors.color(ColorCode::HTMLAttribute)));
        // Position 13 is the c just after STYLE=" and starts the value.
        box->select(13, 1);
        QCOMPARE(box->selColor(), std::optional(colors.color(ColorCode::HTMLValue)));
        // The last character of the inserted head must be black.
        box->select(int(head.size()) - 1, 1);
        QCOMPARE(box->selColor(), std::optional(QColor(Qt::black)));
        // A single undo removes the whole insertion, leaving "word".
        box->document()->undo();
        QCOMPARE(box->text(), QStringLiteral("word"));
    }

    // The colour dialog applies its colour and keeps it as the reserve. The second swatch later
    // applies that same red.
    void swatchesAndColourDialog()
    {
        start();
        box->setText("red");
        box->select(0, 3);
        // The fixture's colour dialog takes its result from this queue.
        f->prompts.colors.enqueue(QColor(255, 0, 0));
        f->window->menuItem("mFocolor")->trigger();
        QCOMPARE(box->selColor(), std::optional(QColor(255, 0, 0)));
        QCOMPARE(f->window->format().reserveColor(), QColor(255, 0, 0));
        // The first swatch turns the text black. The selection is set again before it is read.
        QTest::mouseClick(f->window->tobFormat()->findChild<QLabel *>("picTcolor1"), Qt::LeftButton);
        box->select(0, 3);
        QCOMPARE(box->selColor(), std::optional(QColor(Qt::black)));
        // The second swatch gives back red, the colour the dialog stored as the reserve.
        QTest::mouseClick(f->window->tobFormat()->findChild<QLabel *>("picTcolor2"), Qt::LeftButton);
        box->select(0, 3);
        QCOMPARE(box->selColor(), std::optional(QColor(255, 0, 0)));
    }
};

// QTEST_MAIN runs every slot, and the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"

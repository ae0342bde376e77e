// The CSS editor, the CSS bar, the symbol pickers and the colour command in
// the running main window: from the menu or the bar through the fields to the
// text in the document, and one Ctrl+Z back.
#include "DocWindow.h"
#include "DocumentController.h"
#include "FrmHstyle.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "StyleTools.h"
#include "SymbolPickers.h"
#include "Symbols.h"
#include "WebCommands.h"

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Each test builds a fresh ShellFixture through start and drives the real main window. cleanup
// destroys the fixture afterwards, so no state carries over from one test to the next.
class TestCssEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    // Points at the new document's text box inside the fixture's window. It is set again by each
    // start and must not be used once cleanup has reset the fixture.
    RichTextBox *box = nullptr;

    // TypeWorks=1 starts the window in web mode and 0 in text mode. The window is made active so
    // that key clicks reach it. dWebColorCode toggles colour coding, which is off at the start;
    // cssBar calls it again to turn coding off.
    void start(bool web = true, bool colour = false)
    {
        f = std::make_unique<ShellFixture>(web ? "[Application]\nTypeWorks=1\n"_ba : "[Application]\nTypeWorks=0\n"_ba);
        QApplication::setActiveWindow(f->window.get());
        box = f->window->documents().docNew()->rtbText();
        if (colour)
            f->window->modes().dWebColorCode();
    }
    void setDocument(const QString &text, int caret)
    {
        // select with a length of 0 leaves an empty selection, so the caret sits at the given
        // offset.
        box->setText(text);
        box->select(caret, 0);
    }
    // Undo goes through the same key press a user would make, so each test checks that its change
    // is one undo step.
    void undoOnce() { QTest::keyClick(box->view(), Qt::Key_Z, Qt::ControlModifier); }

    // Finds a child by object name. A missing name stops the run with the name, so a renamed
    // control fails at once instead of dereferencing null.
    template<typename T> static T *control(QWidget *d, const QString &name)
    {
        T *found = d->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Tries the combo box first and sets its edit text. Any other name must be a line edit.
    static void fill(QWidget *d, const QString &name, const QString &value)
    {
        if (auto *combo = d->findChild<QComboBox *>(name))
            combo->setEditText(value);
        else
            control<QLineEdit>(d, name)->setText(value);
    }
    // Returns null when the menu item is missing or disabled, or when the editor is not visible
    // after the trigger. The editor is looked up by object name, so later openings can return the
    // same instance.
    FrmHstyle *openEditor()
    {
        QAction *item = f->window->menuItem(u"mCssOpen"_s);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        auto *editor = f->window->findChild<FrmHstyle *>(u"frmHstyle"_s);
        return editor && editor->isVisible() ? editor : nullptr;
    }
    // Fills fields of one tab and presses "Použít".
    static void use(FrmHstyle *e, int tab, const QList<std::pair<QString, QString>> &fields)
    {
        // The tab is chosen before the fields are filled and "Použít" is pressed.
        control<QTabWidget>(e, u"SSTab1"_s)->setCurrentIndex(tab);
        for (const auto &[name, value] : fields)
            fill(e, name, value);
        control<QPushButton>(e, u"cmdUse"_s)->click();
    }
    // Tells whether the button would be visible with its dialog, whether or not the dialog itself
    // is shown.
    static bool shown(QWidget *d, const char *name) { return control<QPushButton>(d, QLatin1String(name))->isVisibleTo(d); }

private slots:
    // Destroys the window and its dialogs after every test.
    void cleanup() { f.reset(); }

    // From the menu: the document's outputs, off until the box holds something;
    // the inline style goes in at the caret as one step.
    void inlineStyleFromTheMenu()
    {
        start();
        // Caret 2 is just after "<P", where the attribute will go.
        setDocument(u"<P>x</P>"_s, 2);
        FrmHstyle *e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->windowTitle(), u" Kaskádový styl - CSS"_s);
        QVERIFY(e->isModal());
        // Opened from the menu, the editor shows the document outputs and hides the tag dialog's
        // output (cmdAsStyle2).
        QVERIFY(!shown(e, "cmdAsStyle2") && shown(e, "cmdAsStyle") && shown(e, "cmdAsClass") && shown(e, "cmdToFile"));
        QVERIFY(!control<QPushButton>(e, u"cmdAsStyle"_s)->isEnabled());
        // Ten tabs, matching tab indexes 0 to 9 in the declaration tests.
        QCOMPARE(control<QTabWidget>(e, u"SSTab1"_s)->count(), 10);

        // A tab of empty fields adds nothing: the outputs stay off.
        use(e, 9, {});
        QVERIFY(e->declarationBox()->toPlainText().isEmpty());
        QVERIFY(!control<QPushButton>(e, u"cmdAsStyle"_s)->isEnabled());

        // On the font tab, "12" gets its default "pt".
        use(e, 2, {{u"txtColor"_s, u"red"_s}, {u"cboFontSize"_s, u"12"_s}});
        QCOMPARE(e->declarationBox()->toPlainText(), u"   color: red;\n   font-size: 12pt;\n"_s);
        QVERIFY(control<QPushButton>(e, u"cmdAsStyle"_s)->isEnabled());
        control<QPushButton>(e, u"cmdAsStyle"_s)->click();
        QVERIFY(!e->isVisible());
        // The one-line form, trailing space included, goes in as a STYLE attribute at caret 2.
        QCOMPARE(box->text(), u"<P STYLE=\"color: red; font-size: 12pt; \">x</P>"_s);
        // The box keeps its declarations for the next opening.
        QCOMPARE(openEditor(), e);
        QCOMPARE(e->declarationBox()->toPlainText(), u"   color: red;\n   font-size: 12pt;\n"_s);
        control<QPushButton>(e, u"cmdCancel"_s)->click();
        // A single undo removes the whole attribute.
        undoOnce();
        QCOMPARE(box->text(), u"<P>x</P>"_s);
    }

    // Coloured: the declarations in the box carry the CSS colours, and a class
    // with its rule goes in as one step, a second rule into the same block.
    void classRulesColoured()
    {
        start(true, true);
        setDocument(u"<P>a</P>"_s, 2);
        FrmHstyle *e = openEditor();
        QVERIFY(e);
        // Tab 1 is the border tab, and these fields make the shorthand "border: thin solid
        // #FF0000".
        use(e, 1, {{u"cboBorder"_s, u"border:"_s}, {u"cboBorderWidthC"_s, u"thin"_s}, {u"cboBorderStyleC"_s, u"solid"_s},
                   {u"txtBorderColor"_s, u"#FF0000"_s}});
        QCOMPARE(e->declarationBox()->toPlainText(), u"   border: thin solid #FF0000;\n"_s);
        QTextCursor at(e->declarationBox()->document());
        // Position 5 lies inside "border", the property name, which is coloured in the CSS style
        // colour and bold.
        at.setPosition(5);
        QCOMPARE(at.charFormat().foreground().color(), f->context->editor.color(ColorCode::CSSStyle));
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));

        // The class "ram" with the selector tag "p" gives the rule "p.ram".
        fill(e, u"txtClass"_s, u"ram"_s);
        fill(e, u"cboSelector"_s, u"p"_s);
        control<QPushButton>(e, u"cmdAsClass"_s)->click();
        const QString head = f->context->texts.gMsgStyleInHead;
        // The expected text is the CLASS attribute followed by a STYLE block holding a comment
        // with gMsgStyleInHead and the rule, indented declarations inside "{ ... }".
        const QString once = u"<P CLASS=\"ram\"<STYLE TYPE=\"text/css\"><!-- /* "_s + head
                             + u" */\np.ram { \n   border: thin solid #FF0000;\n } \n\n--></STYLE>>a</P>"_s;
        QCOMPARE(box->text(), once);
        const int classAt = int(once.indexOf(u"CLASS"_s));
        // The attribute name is coloured as an HTML attribute.
        box->select(classAt, 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(f->context->editor.color(ColorCode::HTMLAttribute)));

        // The second rule finds the first block's end.
        const int caret = int(once.indexOf(u">a</P>"_s)) + 2;
        box->select(caret + 1, 0);
        box->setSelText(u"<B>"_s);
        box->select(caret + 3, 0);
        QVERIFY(openEditor());
        fill(e, u"txtClass"_s, u"b2"_s);
        // An empty selector tag gives the rule ".b2".
        fill(e, u"cboSelector"_s, QString());
        control<QPushButton>(e, u"cmdAsClass"_s)->click();
        // There is still only one STYLE block: the second rule is added after the first rule's "}
        // \n\n", inside the same block.
        QCOMPARE(box->text().count(u"<STYLE"_s), 1);
        QVERIFY2(box->text().contains(u"} \n\n.b2 { \n   border: thin solid #FF0000;\n } \n\n--></STYLE>"_s), qPrintable(box->text()));
        QVERIFY(box->text().contains(u"<B CLASS=\"b2\">"_s));
        // One undo removes both the class attribute and the second rule, and leaves the
        // hand-inserted "<B>".
        undoOnce();
        QCOMPARE(box->text(), QString(once).insert(caret + 1, u"<B>"_s));
    }

    // A tag dialog's STYLE button opens the editor with only its own output,
    // which brings the one-line style back into that dialog's field.
    void styleBackIntoTheTagDialog()
    {
        start();
        setDocument(u"[x]"_s, 1);
        // The "a" button of the HTML bar opens the tag dialog frmHa.
        f->window->web().htmlButton(u"tobHTML"_s, u"a"_s)->trigger();
        QDialog *a = f->window->findChild<QDialog *>(u"frmHa"_s);
        QVERIFY(a && a->isVisible());
        control<QPushButton>(a, u"cmdStyle"_s)->click();
        // Opened from this dialog, the editor records its caller as 1. That number picks the
        // output shown and the dialog that receives the style.
        QCOMPARE(f->context->pickers.gStyleCaller, 1);
        auto *e = f->window->findChild<FrmHstyle *>(u"frmHstyle"_s);
        QVERIFY(e && e->isVisible());
        QVERIFY(shown(e, "cmdAsStyle2") && !shown(e, "cmdAsStyle") && !shown(e, "cmdAsClass") && !shown(e, "cmdToFile"));
        // Declarations from two tabs add up in the box: margin first, then float.
        use(e, 4, {{u"txtMargin"_s, u"2,5"_s}, {u"cboMargin2"_s, u"cm"_s}});
        use(e, 9, {{u"cboFloat"_s, u"left"_s}});
        control<QPushButton>(e, u"cmdAsStyle2"_s)->click();
        QVERIFY(!e->isVisible());
        QVERIFY(a->isVisible());
        // The tag dialog's field receives the one-line form, and the document is left untouched.
        QCOMPARE(control<QLineEdit>(a, u"txtStyle"_s)->text(), u"margin: 2,5cm; float: left; "_s);
        QCOMPARE(box->text(), u"[x]"_s);

        // Opened from the menu afterwards, the document's outputs are back.
        a->reject();
        // Opened from the menu again, the editor shows the document outputs, not the tag dialog's.
        QVERIFY(openEditor());
        QVERIFY(!shown(e, "cmdAsStyle2") && shown(e, "cmdAsStyle"));
    }

    // The style-sheet pane: a Windows-1250 sheet in, a rule appended, saved
    // back in its encoding; cancelled choosers and a failed save change nothing.
    void styleSheetPane()
    {
        start();
        FrmHstyle *e = openEditor();
        QVERIFY(e);
        // Saving stays off until a sheet is in the pane.
        QVERIFY(!control<QPushButton>(e, u"cmdSave"_s)->isEnabled());
        // A Windows-1250 sheet with CRLF line ends.
        const QString sheetPath = f->writeFile(u"old.css"_s, "/* \xe8\x9a\xed */\r\nbody { }\r\n");

        // Nothing is queued in prompts.fileNames, so the file chooser answers as cancelled.
        control<QPushButton>(e, u"cmdOpen"_s)->click(); // cancelled
        QVERIFY(e->styleSheet()->toPlainText().isEmpty());
        f->prompts.fileNames.enqueue(sheetPath);
        control<QPushButton>(e, u"cmdOpen"_s)->click();
        // Read through the Windows-1250 decoding, with CRLF turned into "\n".
        QCOMPARE(e->styleSheet()->toPlainText(), u"/* čší */\nbody { }\n"_s);
        QVERIFY(control<QPushButton>(e, u"cmdSave"_s)->isEnabled());

        // Puts the pane's caret at the end, so the rule is appended there.
        QTextCursor end(e->styleSheet()->document());
        end.movePosition(QTextCursor::End);
        e->styleSheet()->setTextCursor(end);
        use(e, 6, {{u"cboTextTransform"_s, u"uppercase"_s}});
        fill(e, u"cboSelector"_s, u"h1"_s);
        control<QCheckBox>(e, u"chkImportant"_s)->setChecked(true);
        // The rule goes into the pane, and the editor stays open for more rules.
        control<QPushButton>(e, u"cmdToFile"_s)->click();
        QVERIFY(e->isVisible());
        QCOMPARE(e->styleSheet()->toPlainText(), u"/* čší */\nbody { }\nh1 { \n   text-transform: uppercase;\n }\n"_s);
        // The rule's fields are emptied for the next one.
        QVERIFY(e->declarationBox()->toPlainText().isEmpty());
        QVERIFY(control<QComboBox>(e, u"cboSelector"_s)->currentText().isEmpty());
        QVERIFY(!control<QCheckBox>(e, u"chkImportant"_s)->isChecked());

        // Cancelled, so the file keeps its bytes.
        control<QPushButton>(e, u"cmdSave"_s)->click(); // cancelled
        QCOMPARE(f->readFile(u"old.css"_s), "/* \xe8\x9a\xed */\r\nbody { }\r\n"_ba);
        f->prompts.fileNames.enqueue(sheetPath);
        control<QPushButton>(e, u"cmdSave"_s)->click();
        // Written back in Windows-1250, with CRLF line ends again.
        QCOMPARE(f->readFile(u"old.css"_s), "/* \xe8\x9a\xed */\r\nbody { }\r\nh1 { \r\n   text-transform: uppercase;\r\n }\r\n"_ba);

        // A target that cannot be written: told, and the pane keeps its text.
        const int messages = f->prompts.count(u"message"_s);
        // The path runs through old.css, which is a file and not a directory, so the save cannot
        // create it.
        f->prompts.fileNames.enqueue(f->path(u"old.css/new.css"_s));
        control<QPushButton>(e, u"cmdSave"_s)->click();
        QCOMPARE(f->prompts.count(u"message"_s), messages + 1);
        QVERIFY(f->prompts.asked.last().text.startsWith(f->context->texts.msgSaveFailed));
        QVERIFY(e->styleSheet()->toPlainText().endsWith(u"uppercase;\n }\n"_s));
        // A file the user may not write (permissions bind only other users than root).
        if (geteuid() != 0) {
            QFile::setPermissions(sheetPath, QFileDevice::ReadOwner);
            f->prompts.fileNames.enqueue(sheetPath);
            control<QPushButton>(e, u"cmdSave"_s)->click();
            QCOMPARE(f->prompts.count(u"message"_s), messages + 2);
            // The refused save leaves the file as it was.
            QCOMPARE(f->readFile(u"old.css"_s), "/* \xe8\x9a\xed */\r\nbody { }\r\nh1 { \r\n   text-transform: uppercase;\r\n }\r\n"_ba);
        }

        // A big sheet comes in whole and goes out unchanged.
        QByteArray big;
        // Builds a sheet of at least 1 MiB, one rule per line with its own class name and a hex
        // colour made from i % 0xFFFFFF, without zero padding.
        for (int i = 0; big.size() < 1024 * 1024; ++i)
            big += ".c" + QByteArray::number(i) + " { color: #" + QByteArray::number(i % 0xFFFFFF, 16) + "; }\n";
        f->prompts.fileNames.enqueue(f->writeFile(u"big.css"_s, big));
        control<QPushButton>(e, u"cmdOpen"_s)->click();
        // The text ends in "\n", so the pane holds one more block than the sheet has line ends.
        QCOMPARE(e->styleSheet()->document()->blockCount(), big.count('\n') + 1);
        f->prompts.fileNames.enqueue(f->path(u"big2.css"_s));
        control<QPushButton>(e, u"cmdSave"_s)->click();
        // Saved byte for byte, its LF line ends kept.
        QCOMPARE(f->readFile(u"big2.css"_s), big);
    }

    // Colour buttons fill their fields through the colour dialog; a cancel changes nothing.
    void colourButtonsAndTheirExclusions()
    {
        start();
        FrmHstyle *e = openEditor();
        QVERIFY(e);
        // A picture address enables its repeat option.
        fill(e, u"cboUrl"_s, u"a.gif"_s);
        QVERIFY(control<QComboBox>(e, u"cboBackgroundRepeat"_s)->isEnabled());
        // The queued colour is what the colour dialog returns next.
        f->prompts.colors.enqueue(QColor(0x12, 0xAB, 0x0F));
        // Colour and picture exclude each other: the chosen colour empties the address and
        // disables repeat again. "#12AB0F" is 0x12, 0xAB, 0x0F in RRGGBB.
        control<QPushButton>(e, u"cmdBackgroundColor"_s)->click();
        QCOMPARE(control<QLineEdit>(e, u"txtBackgroundColor"_s)->text(), u"#12AB0F"_s);
        QVERIFY(control<QComboBox>(e, u"cboUrl"_s)->currentText().isEmpty());
        QVERIFY(!control<QComboBox>(e, u"cboBackgroundRepeat"_s)->isEnabled());
        // No colour is queued, so the dialog cancels and the field keeps its colour.
        control<QPushButton>(e, u"cmdBackgroundColor"_s)->click(); // cancelled
        QCOMPARE(control<QLineEdit>(e, u"txtBackgroundColor"_s)->text(), u"#12AB0F"_s);

        // The picture chooser: a chosen file takes the colour's place; a cancel changes nothing.
        f->prompts.fileNames.enqueue(f->path(u"pics/back.gif"_s));
        // The chooser is asked with the web picture filter. The chosen path goes into the address
        // and empties the colour.
        control<QPushButton>(e, u"cmdFile"_s)->click();
        QCOMPARE(f->prompts.asked.last().text, u"Web obrázky (*.gif,*.jpg,*.pnp)"_s);
        QCOMPARE(control<QComboBox>(e, u"cboUrl"_s)->currentText(), f->path(u"pics/back.gif"_s));
        QVERIFY(control<QLineEdit>(e, u"txtBackgroundColor"_s)->text().isEmpty());
        // A cancelled chooser keeps the address.
        control<QPushButton>(e, u"cmdFile"_s)->click();
        QCOMPARE(control<QComboBox>(e, u"cboUrl"_s)->currentText(), f->path(u"pics/back.gif"_s));

        fill(e, u"cboFontSize"_s, u"12"_s);
        // A size keyword empties the number size, so the two size fields exclude each other.
        fill(e, u"cboFontSize2"_s, u"large"_s);
        QVERIFY(control<QComboBox>(e, u"cboFontSize"_s)->currentText().isEmpty());
        QVERIFY(!control<QLineEdit>(e, u"txtBorderColor"_s)->isEnabled());
        control<QTabWidget>(e, u"SSTab1"_s)->setCurrentIndex(1);
        // The border tab's cmdClear sets the kind back to "border:" and enables the colour field
        // again.
        control<QPushButton>(e, u"cmdClear"_s)->click();
        QCOMPARE(control<QComboBox>(e, u"cboBorder"_s)->currentText(), u"border:"_s);
        QVERIFY(control<QLineEdit>(e, u"txtBorderColor"_s)->isEnabled());

        // The pseudo-class presets the tag.
        auto *pseudo = control<QComboBox>(e, u"cboPseudo"_s);
        fill(e, u"txtSelector"_s, u"div b"_s);
        pseudo->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is sent by hand, as a
        // user's choice would send it. The tag is preset to "a" and the typed selector is emptied.
        emit pseudo->activated(2);
        QCOMPARE(control<QComboBox>(e, u"cboSelector"_s)->currentText(), u"a"_s);
        QVERIFY(control<QLineEdit>(e, u"txtSelector"_s)->text().isEmpty());

        // Every input has a name a screen reader can say.
        for (QWidget *w : e->findChildren<QWidget *>()) {
            // Inputs are buttons, text edits, list widgets, combo boxes, and line edits not inside
            // a combo, because a combo's own line edit is covered by the combo's name.
            const bool input = qobject_cast<QPushButton *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QListWidget *>(w)
                               || qobject_cast<QComboBox *>(w)
                               || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
            if (input)
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        // Every help button is present under its object name.
        for (const char *help : {"cmdHelp", "cmdHelpB1", "cmdHelpB2", "cmdHelpB3", "cmdHelpB4", "cmdHelpB5", "cmdHelpBo1",
                                 "cmdHelpBo2", "cmdHelpBo3", "cmdHelpBo4", "cmdHelpF1", "cmdHelpF2", "cmdHelpF3", "cmdHelpF4",
                                 "cmdHelpF5", "cmdHelpF6", "cmdHelpF7", "cmdHelpL1", "cmdHelpL2", "cmdHelpL3", "cmdHelpM1",
                                 "cmdHelpP1", "cmdHelpO1", "cmdHelpO2", "cmdHelpO3", "cmdHelpO4", "cmdHelpPo1", "cmdHelpPo2",
                                 "cmdHelpPo3", "cmdHelpS1", "cmdHelpS2", "cmdHelpS3", "cmdHelpT1", "cmdHelpT2", "cmdHelpT3",
                                 "cmdHelpT4", "cmdHelpT5", "cmdHelpT6", "cmdHelpT7"})
            QVERIFY2(e->findChild<QPushButton *>(QLatin1String(help)), help);
        // Help goes to the CSS manual's page of the field.
        control<QPushButton>(e, u"cmdHelpF2"_s)->click();
        // The help request is recorded as a prompt whose text holds the field's page.
        QVERIFY(f->prompts.asked.last().text.contains(u"help/css/fontSize.htm"_s));
    }

    // The CSS bar writes its declarations in their colours, each one step.
    void cssBar()
    {
        start(true, true);
        // Caret 4 lies between the two spaces inside the braces.
        setDocument(u"p {  }"_s, 4);
        StyleTools &tools = f->window->web().styles();
        tools.cssButton(u"margin"_s)->trigger();
        // The margin button writes "margin: pt;": no number yet, the default unit and the
        // semicolon.
        QCOMPARE(box->text(), u"p { margin: pt; }"_s);
        // Offset 4 is the "m" of the property, in the CSS style colour. Offset 12 is the "p" of
        // "pt", in the CSS value colour.
        box->select(4, 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(f->context->editor.color(ColorCode::CSSStyle)));
        box->select(12, 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(f->context->editor.color(ColorCode::CSSValue)));
        // The declaration came in as one step.
        undoOnce();
        QCOMPARE(box->text(), u"p {  }"_s);

        setDocument(u"border-style: "_s, 14);
        // A value-only row writes only its value at the caret.
        tools.cssButton(u"bosolid"_s)->trigger();
        QCOMPARE(box->text(), u"border-style: solid"_s);

        // Without colour coding too, the position button writes its declaration.
        f->window->modes().dWebColorCode();
        setDocument(u"[sel]"_s, 1);
        box->select(1, 3);
        // The declaration replaces the selected "sel".
        tools.cssButton(u"position"_s)->trigger();
        QCOMPARE(box->text(), u"[position: ;]"_s);
        // The "other" button writes nothing and leaves the text as it was.
        tools.cssButton(u"other"_s)->trigger();
        QCOMPARE(box->text(), u"[position: ;]"_s);
    }

    // The colour command writes "#RRGGBB"; a cancel writes nothing.
    void colourCommand()
    {
        start();
        // Caret 13 is between the attribute's two quotes.
        setDocument(u"<FONT COLOR=\"\">"_s, 13);
        QAction *color = f->window->web().htmlButton(u"tobHTML"_s, u"color"_s);
        QVERIFY(color->isEnabled());
        // No colour is queued, so the dialog cancels and nothing is written.
        color->trigger();
        QCOMPARE(box->text(), u"<FONT COLOR=\"\">"_s);
        f->prompts.colors.enqueue(QColor(255, 128, 0));
        // The menu item runs the same command. 255, 128, 0 becomes "#FF8000".
        f->window->web().htmlMenuItem(u"mHcolor"_s)->trigger();
        QCOMPARE(box->text(), u"<FONT COLOR=\"#FF8000\">"_s);
        undoOnce();
        QCOMPARE(box->text(), u"<FONT COLOR=\"\">"_s);
    }

    // The HTML picker collects numeric references and inserts them with their looks.
    void htmlSymbols()
    {
        start(true, true);
        setDocument(u"ab"_s, 1);
        f->window->web().htmlMenuItem(u"mHsymbols"_s)->trigger();
        auto *picker = f->window->findChild<FrmSymbolsHTML *>(u"frmSymbolsHTML"_s);
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(picker->windowTitle(), u" HTML symboly ..."_s);
        // The five codes the code page leaves undefined give nothing, by mouse or by key.
        for (int code : {38, 129, 131, 136, 144, 152, 232})
            QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, picker->grid()->cellRect(code).center());
        QTest::keyClick(picker->grid(), Qt::Key_Space); // the last cell clicked stays pointed at...
        // From 232, three rows up and eight cells left reach 152, which makes each row 24 cells
        // wide: 232 - 3 × 24 - 8 = 152.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(picker->grid(), Qt::Key_Up); // ...and 152 is three rows up, eight cells left
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(picker->grid(), Qt::Key_Left);
        QCOMPARE(picker->grid()->current(), 152);
        // Space on undefined 152 adds nothing, so the box still holds one reference for 38 and two
        // for 232.
        QTest::keyClick(picker->grid(), Qt::Key_Space);
        QCOMPARE(picker->box()->toPlainText(), u"&#038;&#0269;&#0269;"_s);
        // A collected code is marked as taken, and an undefined one never is.
        QVERIFY(picker->grid()->isTaken(232));
        QVERIFY(!picker->grid()->isTaken(129));

        // A screen reader sees every cell, named by its character.
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(picker->grid());
        QVERIFY(grid);
        // One child per code from 33 to 255, 223 in all, so a code's child index is code - 33.
        QCOMPARE(grid->childCount(), 223);
        QAccessibleInterface *c = grid->child(232 - 33);
        QCOMPARE(c->text(QAccessible::Name), u"č"_s);
        QCOMPARE(c->text(QAccessible::Description), u"ASCII: 232 Unicode: 269"_s);
        // The cell taken earlier reports itself as selected.
        QVERIFY(c->state().selected);
        QCOMPARE(grid->indexOfChild(c), 232 - 33);
        QCOMPARE(c->parent(), grid);
        // Hit-testing at the cell's centre must give back the same interface.
        QCOMPARE(grid->childAt(c->rect().center().x(), c->rect().center().y()), c);
        QAccessibleInterface *gap = grid->child(129 - 33);
        QCOMPARE(gap->text(QAccessible::Name), QString());
        // An undefined cell has no name and is disabled.
        QVERIFY(gap->state().disabled);
        QAccessibleInterface *amp = grid->child(38 - 33);
        // The press action collects a reference just as a click does.
        amp->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(picker->box()->toPlainText(), u"&#038;&#0269;&#0269;&#038;"_s);
        control<QPushButton>(picker, u"cmdOk"_s)->click();
        // The references go in at caret 1, between "a" and "b".
        QCOMPARE(box->text(), u"a&#038;&#0269;&#0269;&#038;b"_s);
        box->select(2, 1);
        // Offset 2 falls inside the first reference, which is coloured as an HTML character.
        QCOMPARE(box->selColor(), std::optional<QColor>(f->context->editor.color(ColorCode::HTMLChar)));
        // The whole insertion is one undo step.
        undoOnce();
        QCOMPARE(box->text(), u"ab"_s);
        // QTRY_VERIFY keeps processing events until the closed picker is gone.
        QTRY_VERIFY(!f->window->findChild<FrmSymbolsHTML *>(u"frmSymbolsHTML"_s));
    }

    // The character picker in text mode: the formatting bar's font, each click collected.
    void characterPicker()
    {
        // Text mode: the character picker inserts characters themselves, not references.
        start(false);
        setDocument(u"xy"_s, 1);
        auto *fontName = control<QComboBox>(f->window->tobFormat(), u"cobFontName"_s);
        // The font list fills only once the window is up, so the check polls for it.
        QTRY_VERIFY(fontName->findText(u"Serif CE"_s) >= 0); // the list comes once the window is up
        fontName->setCurrentIndex(fontName->findText(u"Serif CE"_s));
        f->window->button(f->window->tobFormat(), u"char"_s)->trigger();
        auto *picker = f->window->findChild<FrmSymbols *>(u"frmSymbols"_s);
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(control<QLabel>(picker, u"lblFontName"_s)->text(), u"Písmo: Serif CE"_s);
        // Each click collects the character again: three "č" and then a plain "&".
        const QPoint cell = picker->grid()->cellRect(232).center();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, cell);
        QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, picker->grid()->cellRect(38).center());
        // A move with no button pressed only updates the codes label. It collects nothing.
        QMouseEvent move(QEvent::MouseMove, QPointF(cell), picker->grid()->mapToGlobal(QPointF(cell)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picker->grid(), &move);
        QCOMPARE(control<QLabel>(picker, u"lblCodes"_s)->text(), u"ASCII: 232 Unicode: 269"_s);
        QCOMPARE(picker->collected(), u"ččč&"_s);
        control<QPushButton>(picker, u"cmdOk"_s)->click();
        QCOMPARE(box->text(), u"xččč&y"_s);
        box->select(2, 1);
        // The inserted characters carry the font chosen on the formatting bar.
        QCOMPARE(box->selFontName(), std::optional<QString>(u"Serif CE"_s));
        undoOnce();
        QCOMPARE(box->text(), u"xy"_s);
    }
};

// Needs a full QApplication, because the tests open real windows and dialogs.
QTEST_MAIN(TestCssEditor)
#include "tst_csseditor.moc"

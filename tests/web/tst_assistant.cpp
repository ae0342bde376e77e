// Typing in web documents with the step panel: colours, lists, help, taking entries.
#include "DocWindow.h"
#include "DocumentController.h"
#include "HtmlAssistant.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "StepPanel.h"
#include "WebCommands.h"

#include <QAction>
#include <QTextDocument>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

// Drives the step panel through the main window with real key clicks in a document's text box.
// Each test builds its own fixture with start() and cleanup drops it, so no window or settings
// carry over from one test to the next.
class TestAssistant : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    RichTextBox *box = nullptr;
    StepPanel *panel = nullptr;

    // The default ini sets TypeWorks and StepCode to 1 under [Application]; the CSS test passes
    // its own ini that also sets WebLang=CSS. colour turns on web colour coding before typing
    // begins.
    void start(bool colour, const QByteArray &ini = "[Application]\nTypeWorks=1\nStepCode=1\n")
    {
        f = std::make_unique<ShellFixture>(ini);
        QApplication::setActiveWindow(f->window.get());
        // The box is the text of a freshly made document, and picStep is cast to StepPanel so its
        // lists can be reached.
        box = f->window->documents().docNew()->rtbText();
        panel = static_cast<StepPanel *>(f->window->picStep());
        if (colour)
            f->window->modes().dWebColorCode();
        // HTML.ini and CSS.ini go into data only after the window has started. The help texts
        // checked below, such as "Popis: Buňka tabulky." for TD, come from these entries.
        QDir(f->dir.path()).mkpath("data");
        f->writeFile("data/HTML.ini", "[TD]\ntag=<TD>...</TD>\npos=uvnitř <TR>\nhelp=Buňka tabulky.\n"
                                      "[ALIGN=]\nhelp=Zarovnání.\n[center]\nhelp=Na střed.\n");
        f->writeFile("data/CSS.ini", "[color:]\ncss=color: barva\nhelp=Barva písma.\n");
    }
    // Keys go to the box's view, the widget that receives typing, so they follow the same path as
    // a user's keys.
    void type(const QString &text) { QTest::keyClicks(box->view(), text); }
    // Takes an entry the way a user would, by making it current and pressing Return. A failed
    // QVERIFY2 returns only from this helper; the calling test keeps running but is already marked
    // failed.
    void take(QListWidget *list, const QString &entry)
    {
        const auto items = list->findItems(entry, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        list->setCurrentItem(items.first());
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Selects one character to read its colour, which moves the caret; a test that checks the
    // caret afterwards must select again.
    QColor colorAt(int position)
    {
        box->select(position, 1);
        const QColor c = box->selColor().value();
        return c;
    }

private slots:
    // Destroys the window and context after every test, before the next one builds its own.
    void cleanup() { f.reset(); }

    void aTagTypedWithThePanel()
    {
        start(true);
        QVERIFY(panel->isVisible());
        type("<");
        QVERIFY(panel->cobTag()->isVisible());
        // After "<" the tag list holds every tag HtmlAssistant knows, no more and no fewer.
        QCOMPARE(panel->cobTag()->count(), HtmlAssistant::tags().size());
        take(panel->cobTag(), "TD");
        QCOMPARE(f->context->shell.gHtmlTag, QStringLiteral("TD"));
        QVERIFY(panel->rtbHelp()->toPlainText().endsWith("Popis: Buňka tabulky."));
        type(" ");
        QVERIFY(panel->cobAtribut()->isVisible() && panel->cobAtribut()->count() > 0);
        take(panel->cobAtribut(), "ALIGN=");
        type("\"");
        QVERIFY(panel->cobHodnota()->isVisible());
        take(panel->cobHodnota(), "center");
        type(">");
        // Each step adds to the text: "<", then TD gives "<TD", the space and ALIGN= give "<TD
        // ALIGN=", the quote opens a value, taking center gives "\"center\"" with the closing
        // quote, and ">" ends the tag.
        QCOMPARE(box->text(), QStringLiteral("<TD ALIGN=\"center\">"));
        QCOMPARE(panel->cobTag()->count(), 0);
        QCOMPARE(f->context->shell.gHtmlAttribute, QStringLiteral("ALIGN="));
        QVERIFY(!f->context->shell.gInTag);
        // Colours as typed: tag, attribute, value, then a plain ">".
        QCOMPARE(colorAt(0), QColor(0, 0, 255));
        // In "<TD ALIGN=..." index 3 is the space before ALIGN, so the attribute colour starts
        // with the space. Index 10 is the opening quote, in value colour, and index 18 is the
        // closing ">".
        QCOMPARE(colorAt(1), QColor(0, 0, 255));
        QCOMPARE(colorAt(3), QColor(0, 128, 0));
        QCOMPARE(colorAt(10), QColor(128, 128, 255));
        QCOMPARE(colorAt(18), QColor(Qt::black));
        // The closing ">" is plain in weight as well as in colour.
        box->select(18, 1);
        QCOMPARE(box->selBold(), std::optional(false));
    }

    void helpFollowsTheHighlightedEntry()
    {
        start(false);
        type("<");
        // Only the highlight is moved, with no Return, so the help text has to follow the current
        // item on its own.
        panel->cobTag()->setCurrentItem(panel->cobTag()->findItems("TD", Qt::MatchExactly).first());
        QCOMPARE(panel->rtbHelp()->toPlainText(), QStringLiteral("Tág: <TD>...</TD>\nPozice: uvnitř <TR>\nPopis: Buňka tabulky."));
        panel->cobTag()->setCurrentItem(panel->cobTag()->findItems("TR", Qt::MatchExactly).first());
        // TR has no section in the HTML.ini written by start(), so its help ends with "none".
        QVERIFY(panel->rtbHelp()->toPlainText().endsWith("Popis: none"));
        // Outside a tag an attribute shows no help and leaves the box alone.
        type(">");
        // The help box is filled by hand so that any rewrite by the attribute list would show up.
        panel->rtbHelp()->setPlainText("as it was");
        panel->cobAtribut()->addItem("ALIGN=");
        panel->cobAtribut()->setCurrentRow(panel->cobAtribut()->count() - 1);
        QCOMPARE(panel->rtbHelp()->toPlainText(), QStringLiteral("as it was"));
    }

    void cssRulesAndTheirValues()
    {
        start(true, "[Application]\nTypeWorks=1\nStepCode=1\nWebLang=CSS\n");
        type("p{");
        // CSS.ini holds a single property, so a list of more than a hundred entries cannot come
        // from that file alone.
        QVERIFY(panel->cobTag()->count() > 100);
        take(panel->cobTag(), "color:");
        QCOMPARE(f->context->shell.gCssProperty, QStringLiteral("color:"));
        // The help shows the css line of the CSS.ini entry, then its help line.
        QCOMPARE(panel->rtbHelp()->toPlainText(), QStringLiteral("color: barva\nBarva písma."));
        type(" ");
        QVERIFY(panel->cobHodnota()->isVisible());
        take(panel->cobHodnota(), "#FF0000");
        type(";}");
        QCOMPARE(box->text(), QStringLiteral("p{color: #FF0000;}"));
        // In "p{color: #FF0000;}" index 2 is the c of "color:" and index 8 is the space after the
        // colon, which already takes the value colour.
        QCOMPARE(colorAt(2), QColor(128, 64, 0)); // property
        QCOMPARE(colorAt(8), QColor(128, 128, 0)); // value
    }

    void recolouringMatchesTyping()
    {
        start(true);
        const QString page = QStringLiteral("<TD ALIGN=\"center\">x&amp;y</TD>");
        type(page);
        // Records the colour and weight of every character as it was typed, to compare with a
        // later recolouring of the same text.
        QList<std::pair<QColor, bool>> typed;
        for (int i = 0; i < page.size(); ++i) {
            box->select(i, 1);
            typed.append({box->selColor().value(), box->selBold().value()});
        }
        // The entity was typed as text; recolouring knows it.
        typed[20] = typed[21] = typed[22] = typed[23] = {QColor(255, 0, 255), true};
        // Typing leaves "&amp" as plain text, but recolouring marks index 20 to 23 as an entity,
        // in bold magenta. The ";" at index 24 stays plain, as an entity piece ends before its
        // semicolon.
        typed[24] = {Qt::black, false};

        // setText drops the typed colours, so everything checked below comes from the recolour
        // menu command.
        box->setText(page);
        f->window->menuItem("mDrecolorcode")->trigger();
        QCOMPARE(box->text(), page);
        for (int i = 0; i < page.size(); ++i) {
            box->select(i, 1);
            QCOMPARE(box->selColor().value(), typed.at(i).first);
            QCOMPARE(box->selBold().value(), typed.at(i).second);
        }
        // One step takes it all back.
        box->document()->undo();
        // A single undo restores the text with no colours at all, so the whole recolouring counts
        // as one step.
        QCOMPARE(box->text(), page);
        // Samples a tag (0), an attribute (4), a value (12) and the entity (21).
        for (const int i : {0, 4, 12, 21})
            QCOMPARE(colorAt(i), QColor(Qt::black));
    }

    void recolouringAStyleSheetAndAStyleBlock()
    {
        start(false);
        box->setText(QStringLiteral("<STYLE>p { color: red; } /* x */</STYLE>"));
        // Recolours without colour mode and without the menu, by calling the web commands on the
        // active document.
        f->window->web().recolour(f->window->activeDocument());
        // In the style block, index 11 starts "color:", 18 is "red", and 26 is the star that opens
        // the comment. Index 8 is the space after the selector p, before the brace, and it stays
        // black.
        QCOMPARE(colorAt(11), QColor(128, 64, 0));   // "color:"
        QCOMPARE(colorAt(18), QColor(128, 128, 0));  // "red"
        QCOMPARE(colorAt(26), QColor(128, 128, 128)); // the comment
        box->select(26, 1);
        QCOMPARE(box->selBold(), std::optional(false));
        QCOMPARE(colorAt(8), QColor(Qt::black));      // the selector
    }

    void unknownLanguageWritesButRecordsNothing()
    {
        start(false);
        type("<");
        // PHP is not one of the languages the panel knows, so taking TD still writes "<TD" but
        // gHtmlTag stays empty.
        panel->cobWebStandard()->addItem("PHP");
        panel->cobWebStandard()->setCurrentText("PHP");
        take(panel->cobTag(), "TD");
        QCOMPARE(box->text(), QStringLiteral("<TD"));
        QCOMPARE(f->context->shell.gHtmlTag, QString());
    }

    void aTypedLanguageIsKept()
    {
        start(false);
        QComboBox *language = panel->cobWebStandard();
        // The language box is editable and lists only CSS and HTML, with HTML chosen at start.
        QVERIFY(language->isEditable());
        QCOMPARE(language->count(), 2);
        QCOMPARE(language->itemText(0), QStringLiteral("CSS"));
        QCOMPARE(language->itemText(1), QStringLiteral("HTML"));
        QCOMPARE(language->currentText(), QStringLiteral("HTML"));

        // Replaces the whole text by typing, the way a user would, and confirms with Return.
        language->lineEdit()->selectAll();
        QTest::keyClicks(language->lineEdit(), "PHP");
        QTest::keyClick(language->lineEdit(), Qt::Key_Return);
        QCOMPARE(language->currentText(), QStringLiteral("PHP"));
        QCOMPARE(language->count(), 2); // the list is not extended by typing
        // Moving focus back to the box must not reset the typed language.
        box->setFocus();
        QCOMPARE(language->currentText(), QStringLiteral("PHP"));
        type("<");
        QCOMPARE(panel->cobTag()->count(), 0); // "<" means nothing in another language
    }

    // A list with one empty entry shows it as a row that can be taken; taking
    // an empty value closes the quote.
    void anEmptyEntryCanBeTaken()
    {
        // A at HREF= leads to a value list whose only entry is an empty string.
        start(false);
        type("<");
        take(panel->cobTag(), "A");
        type(" ");
        take(panel->cobAtribut(), "HREF=");
        type("\"");
        QListWidget *values = panel->cobHodnota();
        QVERIFY(values->isVisible());
        QCOMPARE(values->count(), 1);
        QCOMPARE(values->currentRow(), 0);
        // The empty row must be at least one line of the list's font high, so it can be seen and
        // clicked.
        QVERIFY(values->visualItemRect(values->item(0)).height() >= values->fontMetrics().height());
        // Taking the empty value writes the closing quote right after the opening one.
        QTest::keyClick(values, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("<A HREF=\"\""));
    }

    void listsFillWithoutColourAndNothingHappensInTextMode()
    {
        start(false);
        type("<");
        QCOMPARE(panel->cobTag()->count(), HtmlAssistant::tags().size());
        QCOMPARE(colorAt(0), QColor(Qt::black));
        // After switching to text mode, typing "<x" in an empty box neither shows the panel nor
        // colours anything.
        f->window->modes().modeText();
        box->setText(QString());
        type("<x");
        QVERIFY(!panel->isVisible());
        QCOMPARE(colorAt(0), QColor(Qt::black));
    }
};

// QTEST_MAIN, because these tests need a widget application.
QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"

// Find and replace through the dialog and the F3 / F4 commands.
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "ShellFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// A main window with one document holding `content`.
struct SearchFixture : ShellFixture
{
    // Set once by the constructor and never replaced, so every test works on the same document
    // window and text box for its whole run.
    DocWindow *doc = nullptr;
    RichTextBox *text = nullptr;

    // The ShellFixture base provides the main window and the fake prompts. docNew then adds one
    // document window, and its text box receives `content`, so each test starts from exactly one
    // document holding that text.
    explicit SearchFixture(const QString &content)
    {
        doc = window->documents().docNew();
        text = doc->rtbText();
        text->setText(content);
    }

    void run(Command command) { window->commands().run(command); }
    // Finds the search dialog among the main window's children by the object name frmSearch. It
    // returns null when there is no such child.
    QDialog *dialog() const { return window->findChild<QDialog *>(u"frmSearch"_s); }
    template<typename T> T *control(const QString &name) const
    {
        // A missing dialog or control stops the whole run through qFatal, printing the control's
        // name, instead of returning null for a later dereference to crash on.
        T *found = dialog() ? dialog()->findChild<T *>(name) : nullptr;
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *txtFind() const { return control<QLineEdit>(u"txtFind"_s); }
    QLineEdit *txtReplace() const { return control<QLineEdit>(u"txtReplace"_s); }
    void click(const QString &name) const { control<QPushButton>(name)->click(); }

    // Ctrl+F, the texts typed in, then one of the dialog's buttons.
    void dialogClick(const QString &find, const QString &replace, const QString &button)
    {
        // The order matters. The Search command is what brings up the dialog, so the find and
        // replace fields can only be looked up and filled after it has run.
        run(Command::Search);
        txtFind()->setText(find);
        txtReplace()->setText(replace);
        click(button);
    }

    // Returns start and length, the same shape as Sel. A bare caret at position 3 reads as (3, 0).
    QPair<int, int> selection() const { return {text->selStart(), text->selLength()}; }
    // Counts only prompts of the "message" kind. lastMessage gives an empty string when nothing
    // has been asked yet.
    int messages() const { return prompts.count(u"message"_s); }
    QString lastMessage() const { return prompts.asked.isEmpty() ? QString() : prompts.asked.last().text; }
};

using Sel = QPair<int, int>;

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    // In "abab", Find selects (0, 2) and closes the dialog. The first F3 moves on to (2, 2). The
    // second F3 finds nothing after index 4, so the selection stays put and exactly one
    // end-of-search message appears, with the program title and a single Ok button.
    void findThenF3UntilTheEnd()
    {
        SearchFixture f(u"abab"_s);
        f.dialogClick(u"ab"_s, QString(), u"cmdFind"_s);
        QCOMPARE(f.selection(), Sel(0, 2));
        QVERIFY(!f.dialog()->isVisible());
        f.run(Command::SearchNext);
        QCOMPARE(f.selection(), Sel(2, 2));
        QCOMPARE(f.messages(), 0);
        f.run(Command::SearchNext);
        QCOMPARE(f.selection(), Sel(2, 2));
        QCOMPARE(f.messages(), 1);
        QCOMPARE(f.prompts.asked.last().text, u"Ukončení hledání: \"ab\""_s);
        QCOMPARE(f.prompts.asked.last().title, u"Kalvi Text Editor"_s);
        QCOMPARE(f.prompts.asked.last().buttons, Prompts::Buttons::Ok);
    }

    // The caret is placed as a zero-length selection. `expected` is the start of the match that
    // should be selected. For example, "ab xab ab" searched down from 1 skips the "ab" at 0 and
    // lands on 4, and "bxb" searched up from 3 skips the b at 2 and lands on 0.
    void dialogFinds_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("expected"); // -1: the end-of-search message

        QTest::newRow("down from the caret") << "ab xab ab" << 1 << "ab" << false << false << 4;
        QTest::newRow("up skips the character left of the caret") << "bxb" << 3 << "b" << true << false << 0;
        QTest::newRow("case ignored") << "xAb ab" << 0 << "ab" << false << false << 1;
        QTest::newRow("case kept") << "xAb ab" << 0 << "ab" << false << true << 4;
        // 40000 x's plus one space put "needle" at index 40001, past the 32,767 limit of a signed
        // 16-bit position.
        QTest::newRow("beyond 32,767 characters") << QString(40000, u'x') + u" needle"_s << 0 << "needle" << false
                                                  << false << 40001;
        QTest::newRow("nothing found") << "abc" << 0 << "zzz" << false << false << -1;
    }
    void dialogFinds()
    {
        QFETCH(QString, content);
        QFETCH(int, caret);
        QFETCH(QString, what);
        QFETCH(bool, up);
        QFETCH(bool, caseSensitive);
        QFETCH(int, expected);

        SearchFixture f(content);
        f.text->select(caret, 0);
        f.run(Command::Search);
        // optDirection_0 is up and optDirection_1 is down. The shared search state stores the
        // choice as gSearchDir 0 or 1.
        f.control<QRadioButton>(up ? u"optDirection_0"_s : u"optDirection_1"_s)->click();
        QCOMPARE(f.context->search.gSearchDir, up ? 0 : 1);
        f.control<QCheckBox>(u"chkCase"_s)->setChecked(caseSensitive);
        f.txtFind()->setText(what);
        f.click(u"cmdFind"_s);
        // A hit selects exactly the searched length and closes the dialog without a message. A
        // miss leaves the caret untouched, keeps the dialog open and reports the end of the
        // search.
        if (expected >= 0) {
            QCOMPARE(f.selection(), Sel(expected, int(what.size())));
            QVERIFY(!f.dialog()->isVisible());
            QCOMPARE(f.messages(), 0);
        } else {
            QCOMPARE(f.selection(), Sel(caret, 0));
            QVERIFY(f.dialog()->isVisible());
            QCOMPARE(f.lastMessage(), u"Ukončení hledání: \""_s + what + u'"');
        }
    }

    void dialogTakesTheSelectionAndKeys()
    {
        SearchFixture f(u"ab cd ab"_s);
        // F3 and F4 before any search open the dialog, its buttons off while there is nothing to find.
        f.run(Command::ReplaceNext);
        QVERIFY(f.dialog()->isVisible());
        QCOMPARE(f.dialog()->windowTitle(), u"Hledání a nahrazování ..."_s);
        QVERIFY(f.dialog()->isModal());
        QVERIFY(f.txtFind()->text().isEmpty());
        for (const QString &name : {u"cmdFind"_s, u"cmdReplace"_s, u"cmdReplaceAll"_s})
            QVERIFY(!f.control<QPushButton>(name)->isEnabled());
        // Down is the direction preselected on first open.
        QVERIFY(f.control<QRadioButton>(u"optDirection_1"_s)->isChecked());
        QTest::keyClick(f.txtFind(), Qt::Key_Escape);
        QVERIFY(!f.dialog()->isVisible());
        f.run(Command::SearchNext);
        QVERIFY(f.dialog()->isVisible());

        // Typed text enables them; Escape keeps it as the search text for F3.
        QTest::keyClicks(f.txtFind(), u"ab"_s);
        QVERIFY(f.control<QPushButton>(u"cmdReplaceAll"_s)->isEnabled());
        QTest::keyClick(f.txtFind(), Qt::Key_Escape);
        // Escape only closes the dialog and does not search, so the selection is still (0, 0). The
        // next F3 then uses the kept "ab" and selects the one at 0.
        QCOMPARE(f.selection(), Sel(0, 0));
        f.run(Command::SearchNext);
        QCOMPARE(f.selection(), Sel(0, 2));

        // The selection fills the search text; Enter is Find.
        f.text->select(3, 2);
        f.run(Command::Search);
        // The selected (3, 2) span "cd" is copied into the search field when the dialog opens.
        QCOMPARE(f.txtFind()->text(), u"cd"_s);
        f.txtFind()->setText(u"ab"_s);
        QTest::keyClick(f.txtFind(), Qt::Key_Return);
        // Return runs Find from the selected "cd". The next "ab" going down is at 6.
        QCOMPARE(f.selection(), Sel(6, 2));
        QVERIFY(!f.dialog()->isVisible());
        // Nothing selected: the last search text comes back.
        f.text->select(0, 0);
        f.run(Command::Search);
        QCOMPARE(f.txtFind()->text(), u"ab"_s);
        QCOMPARE(f.messages(), 0);
    }

    // The dialog's Replace button only selects the first "a" and leaves the text as it was. Each
    // F4 then replaces the current selection and selects the following match: "a-a-a" becomes
    // "b-a-a" with (2, 1) selected.
    void replaceNextReplacesAndMovesOn()
    {
        SearchFixture f(u"a-a-a"_s);
        f.dialogClick(u"a"_s, u"b"_s, u"cmdReplace"_s);
        QCOMPARE(f.text->text(), u"a-a-a"_s);
        QCOMPARE(f.selection(), Sel(0, 1));
        QVERIFY(!f.dialog()->isVisible());
        f.run(Command::ReplaceNext);
        QCOMPARE(f.text->text(), u"b-a-a"_s);
        QCOMPARE(f.selection(), Sel(2, 1));
        // Nothing selected: nothing goes in, the next one is selected.
        f.text->select(3, 0);
        // With an empty selection at 3, F4 inserts nothing and just selects the "a" at 4. The next
        // F4 replaces that one, and with no further match it shows one end-of-replacement message.
        f.run(Command::ReplaceNext);
        QCOMPARE(f.text->text(), u"b-a-a"_s);
        QCOMPARE(f.selection(), Sel(4, 1));
        f.run(Command::ReplaceNext);
        QCOMPARE(f.text->text(), u"b-a-b"_s);
        QCOMPARE(f.messages(), 1);
        QCOMPARE(f.lastMessage(), u"Ukončení nahrazování: \"a\" za \"b\"   "_s);
        QCOMPARE(f.prompts.asked.last().title, u"Kalvi Text Editor"_s);
    }

    // In "aab", replacing the "a" at 0 with nothing moves the second "a" to index 0. It must be
    // selected as (0, 1), not removed along with the first. The next F4 leaves "b" and reports the
    // end.
    void replaceNextWithNothingLeavesNoNeighbour()
    {
        SearchFixture f(u"aab"_s);
        f.dialogClick(u"a"_s, QString(), u"cmdReplace"_s);
        f.run(Command::ReplaceNext);
        QCOMPARE(f.selection(), Sel(0, 1));
        f.run(Command::ReplaceNext);
        QCOMPARE(f.text->text(), u"b"_s);
        QCOMPARE(f.lastMessage(), u"Ukončení nahrazování: \"a\" za \"\"   "_s);
    }

    // "cat" is blue and "dog" is red bold. After Replace All gives "bird dog bird", each "bird"
    // keeps the format of the "cat" it replaced. A single undo restores both the text and the
    // formats, so all replacements form one undo step.
    void replaceAllKeepsFormatsInOneUndoStep()
    {
        SearchFixture f(u"cat dog cat"_s);
        f.text->select(0, 3);
        f.text->setSelColor(Qt::blue);
        f.text->select(4, 3);
        f.text->setSelColor(Qt::red);
        f.text->setSelBold(true);
        f.text->select(0, 0);
        QTextDocument *document = f.text->document();

        f.dialogClick(u"cat"_s, u"bird"_s, u"cmdReplaceAll"_s);
        QCOMPARE(f.text->text(), u"bird dog bird"_s);
        // Unlike Find, Replace All leaves the dialog open after its completion message.
        QVERIFY(f.dialog()->isVisible());
        QCOMPARE(f.lastMessage(), u"Nahrazování \"cat\" za \"bird\"\nje ukončeno."_s);
        QCOMPARE(f.prompts.asked.last().title, u"Kalvi Text Editor"_s);
        QVERIFY(f.doc->document().isChanged());
        // Each call moves the text box's selection as a side effect, so later checks depend on the
        // selection it leaves.
        const auto formatAt = [&](int start, int length) {
            f.text->select(start, length);
            return std::make_pair(f.text->selColor(), f.text->selBold());
        };
        QCOMPARE(formatAt(0, 4).first, std::optional<QColor>(Qt::blue));
        QCOMPARE(formatAt(5, 3), std::make_pair(std::optional<QColor>(Qt::red), std::optional<bool>(true)));
        QCOMPARE(formatAt(9, 4).second, std::optional<bool>(false));

        document->undo();
        QCOMPARE(f.text->text(), u"cat dog cat"_s);
        QCOMPARE(formatAt(0, 3).first, std::optional<QColor>(Qt::blue));
        QCOMPARE(formatAt(4, 3), std::make_pair(std::optional<QColor>(Qt::red), std::optional<bool>(true)));
    }

    // The dialog's help button looks in the application folder's help/default/ for four candidates
    // in a fixed order: .chm, search.htm, .hlp, .pdf. With none present it lists all four paths in
    // one message and opens nothing.
    void helpOpensWhatExistsOrListsTheFiles()
    {
        SearchFixture f(u"x"_s);
        f.run(Command::Search);
        f.click(u"cmdHelp1"_s);
        const QString folder = QDir(f.context->paths.applicationFolder()).filePath(u"help/default/"_s);
        QCOMPARE(f.lastMessage(), u"Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!\n\n"_s
                                      + u"[ "_s + folder + u"VORNA.chm ]\n[ "_s + folder + u"search.htm ]\n[ "_s + folder
                                      + u"VORNA.hlp ]\n[ "_s + folder + u"VORNA.pdf ]\n\nProsím doinstalujte si tento soubor."_s);
        QVERIFY(f.shell.opened.isEmpty());

        // Once search.htm and the PDF exist, one click opens both through the desktop seam, in
        // candidate order. No second message appears and the dialog stays open.
        QDir().mkpath(folder);
        f.writeFile(u"help/default/search.htm"_s, "<p>");
        f.writeFile(u"help/default/VORNA.pdf"_s, "%PDF");
        f.click(u"cmdHelp1"_s);
        QCOMPARE(f.messages(), 1);
        QCOMPARE(f.shell.opened, (QList<QUrl>{QUrl::fromLocalFile(folder + u"search.htm"_s),
                                              QUrl::fromLocalFile(folder + u"VORNA.pdf"_s)}));
        QVERIFY(f.dialog()->isVisible());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"

// The keyboard: the table of shortcuts -> commands made from the action table
// and the web keys, checked for clashes and against the keys a user is
// promised, and the keys pressed in a real document in both modes.
#include "ActionTable.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "HtmlCatalogue.h"
#include "ModeController.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// Only MainFile and MainHelp count as the main window's own menus; every other menu id is treated
// as a document menu.
bool inMainWindowMenus(MenuId menu)
{
    return menu == MenuId::MainFile || menu == MenuId::MainHelp;
}

// Shortcut -> the menu items that have it, for the main window's own menus or
// for the document menus (never shown together), as the registered commands make them.
QMap<QString, QList<MenuRow>> shortcutTable(const CommandRegistry &commands, bool documentMenus)
{
    QMap<QString, QList<MenuRow>> table;
    // A row is kept only if it has a name and a non-empty shortcut, and its menu lies on the side
    // asked for. One shortcut string may list several sequences, and each is filed under its own
    // portable text, so lookups use the same strings that keyText and the test rows use.
    for (const MenuRow &row : ActionTable::menuItems(commands))
        if (row.name && *row.shortcut && inMainWindowMenus(row.menu) != documentMenus)
            for (const QKeySequence &keys : QKeySequence::listFromString(QLatin1String(row.shortcut), QKeySequence::PortableText))
                table[keys.toString(QKeySequence::PortableText)].append(row);
    return table;
}

// The main menus are searched before the document menus, and the first row with the id wins; an id
// found in neither counts as Enable::Always.
Enable menuRule(MenuId menu)
{
    for (const auto menus : {ActionTable::mainMenus(), ActionTable::documentMenus()})
        for (const MenuBarRow &row : menus)
            if (row.id == menu)
                return row.enable;
    return Enable::Always;
}

// Only Ctrl or Ctrl+Shift combinations are built. For example, shift true with Qt::Key_B gives
// "Ctrl+Shift+B".
QString keyText(bool shift, int key)
{
    return QKeySequence(QKeyCombination(shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier, Qt::Key(key)))
        .toString(QKeySequence::PortableText);
}

} // namespace

// f is a per-test fixture that cleanup drops after every test, so each keysInADocument row starts
// with a fresh window; shell is made once and shared by the table tests.
class TestShortcuts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    // One window whose registered commands the table tests read.
    std::unique_ptr<ShellFixture> shell;
    // Valid only between initTestCase and cleanupTestCase, while shell is set.
    const CommandRegistry &commands() const { return shell->window->commands(); }

private slots:
    void initTestCase() { shell = std::make_unique<ShellFixture>(); }
    void cleanupTestCase() { shell.reset(); }
    void cleanup() { f.reset(); }

    // Every command is registered once, and every item it registers has its
    // place in a menu or a bar, and every place its item.
    void everyCommandRegisteredOnceAndPlaced()
    {
        // Each fault is one message; they are joined one per line so a failure lists all of them.
        const QStringList faults = ActionTable::faults(commands());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void noShortcutTwiceInOneMenuBar()
    {
        // Main and document menus are checked apart, so one key may serve once in each but never
        // twice within one side.
        for (bool documents : {false, true}) {
            const auto table = shortcutTable(commands(), documents);
            for (auto it = table.begin(); it != table.end(); ++it) {
                QStringList names;
                for (const MenuRow &row : it.value())
                    names.append(QLatin1String(row.name));
                QVERIFY2(names.size() == 1, qPrintable(it.key() + QStringLiteral(": ") + names.join(u", ")));
            }
        }
        // Counts each web key's text; a second row rendering to the same text fails on the key it
        // repeats.
        QMap<QString, int> webKeys;
        for (const WebKeyRow &row : HtmlCatalogue::webKeys())
            QVERIFY2(++webKeys[keyText(row.shift, row.key)] == 1, qPrintable(keyText(row.shift, row.key)));
    }

    void documentKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("textModeOnly");
        // The row name is the key text itself, and textOnly defaults to false, so both-mode rows
        // need only two arguments.
        const auto row = [](const char *keys, Command command, bool textOnly = false) {
            QTest::newRow(keys) << QString::fromLatin1(keys) << int(command) << textOnly;
        };
        // Both modes.
        row("Ctrl+A", Command::SelectAll);
        row("Ctrl+C", Command::Copy);
        row("Ctrl+F", Command::Search);
        row("Ctrl+J", Command::SaveAs);
        row("Ctrl+N", Command::New);
        row("Ctrl+O", Command::Open);
        row("Ctrl+P", Command::Print);
        row("Ctrl+S", Command::Save);
        row("Ctrl+V", Command::Paste);
        row("Ctrl+W", Command::Close);
        row("Ctrl+X", Command::Cut);
        row("Ctrl+Y", Command::Redo);
        row("Ctrl+Z", Command::Undo);
        row("F1", Command::Help);
        // Text mode: formatting; in web mode the same keys write HTML.
        row("Ctrl+B", Command::Bold, true);
        row("Ctrl+D", Command::Font, true);
        row("Ctrl+E", Command::AlignCenter, true);
        row("Ctrl+I", Command::Italic, true);
        row("Ctrl+L", Command::AlignLeft, true);
        row("Ctrl+Q", Command::Strike, true);
        row("Ctrl+R", Command::AlignRight, true);
        row("Ctrl+U", Command::Underline, true);
    }

    // Each promised key is the shortcut of the command's item in the document
    // menus; the formatting keys sit in a menu that web mode disables, and the
    // keys of both modes are none of the web keys.
    void documentKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, command);
        QFETCH(bool, textModeOnly);
        // Only the document menus are searched, and exactly one item may carry the key.
        const auto items = shortcutTable(commands(), true).value(keys);
        QCOMPARE(items.size(), 1);
        QCOMPARE(int(items.first().command), command);
        // Rows marked text-mode-only must sit in a menu whose rule is TextMode, and all other rows
        // must not.
        QCOMPARE(menuRule(items.first().menu) == Enable::TextMode, textModeOnly);
        bool webKey = false;
        for (const WebKeyRow &row : HtmlCatalogue::webKeys())
            webKey = webKey || keyText(row.shift, row.key) == keys;
        // A promised key must be a web key exactly when it is text-mode-only. For example, Ctrl+B
        // formats in text mode and is also a web key, while Ctrl+A is not a web key.
        QCOMPARE(webKey, textModeOnly);
    }

    void everyWebKeyIsThere()
    {
        QStringList expected;
        for (const char *key : {"B", "D", "E", "I", "L", "Q", "R", "U"})
            expected.append(QStringLiteral("Ctrl+") + QLatin1String(key));
        // Together with the eight unshifted keys this makes 42 expected keys; "Return" and "Space"
        // must match the names keyText produces.
        for (const char *key : {"Return", "Space", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D",
                                "E", "F", "H", "I", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X"})
            expected.append(QStringLiteral("Ctrl+Shift+") + QLatin1String(key));
        QStringList actual;
        for (const WebKeyRow &row : HtmlCatalogue::webKeys())
            actual.append(keyText(row.shift, row.key));
        // Both lists are sorted, so the catalogue's order does not matter, but a missing, extra or
        // repeated key still fails.
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // A tool tip that names a key names the key of the same command's menu item.
    void toolTipsNameTheMenuKeys()
    {
        // Captures a parenthesised Ctrl+word or F-number, such as "(Ctrl+S)" giving "Ctrl+S".
        // "(Ctrl+Shift+S)" does not match, because \w+ stops at the second "+", so such tool tips
        // are skipped.
        static const QRegularExpression named(QStringLiteral("\\((Ctrl\\+\\w+|F\\d+)\\)"));
        for (const BarId bar : {BarId::Main, BarId::Format, BarId::PanLeft}) {
            for (const ButtonRow &button : ActionTable::buttons(commands(), bar)) {
                // A button with no tool tip gets an empty match, which has no match and is
                // skipped.
                const QRegularExpressionMatch m = button.tooltip ? named.match(QString::fromUtf8(button.tooltip)) : QRegularExpressionMatch();
                if (!m.hasMatch())
                    continue;
                // The help button and the Quit button are checked against the Help and DocExit
                // menu items; every other button is checked against its own command.
                const Command wanted = button.command == Command::HelpButton ? Command::Help
                                       : button.command == Command::Quit     ? Command::DocExit
                                                                             : button.command;
                const auto items = shortcutTable(commands(), true).value(m.captured(1));
                // On failure the message names the button's key.
                QVERIFY2(items.size() == 1 && items.first().command == wanted, button.key);
            }
        }
    }

    void keysInADocument_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        // Eight rows per mode, plus three rows for a single mode. Every effect string must match a
        // branch in keysInADocument, or the row hits QFAIL.
        for (bool web : {false, true}) {
            const char *mode = web ? "web " : "text ";
            QTest::addRow("%sCtrl+N", mode) << web << int(Qt::Key_N) << "new document";
            QTest::addRow("%sCtrl+O", mode) << web << int(Qt::Key_O) << "asks open";
            QTest::addRow("%sCtrl+J", mode) << web << int(Qt::Key_J) << "asks save";
            QTest::addRow("%sCtrl+S", mode) << web << int(Qt::Key_S) << "asks save";
            QTest::addRow("%sCtrl+W", mode) << web << int(Qt::Key_W) << "closed";
            QTest::addRow("%sCtrl+A", mode) << web << int(Qt::Key_A) << "all selected";
            QTest::addRow("%sCtrl+F", mode) << web << int(Qt::Key_F) << "search shown";
            QTest::addRow("%sCtrl+Z", mode) << web << int(Qt::Key_Z) << "undone";
        }
        QTest::addRow("text Ctrl+D") << false << int(Qt::Key_D) << "font asked";
        QTest::addRow("text Ctrl+Q") << false << int(Qt::Key_Q) << "struck";
        QTest::addRow("web Ctrl+Q") << true << int(Qt::Key_Q) << "STRIKE written";
    }

    void keysInADocument()
    {
        QFETCH(bool, web);
        QFETCH(int, key);
        QFETCH(QString, effect);
        // Web rows start the fixture with TypeWorks=1 and text rows with TypeWorks=0.
        f = std::make_unique<ShellFixture>(web ? QByteArray("[Application]\nTypeWorks=1\n") : QByteArray("[Application]\nTypeWorks=0\n"));
        QApplication::setActiveWindow(f->window.get());
        DocWindow *doc = f->window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        QTest::keyClicks(box->view(), "ab");
        f->window->commands().run(Command::Save); // untitled: asks, and is cancelled
        // Clears the prompts from the cancelled save, so the checks below count only the prompts
        // the key itself raises.
        f->prompts.asked.clear();
        // The caret goes after "a", so typing "c" makes "acb"; then "a" is selected. That gives
        // the expected results: "acb" for Ctrl+A, "ab" for Ctrl+Z undoing the "c", and
        // "<STRIKE>a</STRIKE>cb" for web Ctrl+Q.
        box->select(1, 0);
        QTest::keyClicks(box->view(), "c");
        box->select(0, 1);
        if (effect == "closed")
            f->prompts.answers.enqueue(Prompts::Answer::No); // do not save the changes
        QTest::keyClick(box->view(), Qt::Key(key), Qt::ControlModifier);

        if (effect == "new document") {
            QCOMPARE(f->window->documentWindows().size(), 2);
        } else if (effect == "asks open") {
            QCOMPARE(f->prompts.count("open"), 1);
        } else if (effect == "asks save") {
            QCOMPARE(f->prompts.count("save"), 1);
        } else if (effect == "closed") {
            // The close is awaited with retries rather than checked at once.
            QTRY_COMPARE(f->window->documentWindows().size(), 0);
        } else if (effect == "all selected") {
            QCOMPARE(box->selText(), QStringLiteral("acb"));
        } else if (effect == "search shown") {
            QWidget *search = nullptr;
            // Any visible top-level window that holds a child named cmdHelp1 counts as the search
            // window.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->findChild<QWidget *>(QStringLiteral("cmdHelp1")))
                    search = top;
            QVERIFY(search);
        } else if (effect == "undone") {
            QCOMPARE(box->text(), QStringLiteral("ab"));
        } else if (effect == "font asked") {
            QCOMPARE(f->prompts.count("fontWithColor"), 1);
        } else if (effect == "struck") {
            // An optional holding true means the whole selection is struck through.
            QCOMPARE(box->selStrikeThru(), std::optional(true));
        } else if (effect == "STRIKE written") {
            QCOMPARE(box->text(), QStringLiteral("<STRIKE>a</STRIKE>cb"));
        } else {
            QFAIL("unknown effect");
        }
    }
};

// The test class is declared in this .cpp file, so the moc output for its Q_OBJECT must be
// included here.
QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"

// Start-up, shut-down, modes and panels of the main window.
#include "CommandRegistry.h"
#include "DesktopSeams.h"
#include "IniFile.h"
#include "ModeController.h"
#include "DocWindow.h"
#include "Ruler.h"
#include "DocumentController.h"
#include "ShellFixture.h"
#include "StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

// Each slot builds its own ShellFixture, optionally seeded with settings text, so nothing carries
// over between tests.
class TestShell : public QObject
{
    Q_OBJECT

    static bool rule(MainWindow &w, QToolBar *bar, const char *key)
    {
        // This asks the command registry's enabling rule about the toolbar button with that key,
        // not the widget's current enabled state.
        return w.commands().ruleAllows(w.button(bar, QLatin1String(key)));
    }

private slots:
    // With no settings file, every panel is on and the mode is text. The left panel is 2760 wide,
    // and the editor uses Arial CE 10 with blue tags. Nothing is written at start-up; closing the
    // window writes the Application keys.
    void firstRunGivesDefaultsAndShutDownWritesTheApplicationKeys()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        const ShellState &s = f.context->shell;
        QVERIFY(!s.webdoc);
        QVERIFY(s.PanelFormat && s.PanelHTML && s.PanelHTMLAtributte && s.PanelHTMLWysiwyg);
        QCOMPARE(s.panelLeftWidth, 2760.0);
        QCOMPARE(w.cobWebStandard()->currentText(), QStringLiteral("HTML"));
        QVERIFY(w.picStep()->isHidden());
        QVERIFY(w.picLeft()->isHidden());
        QVERIFY(w.picFiles()->isHidden());
        QCOMPARE(f.context->editor.fontName, QStringLiteral("Arial CE"));
        QCOMPARE(f.context->editor.fontSize, 10.0);
        QCOMPARE(f.context->editor.color(ColorCode::HTMLTag), QColor(0, 0, 255));
        QCOMPARE(f.context->editor.color(ColorCode::HTMLValue), QColor(128, 128, 255));
        // The settings file must not exist yet; only shutting down creates it.
        QVERIFY(!QFile::exists(f.path("VORNA.ini")));

        // The font list arrives after start-up; the first "CE" font is chosen.
        QTRY_COMPARE(w.cobFontName()->count(), 3);
        QCOMPARE(w.cobFontName()->currentText(), QStringLiteral("Arial CE"));

        w.close();
        IniFile ini(f.path("VORNA.ini"));
        const QStringList keys{"WindowState", "PanelFormat", "PanelHTML", "PanelHTMLAtributte", "PanelHTMLWysiwyg",
                               "PanelLeft", "FileDirPath", "FilePattern", "WebLang", "StepCode", "TypeWorks"};
        // "<missing>" is returned for an absent key, and no real stored value starts with '<'. So
        // each of the eleven keys must have been written.
        for (const QString &key : keys)
            QVERIFY2(!ini.read("Application", key, "<missing>").startsWith('<'), qPrintable(key));
        // Booleans are stored as "True" or "False", and the width as a whole number, so 2760.0 is
        // written as "2760".
        QCOMPARE(ini.read("Application", "PanelFormat"), QStringLiteral("True"));
        QCOMPARE(ini.read("Application", "PanelLeft"), QStringLiteral("2760"));
        QCOMPARE(ini.read("Application", "FilePattern"), QStringLiteral("*.*"));
        QCOMPARE(ini.read("Application", "TypeWorks"), QStringLiteral("0"));
        QCOMPARE(ini.read("Application", "StepCode"), QStringLiteral("0"));
    }

    // TypeWorks "0" means text. Any other integer, even "-3", means web, and text that is not a
    // number falls back to text. The step panel is visible only when its button is pressed and the
    // mode is web.
    void startupReadsModeAndStepPanel_data()
    {
        QTest::addColumn<QString>("typeWorks");
        QTest::addColumn<QString>("stepCode");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("stepPressed");
        QTest::addColumn<bool>("stepVisible");
        QTest::newRow("text, step up") << "0" << "0" << false << false << false;
        QTest::newRow("web") << "1" << "0" << true << false << false;
        QTest::newRow("any other number is web") << "-3" << "0" << true << false << false;
        QTest::newRow("not a number is text") << "web" << "0" << false << false << false;
        QTest::newRow("step pressed, text mode hides the panel") << "0" << "1" << false << true << false;
        QTest::newRow("step pressed in web mode shows it") << "1" << "1" << true << true << true;
    }
    void startupReadsModeAndStepPanel()
    {
        QFETCH(QString, typeWorks);
        QFETCH(QString, stepCode);
        ShellFixture f(QStringLiteral("[Application]\nTypeWorks=%1\nStepCode=%2\n").arg(typeWorks, stepCode).toUtf8());
        MainWindow &w = *f.window;
        QTEST(f.context->shell.webdoc, "web");
        QTEST(w.button(w.tobMain(), "webdoc")->isChecked(), "web");
        QTEST(w.button(w.tobPanLeft(), "step")->isChecked(), "stepPressed");
        QTEST(w.picStep()->isVisible(), "stepVisible");
    }

    // The leading garbage line is ignored. "[application]" counts as the Application section and,
    // coming first, wins over the later one: PanelHTML stays false and the later WebLang=CSS is
    // not applied. "PanelLeft=wide" keeps the 2760 default, and the 1 MiB value does not break
    // loading.
    void malformedSettingsKeepDesignedValues()
    {
        QByteArray ini = "garbage line\n[application]\npanelformat=maybe\nPanelHTML=0\nPanelLeft=wide\n"
                         "[Application]\nPanelHTML=True\nWebLang=CSS\nLongKey=";
        ini += QByteArray(1 << 20, 'x');
        ini += "\n";
        ShellFixture f(ini);
        const ShellState &s = f.context->shell;
        QVERIFY(!s.PanelFormat);        // not a Boolean: stays false
        QVERIFY(!s.PanelHTML);          // the first section wins
        QVERIFY(s.PanelHTMLAtributte);  // missing: the default
        QCOMPARE(s.panelLeftWidth, 2760.0);
        QCOMPARE(f.window->cobWebStandard()->currentText(), QStringLiteral("HTML"));
    }

    // Starts in web mode with TypeWorks=1, switches to text, then exits through the shell's own
    // File menu. The file still holds TypeWorks=1, so this exit writes no settings, unlike closing
    // the window in the first test.
    void mainWindowExitWritesNothing()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        f.window->modes().modeText();
        f.window->menuItem("mFexit"); // the document's; the shell's own is in mainFile
        // The action is searched for inside mainFile specifically, because the document File menu
        // also has an action named mFexit.
        QAction *exit = nullptr;
        for (QAction *a : f.window->menu("mainFile")->actions())
            if (a->objectName() == "mFexit")
                exit = a;
        QVERIFY(exit && exit->isEnabled());
        exit->trigger();
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Application", "TypeWorks"), QStringLiteral("1"));
    }

    // With no document open, the rules allow only new, open, help, exit and the mode button. Every
    // document command is disabled, and the menu bar shows just the two shell menus.
    void startShowsOnlyTheShellsOwnCommands()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        for (const char *key : {"new", "open", "help", "exit", "webdoc"})
            QVERIFY2(rule(w, w.tobMain(), key), key);
        for (const char *key : {"close", "closeall", "save", "saveas", "cut", "copy", "paste", "search", "searchnext",
                                "replacenext", "printview", "print", "undo", "redo"})
            QVERIFY2(!w.button(w.tobMain(), key)->isEnabled(), key);
        QStringList bar;
        for (QAction *a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"&Soubor", "Nápo&věda"}));
        QVERIFY(!w.showingDocumentMenus());
    }

    void modesShowHideAndEnable()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        f.window->documents().docNew();
        ModeController &modes = w.modes();

        // Web mode shows the format, HTML and attribute bars and switches the document to the
        // plain view without a ruler. The Format menu is disabled while the HTML and Document
        // menus are enabled.
        modes.modeWeb();
        QVERIFY(w.tobFormat()->isVisible() && w.picWeb()->isVisible() && w.tobAtribut()->isVisible());
        QVERIFY(rule(w, w.tobFormat(), "ok") && !rule(w, w.tobFormat(), "ole"));
        for (const char *key : {"edit", "view", "browser", "screenhalf", "step", "colorcode", "recolorcode"})
            QVERIFY2(rule(w, w.tobPanLeft(), key), key);
        // Refresh and back need a page on show; the text is shown.
        QVERIFY(!rule(w, w.tobPanLeft(), "refresh") && !rule(w, w.tobPanLeft(), "back"));
        QVERIFY(w.button(w.tobPanLeft(), "edit")->isChecked());
        QVERIFY(!w.menu("mFormat")->menuAction()->isEnabled());
        QVERIFY(w.menu("mHTML")->menuAction()->isEnabled() && w.menu("mDocument")->menuAction()->isEnabled());
        QVERIFY(w.menuItem("mTweb")->isChecked());
        QVERIFY(!w.commands().ruleAllows(w.menuItem("mTformat")));
        QVERIFY(w.commands().ruleAllows(w.menuItem("mThtml")));
        QVERIFY(!w.activeDocument()->picRuler()->isVisible());
        QCOMPARE(w.activeDocument()->rtbText()->viewKind(), RichTextBox::View::Plain);

        // Text mode reverses all of this: the rich view with a ruler, the HTML panels hidden, and
        // every left-panel web button disabled.
        modes.modeText();
        QVERIFY(w.tobFormat()->isVisible() && !w.picWeb()->isVisible() && !w.tobAtribut()->isVisible());
        QVERIFY(!rule(w, w.tobFormat(), "ok") && rule(w, w.tobFormat(), "ole"));
        for (const char *key : {"edit", "view", "refresh", "back", "browser", "screenhalf", "step", "colorcode", "recolorcode"})
            QVERIFY2(!w.button(w.tobPanLeft(), key)->isEnabled(), key);
        QVERIFY(w.menu("mFormat")->menuAction()->isEnabled() && !w.menu("mHTML")->menuAction()->isEnabled());
        QVERIFY(!w.menuItem("mTweb")->isChecked() && !w.button(w.tobMain(), "webdoc")->isChecked());
        QVERIFY(w.activeDocument()->picRuler()->isVisible());
        QCOMPARE(w.activeDocument()->rtbText()->viewKind(), RichTextBox::View::Rich);

        // The mode button and the menu item switch it too.
        w.button(w.tobMain(), "webdoc")->trigger();
        // Each trigger flips webdoc, so the button and the menu item act as one toggle.
        QVERIFY(f.context->shell.webdoc);
        w.menuItem("mTweb")->trigger();
        QVERIFY(!f.context->shell.webdoc);
    }

    // With StepCode=1 the step panel follows the mode: it is shown in web mode, hidden in text
    // mode, and shown again on return to web.
    void stepPanelFollowsModeAndStepButton()
    {
        ShellFixture f("[Application]\nStepCode=1\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        QVERIFY(w.picStep()->isVisible());
        w.modes().modeText();
        QVERIFY(!w.picStep()->isVisible());
        w.modes().modeWeb();
        QVERIFY(w.picStep()->isVisible());
    }

    // With PanelHTML=False, web mode leaves the HTML panel hidden. Turning it on sets PanelHTML
    // and places it back between the format bar and the attribute bar. The y order shows the slot
    // was kept.
    void hiddenHtmlPanelComesBackInItsSlot()
    {
        ShellFixture f("[Application]\nPanelHTML=False\n");
        MainWindow &w = *f.window;
        w.documents().docNew();
        w.modes().modeWeb();
        QVERIFY(!w.picWeb()->isVisible());
        QVERIFY(!w.menuItem("mThtml")->isChecked());
        w.menuItem("mThtml")->trigger();
        QVERIFY(w.picWeb()->isVisible());
        QVERIFY(f.context->shell.PanelHTML);
        QVERIFY(w.tobMain()->y() < w.tobFormat()->y());
        QVERIFY(w.tobFormat()->y() < w.picWeb()->y());
        QVERIFY(w.picWeb()->y() < w.tobAtribut()->y());
        w.menuItem("mTatributy")->trigger();
        QVERIFY(!w.tobAtribut()->isVisible() && !f.context->shell.PanelHTMLAtributte);
    }

    // The HTML tab strip has eight tabs. showHtmlBar(7) leaves only bar 7, named tobCSS, visible.
    void tabStripShowsOneHtmlBar()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        w.modes().modeWeb();
        QCOMPARE(w.tasWeb()->count(), 8);
        QVERIFY(w.htmlBars().at(0)->isVisible());
        w.showHtmlBar(7);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w.htmlBars().at(i)->isVisible(), i == 7);
        QCOMPARE(w.htmlBars().at(7)->objectName(), QStringLiteral("tobCSS"));
    }

    // The color button opens the left panel on page 1 and checks itself. The exit label hides the
    // panel and unchecks all four page buttons. The plain button toggles the files panel on each
    // trigger.
    void leftPanelPagesAndExitLabel()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        w.button(w.tobPanLeft(), "color")->trigger();
        QVERIFY(w.picLeft()->isVisible());
        QCOMPARE(w.leftPages().at(1)->isVisible(), true);
        QVERIFY(!w.leftPages().at(0)->isVisible());
        QVERIFY(w.button(w.tobPanLeft(), "color")->isChecked());
        QTest::mouseClick(w.lblExit(), Qt::LeftButton);
        QVERIFY(!w.picLeft()->isVisible());
        for (const char *key : {"file", "color", "dictionary", "webstandard"})
            QVERIFY(!w.button(w.tobPanLeft(), key)->isChecked());
        w.button(w.tobPanLeft(), "plain")->trigger();
        QVERIFY(w.picFiles()->isVisible());
        w.button(w.tobPanLeft(), "plain")->trigger();
        QVERIFY(!w.picFiles()->isVisible());
    }

    // Starting at 1200, five Alt+Right presses reach 1800, so each press adds 120. At 1080
    // Alt+Left changes nothing, and at 6195 Alt+Right changes nothing; these are the two bounds.
    void altArrowsResizePanelsWithinBounds()
    {
        ShellFixture f("[Application]\nPanelLeft=1200\n");
        MainWindow &w = *f.window;
        w.showLeftPage(0);
        QWidget *page = w.leftPages().at(0);
        page->setFocus();
        // The window has to be active before the page can take focus. QTRY waits until it does, so
        // the Alt key presses reach the page.
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(page->hasFocus());
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, 1800.0);

        w.setLeftPanelWidth(1080);
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, 1080.0);
        w.setLeftPanelWidth(6195);
        QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, 6195.0);

        // The step panel at the right edge grows with Left.
        w.modes().modeWeb();
        w.picStep()->show();
        w.setStepPanelWidth(2000);
        w.cobWebStandard()->setFocus();
        QTRY_VERIFY(w.cobWebStandard()->hasFocus());
        QTest::keyClick(w.cobWebStandard(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelStepWidth, 2120.0);
        QTest::keyClick(w.cobWebStandard(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelStepWidth, 2000.0);
    }

    // Every toolbar, every widget placed for a toolbar action, and every combo box must carry an
    // accessible name. Separators and actions without a widget are skipped.
    void everyControlHasAnAccessibleName()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        w.documents().docNew();
        for (QToolBar *bar : w.findChildren<QToolBar *>()) {
            QVERIFY2(!bar->accessibleName().isEmpty(), qPrintable(bar->objectName()));
            for (QAction *a : bar->actions()) {
                if (a->isSeparator() || !bar->widgetForAction(a))
                    continue;
                QVERIFY2(!bar->widgetForAction(a)->accessibleName().isEmpty(), qPrintable(a->objectName()));
            }
        }
        for (QComboBox *combo : w.findChildren<QComboBox *>())
            QVERIFY2(!combo->accessibleName().isEmpty(), qPrintable(combo->objectName()));
    }

    void fileDialogsOfferTheModesTypes()
    {
        ShellFixture f;
        const Texts &t = f.context->texts;
        QCOMPARE(t.gFilterText.first().description, QStringLiteral("Rich Text Format (*.rtf)"));
        QCOMPARE(t.gFilterWeb.size(), 22);
        QCOMPARE(t.gFilterLink.at(4).pattern, QStringLiteral("*.htm;*.html"));
        QCOMPARE(t.gFilterImage.first().pattern, QStringLiteral("*.gif;*.jpg;*.png"));
        // qtNameFilters keeps the description as written, commas included, and appends its
        // patterns in parentheses, separated by spaces.
        QCOMPARE(qtNameFilters({t.gFilterLink.at(6)}).first(),
                 QStringLiteral("PHP Soubor (*.php,*.phtml,*.php3) (*.php *.phtml *.php3)"));

        // The fake prompts record the first filter's description as the dialog text. Text mode
        // offers the text filters first, and web mode the web ones.
        f.window->button(f.window->tobMain(), "open")->trigger();
        QCOMPARE(f.prompts.asked.last().text, t.gFilterText.first().description);
        f.window->modes().modeWeb();
        f.window->button(f.window->tobMain(), "open")->trigger();
        QCOMPARE(f.prompts.asked.last().kind, QStringLiteral("open"));
        QCOMPARE(f.prompts.asked.last().text, t.gFilterWeb.first().description);
        QCOMPARE(f.window->documentWindows().size(), 1); // the cancelled opens left one new document
    }

    // The help button shows one message starting with the missing-help text until
    // help/default/index.htm exists. After that it opens that page through the desktop seam, which
    // records the URL.
    void helpOpensThePageOrSaysItIsMissing()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        w.button(w.tobMain(), "help")->trigger();
        QCOMPARE(f.prompts.count("message"), 1);
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.gMsgHelpMissing));
        QDir(f.dir.path()).mkpath("help/default");
        f.writeFile("help/default/index.htm", "<p>x</p>");
        w.button(w.tobMain(), "help")->trigger();
        QCOMPARE(f.shell.opened.size(), 1);
        QVERIFY(f.shell.opened.first().toLocalFile().endsWith("help/default/index.htm"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"

// The program on the desktop: the real font chooser, screen font names, tool
// tips, Qt's own texts in Czech and the locale of dates.
#include "ClockText.h"
#include "DesktopSeams.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FontNames.h"
#include "Language.h"
#include "ModeController.h"
#include "PlainToolTips.h"
#include "RichTextBox.h"
#include "UndoHistory.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTranslator>

namespace {

// The chooser is modal, so tests reach it from a timer by looking for a visible top-level with
// this object name; null means it did not open.
QDialog *openChooser()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fontChooser") && w->isVisible())
            return static_cast<QDialog *>(w);
    return nullptr;
}

// What a tool tip shows as the user reads it.
QString shownToolTip(QWidget *widget)
{
    // A ToolTip help event at (2, 2), with the matching global point, stands in for the mouse
    // resting on the widget; sendEvent delivers it at once, so the tip label exists when the loop
    // below runs.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &help);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The tip appears in a top-level label with this object name, so its text can be read
        // straight from there.
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) {
            const QString text = static_cast<QLabel *>(w)->text();
            QTextDocument shown;
            // Text that Qt judges to be rich is rendered as HTML, so an entity such as "&lt;"
            // would read as "<"; the plain-text result is what the user actually reads.
            Qt::mightBeRichText(text) ? shown.setHtml(text) : shown.setPlainText(text);
            // Hiding the tip keeps a visible label from being picked up by the next call.
            QToolTip::hideText();
            return shown.toPlainText();
        }
    }
    // A readable sentinel makes a missing tip fail the comparison with a clear value.
    return QStringLiteral("<no tip>");
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Enter and Escape act on the whole chooser wherever they are pressed in
    // the font panel; it opens on the font it is given.
    void fontChooserKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        // Three places times two keys gives six rows; Return must accept and Escape must reject
        // from each place.
        for (const char *where : {"family list", "family field", "size field"}) {
            QTest::addRow("Enter in the %s", where) << where << int(Qt::Key_Return) << true;
            QTest::addRow("Escape in the %s", where) << where << int(Qt::Key_Escape) << false;
        }
    }
    void fontChooserKeys()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        QString family;
        // A family that two makers share is listed as "Name [Maker]"; the chooser
        // answers with the family alone, so take one that is listed once.
        for (const QString &name : QFontDatabase::families())
            if (family.isEmpty() && !name.endsWith(u']') && QFontDatabase::styles(name).contains(QStringLiteral("Bold")))
                family = name;
        QVERIFY2(!family.isEmpty(), "no font with a bold face");
        QFont current(family, 14);
        current.setBold(true);

        QtPrompts prompts;
        bool stillOpen = false;
        // fontWithColor blocks in the chooser's own event loop, so the zero timer runs inside that
        // loop, once the dialog is showing.
        QTimer::singleShot(0, this, [&] {
            QDialog *dialog = openChooser();
            QVERIFY(dialog);
            auto *panel = dialog->findChild<QFontDialog *>();
            const auto fields = panel->findChildren<QLineEdit *>();
            // The family list is the panel's first list view; the first line edit is taken as the
            // family field and the third as the size field.
            QWidget *target = where == u"family list" ? static_cast<QWidget *>(panel->findChildren<QListView *>().value(0))
                              : where == u"family field" ? fields.value(0)
                                                          : fields.value(2);
            QVERIFY(target);
            QTest::keyClick(target, Qt::Key(key));
            // A chooser that is still there is a trap: close it for the next row.
            QTimer::singleShot(0, dialog, [&stillOpen, dialog] {
                if (dialog->isVisible()) {
                    stillOpen = true;
                    dialog->reject();
                }
            });
        });
        // This returns only once the chooser closes, and gives no value when it is rejected.
        const std::optional<FontChoice> choice = prompts.fontWithColor(current, Qt::red);
        QVERIFY2(!stillOpen, "the chooser stayed open");
        QCOMPARE(choice.has_value(), accepted);
        if (accepted) {
            QCOMPARE(choice->font.family(), current.family());
            QCOMPARE(choice->font.pointSize(), 14);
            QVERIFY(choice->font.bold());
            QCOMPARE(choice->color, QColor(Qt::red));
        }
    }

    // An offer that would create something answers No to Enter; a plain question keeps Yes first.
    void enterOnAMessageAnswersItsDefault_data()
    {
        QTest::addColumn<Prompts::Buttons>("buttons");
        QTest::addColumn<Prompts::Answer>("answer");
        // With YesNoDefaultNo, Return picks No; with plain YesNo, Return picks Yes.
        QTest::newRow("offer to create") << Prompts::Buttons::YesNoDefaultNo << Prompts::Answer::No;
        QTest::newRow("plain question") << Prompts::Buttons::YesNo << Prompts::Answer::Yes;
    }

    void enterOnAMessageAnswersItsDefault()
    {
        QFETCH(Prompts::Buttons, buttons);
        QFETCH(Prompts::Answer, answer);
        QtPrompts prompts;
        // This runs inside the message box's event loop and presses Return on whichever box is
        // visible.
        QTimer::singleShot(0, this, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompts.message(QStringLiteral("Vytvořit?"), QStringLiteral("Vorna"), buttons, Prompts::Icon::Question),
                 answer);
    }

    void fontFamiliesWithoutMakers_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("plain names") << QStringList{"DejaVu Sans", "Serif"} << QStringList{"DejaVu Sans", "Serif"};
        // A trailing " [Maker]" is dropped and each family is kept once where it first appears, so
        // the later bare "Z003" and the second Courier add nothing.
        QTest::newRow("makers dropped, each family once, in order")
            << QStringList{"Arial", "Z003 [UKWN]", "Z003 [URW]", "Courier [Adobe]", "Courier [IBM]", "Z003"}
            << QStringList{"Arial", "Z003", "Courier"};
        // Only a bracketed suffix after a name counts as a maker; brackets in the middle, or a
        // name made only of brackets, stay as they are.
        QTest::newRow("brackets inside a name stay") << QStringList{"Font [Old] Sans"} << QStringList{"Font [Old] Sans"};
        QTest::newRow("a name that is only brackets stays") << QStringList{"[x]"} << QStringList{"[x]"};
    }
    void fontFamiliesWithoutMakers()
    {
        QFETCH(QStringList, listed);
        QTEST(FontNames::families(listed), "families");
    }

    void screenFontsAreFamilies()
    {
        const QStringList fonts = screenFontFamilies();
        QVERIFY(!fonts.isEmpty());
        // A set as large as the list means no family appears twice.
        QCOMPARE(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
        for (const QString &name : fonts)
            QVERIFY2(!name.endsWith(u']'), qPrintable(name));
    }

    // The nearest installed family, as the font configuration substitutes it
    // (fonts-liberation2 and the DejaVu fonts are installed by the setup).
    void installedFamilies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("monospace");
        QTest::addColumn<QString>("family");
        QTest::newRow("code-page alias of Arial") << "Arial CE" << false << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << false << "Liberation Sans";
        QTest::newRow("code-page alias of Times New Roman") << "Times New Roman CE" << false << "Liberation Serif";
        QTest::newRow("Courier New, any case of the suffix") << "Courier New ce" << false << "Liberation Mono";
        QTest::newRow("an installed family is itself") << "DejaVu Sans Mono" << true << "DejaVu Sans Mono";
        // The fallback families differ between machines, so the expected value is worked out the
        // same way on the machine that runs the test.
        QTest::newRow("a code font that does not exist: a monospace one")
            << "Zaniklé písmo" << true << FontNames::installed(QStringLiteral("monospace"));
        QTest::newRow("a text font that does not exist: the default one")
            << "Zaniklé písmo" << false << FontNames::installed(QStringLiteral("sans-serif"));
    }

    void installedFamilies()
    {
        QFETCH(QString, name);
        QFETCH(bool, monospace);
        QFETCH(QString, family);
        QVERIFY(!family.isEmpty());
        QCOMPARE(FontNames::installed(name, monospace ? FontNames::Fallback::Monospace : FontNames::Fallback::Any), family);
        // A substituted family must also be among the screen's families, or the font box could not
        // show it.
        QVERIFY(screenFontFamilies().contains(family));
    }

    // The stored name stays; the text draws with the installed family, and the
    // formatting bar names that family. A name that does not exist draws with
    // the default family.
    void theTextAndTheFontBoxUseAnInstalledFamily_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("family");
        QTest::newRow("the designed default") << QByteArray() << "Liberation Sans";
        QTest::newRow("a name that does not exist")
            << QByteArray("[Editor]\nFontName=Zaniklé písmo CE\n") << FontNames::installed(QStringLiteral("sans-serif"));
    }

    void theTextAndTheFontBoxUseAnInstalledFamily()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, family);
        ShellFixture f(ini);
        // The real screen list is needed here because the resolved family has to be one that
        // really exists.
        f.context->screenFonts = screenFontFamilies; // the real list: the fixture's names are made up
        // The font box is filled after start-up, so the test polls until it has entries.
        QTRY_VERIFY(f.window->cobFontName()->count() > 0);
        QCOMPARE(f.window->cobFontName()->currentText(), family);
        DocWindow *doc = f.window->documents().docNew();
        // The document keeps the configured font name, while QFontInfo reports the family actually
        // used to draw it.
        QCOMPARE(doc->rtbText()->defaultFont().family(), f.context->editor.fontName);
        QCOMPARE(QFontInfo(doc->rtbText()->view()->font()).family(), family);
        // With the selection cleared, only typing can set the box again, which shows the box
        // follows the text at the cursor.
        f.window->cobFontName()->setCurrentIndex(-1);
        QTest::keyClicks(doc->rtbText()->view(), "Dobry den");
        QCOMPARE(f.window->cobFontName()->currentText(), family);
    }

    // Web mode shows code in the code font, text mode in the text font; the
    // switch is no change to the document.
    void webDocumentsShowTheCodeFont_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("code");
        QTest::newRow("the default") << QByteArray() << "DejaVu Sans Mono";
        QTest::newRow("chosen") << QByteArray("[Editor]\nCodeFontName=Liberation Mono\n") << "Liberation Mono";
        QTest::newRow("one that does not exist")
            << QByteArray("[Editor]\nCodeFontName=Zaniklé písmo\n") << FontNames::installed(QStringLiteral("monospace"));
    }

    void webDocumentsShowTheCodeFont()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, code);
        ShellFixture f("[Application]\nTypeWorks=1\n" + ini);
        const QString page = f.writeFile(QStringLiteral("page.html"), "<P>Ahoj</P>\n");
        QVERIFY(f.window->documents().docOpen(page));
        DocWindow *doc = f.window->activeDocument();
        // QFontInfo gives the family and pitch that were really resolved, not the name that was
        // asked for.
        const auto drawnWith = [doc] { return QFontInfo(doc->rtbText()->view()->font()); };
        QCOMPARE(drawnWith().family(), code);
        QVERIFY(drawnWith().fixedPitch());
        // Leaving web mode must bring back the text font, and returning must bring back the code
        // font.
        f.window->modes().setWebMode(false);
        QCOMPARE(drawnWith().family(), QStringLiteral("Liberation Sans"));
        f.window->modes().setWebMode(true);
        QCOMPARE(drawnWith().family(), code);
        // Changing fonts with the mode is a change of display only: no changed flag, no undo step
        // and the same text.
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!doc->document().history().canUndo());
        QCOMPARE(doc->document().text(), QStringLiteral("<P>Ahoj</P>\n"));
    }

    // Tips are shown as written, also when they read like HTML.
    void toolTipsShowTheirText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        // Each row names the toolbar and the button as "bar/button" object names, which the test
        // splits at the slash.
        QTest::newRow("lt") << "tobAtribut/lt" << "&lt;";
        QTest::newRow("gt") << "tobAtribut/gt" << "&gt;";
        QTest::newRow("ltgt") << "tobAtribut/ltgt" << "&lt;&gt;";
        QTest::newRow("amp") << "tobAtribut/amp" << "&amp;";
        QTest::newRow("plain") << "tobAtribut/left" << "ALIGN=\"left\" (vlevo)";
        QTest::newRow("a tag first") << "tobHTML/html" << "<HTML> Vymezení dokumentu";
    }
    void toolTipsShowTheirText()
    {
        QFETCH(QString, button);
        ShellFixture f("[Application]\nTypeWorks=1\n");
        // The filter is installed on the whole application, so tip events for every widget pass
        // through it.
        PlainToolTips tips;
        qApp->installEventFilter(&tips);
        f.window->documents().docNew();
        f.window->modes().modeWeb();
        const QString bar = button.section(u'/', 0, 0), key = button.section(u'/', 1);
        auto *toolBar = f.window->findChild<QToolBar *>(bar);
        QVERIFY(toolBar);
        QWidget *widget = toolBar->findChild<QWidget *>(key);
        QVERIFY(widget);
        QTEST(shownToolTip(widget), "shown");
    }

    void datesInTheSystemsLanguageOrCzech_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("date");
        // A C system locale falls back to Czech, and German writes dates the same way, day first
        // with a two-digit year; American puts the month first.
        QTest::newRow("C: Czech") << QLocale::c() << "13.12.26";
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << "13.12.26";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "13.12.26";
        QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/13/26";
    }
    void datesInTheSystemsLanguageOrCzech()
    {
        QFETCH(QLocale, system);
        QTEST(ClockText::date(QDate(2026, 12, 13), Language::programLocale(system)), "date");
    }

    // Qt's dialogs and edit menus speak Czech once its texts are loaded.
    void qtsOwnTextsInCzech()
    {
        // Loading from Qt's own translation folder must succeed, or the Czech checks below would
        // fail.
        QVERIFY(Language::installQtTranslations(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QPlainTextEdit editor(QStringLiteral("text"));
        std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
        // The first entry of the standard context menu is Undo; the part after the tab is the
        // shortcut and is cut off before comparing.
        QCOMPARE(menu->actions().value(0)->text().section(u'\t', 0, 0), QStringLiteral("&Zpět"));
        QFontDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vybrat písmo"));
        // A folder with no translations makes the call report failure instead of succeeding
        // silently.
        QVERIFY(!Language::installQtTranslations(*qApp, QStringLiteral("/nonexistent")));
    }
};

// QTEST_MAIN creates a QApplication, which these tests need for widgets, dialogs and tool tips.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

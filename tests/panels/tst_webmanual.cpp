// The web-standards lists: reading the files, painting rows by kind, and what
// a double click writes into the document.
#include "DocWindow.h"
#include "DocumentController.h"
#include "PanelHost.h"
#include "ShellFixture.h"
#include "WebManualPanel.h"
#include "WebStandards.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using WebStandards::Insertion;
using WebStandards::Run;

class TestWebManual : public QObject
{
    Q_OBJECT

    static WebManualPanel *showPage(ShellFixture &f)
    {
        // Showing the page is what creates it; before this, webManual() returns null.
        f.window->showLeftPage(PanelHost::WebStandards);
        return f.window->panels().webManual();
    }

    static void copyFixture(ShellFixture &f, const QString &language)
    {
        // The page reads each language's list from data/stnd under the fixture's folder.
        // WebStandards::fileName gives that relative path, and QFile::copy does not overwrite a
        // file that already exists.
        QDir().mkpath(f.path(QStringLiteral("data/stnd")));
        QVERIFY(QFile::copy(QStringLiteral(VORNA_FIXTURES "/panels/stnd/") + language + QStringLiteral(".txt"),
                            f.path(WebStandards::fileName(language))));
    }

private slots:
    void parsesLinesOfThreeCells()
    {
        // A one-megabyte cell checks that a description is not cut to some length.
        QByteArray longLine(1 << 20, 'x');
        // The first line starts with a UTF-8 byte order mark, which must not end up in the first
        // code. Rows are CRLF-ended: the second has two cells, the third none, and the fourth
        // four.
        const QByteArray bytes = "\xEF\xBB\xBF" "cd\tB\tTu\xC4\x8Dn\xC3\xA9\r\n"
                                 "cb\tBR\r\n"
                                 "\r\n"
                                 "ae\tx\t" + longLine + "\textra\r\n";
        const QList<WebStandards::Item> items = WebStandards::parse(bytes);
        // The blank line counts as a row, but the final CRLF adds none, giving four items.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0].code, QStringLiteral("cd"));
        QCOMPARE(items[0].item, QStringLiteral("B"));
        QCOMPARE(items[0].description, QStringLiteral("Tučné"));
        QCOMPARE(items[1].description, QString()); // a missing cell is empty
        QCOMPARE(items[2].code, QString());        // an empty line is an empty row
        // The fourth cell is dropped instead of being joined onto the description, so the length
        // equals the long cell alone.
        QCOMPARE(items[3].description.size(), longLine.size());

        // Not UTF-8: the Central European code page.
        QCOMPARE(WebStandards::parse("cd\tB\tTu\xE8n\xE9\n").value(0).description, QStringLiteral("Tučné"));
    }

    // Each row gives a language, a code and the expected look: whether there is one at all, the
    // ColorCode as int or -1 for the default black, and whether the row has a grey background.
    void paintsRowsByKindForItsLanguagesOnly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<int>("color"); // -1: black
        QTest::addColumn<bool>("grey");
        QTest::newRow("HTML paired tag") << "HTML" << "cd" << true << int(ColorCode::HTMLTag) << true;
        QTest::newRow("XML attribute") << "XML" << "xe" << true << int(ColorCode::HTMLAttribute) << false;
        QTest::newRow("PHP comment") << "PHP" << "eb" << true << int(ColorCode::Comment) << false;
        QTest::newRow("ASP keyword on grey") << "ASP" << "ad" << true << int(ColorCode::Script) << true;
        QTest::newRow("JavaScript value") << "JAVASCRIPT" << "ae" << true << int(ColorCode::ScriptValue) << false;
        QTest::newRow("CSS selector: grey, black") << "CSS" << "bc" << true << -1 << true;
        QTest::newRow("CSS value on grey") << "CSS" << "bh" << true << int(ColorCode::CSSValue) << true;
        // A code belonging to another language gets no look, just as an unknown code does.
        QTest::newRow("a script code in HTML") << "HTML" << "ad" << false << -1 << false;
        QTest::newRow("a markup code in CSS") << "CSS" << "cd" << false << -1 << false;
        QTest::newRow("unknown code") << "HTML" << "zz" << false << -1 << false;
    }
    void paintsRowsByKindForItsLanguagesOnly()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(bool, painted);
        QFETCH(int, color);
        QFETCH(bool, grey);
        // look returns an optional, and its colour is optional too, so a row can be grey with no
        // colour of its own.
        const auto look = WebStandards::look(language, code);
        QCOMPARE(look.has_value(), painted);
        if (!look)
            return;
        // A missing colour maps to -1 so it can be compared with the data column.
        QCOMPARE(look->color ? int(*look->color) : -1, color);
        QCOMPARE(look->grey, grey);
    }

    // Colour coding off: one text per kind, around the selection S = "sel".
    void writesEachKind_data()
    {
        // Each row gives a code, the cell text, and what is written around or in place of the
        // selection "sel" with colour coding off.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        QTest::newRow("aa") << "aa" << "%" << "<%\n\n%>";
        QTest::newRow("ab") << "ab" << "%=" << "<%=\n\n%>";
        // Line-comment kinds put their marker before the selection and keep the selection.
        QTest::newRow("ac") << "ac" << "'" << "'sel";
        QTest::newRow("ad") << "ad" << "Dim" << "Dim";
        QTest::newRow("ae") << "ae" << "True" << "True";
        QTest::newRow("af") << "af" << "Response" << "Response";
        QTest::newRow("ba") << "ba" << "STYLE" << "<STYLE TYPE=\"text/css\"><!--\nsel\n//--></STYLE>";
        QTest::newRow("bb") << "bb" << "/*" << "/* sel */";
        QTest::newRow("bc") << "bc" << "P" << "P { \nsel\n}";
        // Property kinds write the cell followed by a space and a semicolon, leaving the value to
        // be filled in.
        QTest::newRow("bd") << "bd" << "color:" << "color: ;";
        QTest::newRow("be") << "be" << "bold" << "bold";
        QTest::newRow("bf") << "bf" << "margin:" << "margin: ;";
        QTest::newRow("bg") << "bg" << "auto" << "auto";
        QTest::newRow("bh") << "bh" << "none" << "none";
        QTest::newRow("ca") << "ca" << "<!--" << "<!-- sel-->";
        QTest::newRow("cb") << "cb" << "BR" << "<BR>";
        // Attribute kinds start with a space, so they can follow a tag name directly.
        QTest::newRow("cc") << "cc" << "NOWRAP" << " NOWRAP";
        QTest::newRow("cd") << "cd" << "B" << "<B>sel</B>";
        QTest::newRow("ce") << "ce" << "ALIGN=" << " ALIGN=\"\"";
        QTest::newRow("cf") << "cf" << "center" << "center";
        QTest::newRow("da") << "da" << "SCRIPT"
                            << "<SCRIPT LANGUAGE=\"javascript\" TYPE=\"text/javascript\"><!--\nsel\n//--></SCRIPT>";
        QTest::newRow("db") << "db" << "/*" << "/* sel */";
        QTest::newRow("ea") << "ea" << "<?php" << "<?php\n\n?>";
        QTest::newRow("eb") << "eb" << "//" << "//sel";
        QTest::newRow("ec") << "ec" << "break" << "break;";
        QTest::newRow("ed") << "ed" << "echo" << "echo;";
        QTest::newRow("ef") << "ef" << "else" << "else";
        QTest::newRow("eg") << "eg" << "if ()" << "if () {\n\n}";
        QTest::newRow("eh") << "eh" << "do" << "do {\n\n} while();";
        QTest::newRow("xe") << "xe" << "xmlns" << " xmlns";
        // An unknown code writes nothing.
        QTest::newRow("unknown") << "zz" << "x" << "";
    }
    void writesEachKind()
    {
        QFETCH(QString, code);
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        // The last argument turns colour coding off, and the result must then carry no styling.
        const Insertion plain = WebStandards::insertion(code, cell, QStringLiteral("sel"), false);
        QCOMPARE(plain.text(), expected);
        QVERIFY(!plain.styled);
        // Colour coding writes the same characters, except the extra line
        // break after a line comment.
        const Insertion coloured = WebStandards::insertion(code, cell, QStringLiteral("sel"), true);
        // ac and eb are the two line-comment kinds in the table. With colour coding on they also
        // end the line.
        const bool lineComment = code == QLatin1String("ac") || code == QLatin1String("eb");
        QCOMPARE(coloured.text(), lineComment ? expected + QStringLiteral("\n") : expected);
    }

    void colourCodingWritesPiecesInTheirLooks()
    {
        const Insertion paired = WebStandards::insertion(QStringLiteral("cd"), QStringLiteral("B"), QStringLiteral("x"), true);
        // Each Run holds its text, an optional colour and the grey flag. The runs split where the
        // look changes: the tag name with its '<' is coloured and grey, while the '>' together
        // with the selection stays plain.
        const QList<Run> expected{{QStringLiteral("<B"), ColorCode::HTMLTag, true},
                                  {QStringLiteral(">x"), std::nullopt, false},
                                  {QStringLiteral("</B"), ColorCode::HTMLTag, true},
                                  {QStringLiteral(">"), std::nullopt, false}};
        QCOMPARE(paired.runs, expected);
        const Insertion comment = WebStandards::insertion(QStringLiteral("bb"), QString(), QStringLiteral("x"), true);
        // A block comment is one coloured grey run up to its last '*', and the closing '/' is a
        // plain run. The empty cell does not matter for bb.
        QCOMPARE(comment.runs.first(), (Run{QStringLiteral("/* x *"), ColorCode::Comment, true}));
        QCOMPARE(comment.runs.last(), (Run{QStringLiteral("/"), std::nullopt, false}));
    }

    // The page through the real window: the fixture list, its colours, a
    // double click around the selection as one step of the history.
    void doubleClickWrapsTheSelection()
    {
        ShellFixture f;
        copyFixture(f, QStringLiteral("HTML"));
        QVERIFY(!f.window->panels().webManual()); // nothing is made before it is shown
        WebManualPanel *page = showPage(f);
        QVERIFY(page);
        QTableWidget *grid = page->mfgWebManual();
        // The HTML fixture list has five rows. Column 0 holds the code and is hidden, so only the
        // item and description columns are visible.
        QCOMPARE(grid->rowCount(), 5);
        QVERIFY(grid->isColumnHidden(0));
        QCOMPARE(grid->item(0, 1)->foreground().color(), f.context->editor.color(ColorCode::HTMLTag));
        // Grey rows are painted with the background (224, 224, 224), and the foreground takes the
        // editor's colour for the kind.
        QCOMPARE(grid->item(0, 1)->background().color(), QColor(224, 224, 224));
        QCOMPARE(grid->item(4, 1)->foreground().style(), Qt::NoBrush); // unknown code: left as it is
        grid->setCurrentCell(1, 1);
        // Making a row current shows its description in the text box below the grid.
        QCOMPARE(page->txtDescription()->toPlainText(), QStringLiteral("Zalomení řádku"));

        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("a word here"));
        // The range 2..6 is the word "word".
        doc->rtbText()->select(2, 4);
        // insertCell(row, column) does what a double click does. Row 0 holds the paired tag B, so
        // it wraps the selection.
        page->insertCell(0, 1);
        QCOMPARE(doc->document().text(), QStringLiteral("a <B>word</B> here"));
        // The cursor ends after the closing tag: 2 for "a ", 3 for "<B>", 4 for "word" and 4 for
        // "</B>" make 13.
        QCOMPARE(doc->rtbText()->selStart(), 13);
        // One undo brings back the whole earlier text, so the insertion was a single step of the
        // history.
        doc->rtbText()->document()->undo();
        QCOMPARE(doc->document().text(), QStringLiteral("a word here"));

        // A single tag replaces the selection; the description column writes the description.
        doc->rtbText()->select(2, 4);
        // Row 1 holds BR, a single tag, so it replaces the selected word.
        page->insertCell(1, 1);
        QCOMPARE(doc->document().text(), QStringLiteral("a <BR> here"));
        doc->rtbText()->select(0, 0);
        // Column 2 writes the row's description in place of its item, still as a single tag, at
        // the empty selection at the start.
        page->insertCell(1, 2);
        QVERIFY(doc->document().text().startsWith(QStringLiteral("<Zalomení řádku>")));

        // Enter on the grid does what a double click does.
        doc->rtbText()->setText(QString());
        // The text is emptied first, so the result shows only what Enter on row 1 inserted.
        grid->setCurrentCell(1, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(doc->document().text(), QStringLiteral("<BR>"));
    }

    void colourCodingColoursTheInsertedPieces()
    {
        ShellFixture f;
        copyFixture(f, QStringLiteral("HTML"));
        WebManualPanel *page = showPage(f);
        // Colour coding is switched on after the page is shown, so the setting is read when a cell
        // is inserted.
        f.context->shell.colorcode = true;
        DocWindow *doc = f.window->documents().docNew();
        page->insertCell(2, 1); // ce: " ALIGN=" as an attribute, "\"\"" as a value
        QCOMPARE(doc->document().text(), QStringLiteral(" ALIGN=\"\""));
        // Index 2 lies inside ALIGN, and index 7 is the first quote, which belongs to the value
        // part.
        doc->rtbText()->select(2, 1);
        QCOMPARE(doc->rtbText()->selColor(), f.context->editor.color(ColorCode::HTMLAttribute));
        doc->rtbText()->select(7, 1);
        QCOMPARE(doc->rtbText()->selColor(), f.context->editor.color(ColorCode::HTMLValue));
    }

    // The help button opens the manual of the chosen language, the one the Help
    // menu opens too.
    void helpButtonOpensTheLanguagesManual()
    {
        ShellFixture f;
        copyFixture(f, QStringLiteral("HTML"));
        WebManualPanel *page = showPage(f);
        auto *combo = page->findChild<QComboBox *>(QStringLiteral("cboWebManual"));
        auto *help = page->findChild<QToolButton *>(QStringLiteral("cmdWebHelp"));
        // The combo lists six languages. For each one, the matching manual is copied from the
        // source tree to help/<lower-case name>/index.htm before its help button is pressed.
        QVERIFY(combo && help && combo->count() == 6);
        for (int i = 0; i < combo->count(); ++i) {
            const QString manual = QStringLiteral("help/") + combo->itemText(i).toLower() + QStringLiteral("/index.htm");
            QDir().mkpath(QFileInfo(f.path(manual)).path());
            QVERIFY2(QFile::copy(QStringLiteral(VORNA_SOURCE_DIR "/") + manual, f.path(manual)), qPrintable(manual));
            combo->setCurrentIndex(i);
            help->click();
            // The fixture's shell records every URL it is asked to open, so each click must add
            // exactly one entry: the local manual file.
            QCOMPARE(f.shell.opened.size(), i + 1);
            QCOMPARE(f.shell.opened.last(), QUrl::fromLocalFile(f.path(manual)));
        }
        // No message appears, because each manual was found where the page looked.
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 0);
    }

    void missingListSaysWhichFile()
    {
        ShellFixture f;
        WebManualPanel *page = showPage(f); // opens on HTML, which this folder lacks
        QCOMPARE(page->mfgWebManual()->rowCount(), 0);
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 1);
        // The message names the missing list by its relative path between the moved-file text and
        // the install hint.
        QCOMPARE(f.prompts.asked.last().text, f.context->texts.sMsgFileMoved + QStringLiteral(" [data/stnd/HTML.txt]. \n")
                                                  + f.context->texts.sMsgInstallIt);
        copyFixture(f, QStringLiteral("HTML"));
        // load reports whether the list could be read: true for HTML once copied, false for PHP,
        // which is still missing.
        QVERIFY(page->load(QStringLiteral("HTML")));
        QVERIFY(!page->load(QStringLiteral("PHP")));
        // The failed PHP load leaves the grid empty instead of keeping the HTML rows loaded just
        // before.
        QCOMPARE(page->mfgWebManual()->rowCount(), 0);
    }
};

QTEST_MAIN(TestWebManual)
#include "tst_webmanual.moc"

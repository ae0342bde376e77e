// The tag dialogs in the running main window: from the HTML bars, the HTML
// menu and Ctrl+Shift+M through their fields to the text in the document, and
// one Ctrl+Z back. The form, table, rule, picture and list dialogs' own boxes
// and the class picker are in tst_tagdialogs/FormDialogCases.cpp, run by the
// same program.
#include "BodyDialog.h"
#include "TagDialogFixture.h"
#include "PngHeader.h"
#include "TagLists.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Each row pairs a key on the tobHTML bar with the object name of the dialog that key opens. The
// six rows are unpacked as [key, name] both by the enable checks and by the control-naming test.
const char *const kDialogs[][2] = {
    {"html", "frmHhtml"}, {"base", "frmHbase"}, {"link", "frmHlink"},
    {"meta", "frmHmeta"}, {"body", "frmHbody"}, {"a", "frmHa"},
};

} // namespace

// Helpers such as startWeb, setDocument, openFromBar, open, fill, control, choose, dialog and
// undoOnce, and the members f and box, come from the TagDialogFixture base.
class TestTagDialogs : public TagDialogFixture
{
    Q_OBJECT

private slots:
    // QTest calls cleanup after every test function, so resetting f here means windows, dialogs
    // and files from one test are gone before the next begins.
    void cleanup() { f.reset(); }

    // This test builds its own ShellFixture rather than using f, so its first checks run with no
    // document open at all.
    void entriesOpenTheirDialogsOnlyWithADocument()
    {
        ShellFixture shell("[Application]\nTypeWorks=1\n"_ba);
        MainWindow &w = *shell.window;
        // Looks up a button on the tobHTML bar by its key. For example, "a" gives the button that
        // opens frmHa.
        const auto enabled = [&](const char *key) { return w.web().htmlButton(u"tobHTML"_s, QLatin1String(key))->isEnabled(); };
        // With no document open, all six dialog buttons must be disabled.
        for (const auto &[key, name] : kDialogs)
            QVERIFY2(!enabled(key), key);
        // Buttons on the text bar and the attribute buttons follow the same rule as the dialog
        // buttons.
        QVERIFY(!w.web().htmlButton(u"tobText"_s, u"b"_s)->isEnabled() && !w.web().attributeButton(u"left"_s)->isEnabled());

        // A single new document is enough to enable every entry checked below.
        DocWindow *doc = w.documents().docNew();
        for (const auto &[key, name] : kDialogs)
            QVERIFY2(enabled(key), key);
        // The menu entries for the same six dialogs must be enabled as well.
        for (const char *item : {"mHHhtml", "mHHbase", "mHHlink", "mHHmeta", "mHHbody", "mHAa"})
            QVERIFY2(w.web().htmlMenuItem(QLatin1String(item))->isEnabled(), item);
        // The symbol picker follows the same rule.
        QVERIFY(enabled("char") && w.web().htmlMenuItem(u"mHsymbols"_s)->isEnabled());

        // Opening from the menu must give the same named dialog that the bar opens.
        w.web().htmlMenuItem(u"mHHbody"_s)->trigger();
        QDialog *body = w.findChild<QDialog *>(u"frmHbody"_s);
        // The body dialog must be modal and visible straight away.
        QVERIFY(body && body->isVisible() && body->isModal());
        QCOMPARE(body->windowTitle(), u" BODY"_s);
        // It must be parented to the main window, flagged as a tool window, and offer no maximize
        // button.
        QCOMPARE(body->parentWidget(), &w);
        QVERIFY(body->windowFlags().testFlag(Qt::Tool) && !body->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Cancel only hides the dialog, which is why the next check looks at visibility.
        control<QPushButton>(body, u"cmdCancel"_s)->click();
        QVERIFY(!body->isVisible());

        // Closing the only document must disable the entries again.
        QVERIFY(w.documents().closeDocument(doc));
        // QTRY_VERIFY polls, so the check still passes if the button state is updated on a later
        // event.
        QTRY_VERIFY(!enabled("a"));
    }

    // In the before and after columns, square brackets mark a selection and "|" marks the caret.
    // For example, "a[b]c" has "b" selected. An after value that still contains brackets means the
    // dialog wrote nothing and the selection must survive unchanged.
    void dialogsWriteIntoTheDocument_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // When true, startWeb turns colour coding on, and the row's tag column is then checked for
        // colour and bold.
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("tag"); // with colour coding on: the written tag whose "<" is in the tag colour
        // The selected "obsah" becomes the body content. generatorLines() supplies whatever lines
        // sit between the TITLE and </HEAD>.
        QTest::newRow("HTML around the selection")
            << "tobHTML/html" << QStringList{"txtTitle=Úvod"} << "[obsah]"
            << u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n   <TITLE>Úvod</TITLE>\n"_s
                   + generatorLines() + u"</HEAD>\n<BODY>\nobsah\n</BODY>\n</HTML>|"_s
            << false << "";
        // Picking the first entry of TagLists::doctypes() must change the DOCTYPE line. The sound
        // field adds a looping BGSOUND line inside HEAD.
        QTest::newRow("HTML with another type and a sound")
            << "tobHTML/html"
            << QStringList{u"cboType="_s + TagLists::doctypes().at(0), "txtBgSound=/hudba/a.mid"} << "|"
            << u"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<HTML>\n<HEAD>\n   <TITLE></TITLE>\n"
               "   <BGSOUND LOOP=\"infinite\" SRC=\"/hudba/a.mid\">\n"_s
                   + generatorLines() + u"</HEAD>\n<BODY>\n\n</BODY>\n</HTML>|"_s
            << true << "<!DOCTYPE";
        // The BASE line goes in before the lower-case </head>, which comes back upper-case. The
        // caret moves from the end of the text to just after that end tag, leaving "\nx" behind
        // it.
        QTest::newRow("BASE before a lower-case </head>")
            << "tobHTML/base" << QStringList{"cboHref=http://", "cboUrl=www.w3.org/", "txtTarget=main"} << "<head>\n</head>\nx|"
            << "<head>\n   <BASE HREF=\"http://www.w3.org/\" TARGET=\"main\">\n</HEAD>|\nx" << true << "<BASE ";
        // Given only an address, the LINK dialog must still write REL="stylesheet" and
        // TYPE="text/css".
        QTest::newRow("LINK with its defaults")
            << "tobHTML/link" << QStringList{"cboUrl=styl.css"} << "<HEAD>\n</HEAD>|"
            << "<HEAD>\n   <LINK HREF=\"styl.css\" REL=\"stylesheet\" TYPE=\"text/css\">\n</HEAD>|" << false << "";
        // The document has no HEAD here, so the indented line is written at the caret.
        QTest::newRow("LINK with a medium and another type")
            << "tobHTML/link" << QStringList{"cboUrl=tisk.css", "cboMedia=print", "cboRel=alternate", "cboTarget=_top"} << "|"
            << "   <LINK HREF=\"tisk.css\" MEDIA=\"print\" REL=\"alternate\" TARGET=\"_top\" TYPE=\"text/css\">|" << false << "";
        // The attributes go onto the existing BODY start tag. A new empty line follows that tag,
        // and the caret sits on it.
        QTest::newRow("BODY on the page's start tag")
            << "tobHTML/body" << QStringList{"txtBgcolor=#FFFFFF", "txtVlink=purple", "txtClass=page"} << "<BODY>\nx|"
            << "<BODY BGCOLOR=\"#FFFFFF\" VLINK=\"purple\" CLASS=\"page\">\n|\nx" << true << "<BODY ";
        // A typed double quote in the title is written as &quot;, so it cannot end the attribute
        // value.
        QTest::newRow("A around the selection, a typed quote kept inside the value")
            << "tobHTML/a" << QStringList{"cboUrl=index.htm", "txtTitle=say \"hi\"", "txtStyle=color: red"} << "[Domů]"
            << "<A HREF=\"index.htm\" STYLE=\"color: red\" TITLE=\"say &quot;hi&quot;\">Domů</A>|" << true << "<A ";
        // Without an address the A dialog writes nothing, and the "x" stays selected.
        QTest::newRow("A with nothing to link writes nothing") << "tobHTML/a" << QStringList{"txtTitle=t"} << "[x]" << "[x]" << false << "";
        // A FORM opened with no fields set still gets METHOD="get".
        QTest::newRow("FORM with its defaults") << "tobForm/form" << QStringList{} << "|"
                                                << "<FORM METHOD=\"get\"></FORM>|" << false << "";
        // Opened from the HTML menu, the FORM dialog wraps the selected "x". The cboHref protocol
        // and the cboUrl address join into a single ACTION value.
        QTest::newRow("FORM around the selection, mailed")
            << "mHFfrorm" << QStringList{"cboHref=mailto:", "cboUrl=a@b.cz", "cboMethods=post", "cboAccept=utf-8"}
            << "[x]" << "<FORM ACTION=\"mailto:a@b.cz\" ACCEPT-CHARSET=\"utf-8\" METHOD=\"post\">x</FORM>|" << true << "<FORM";
        // The text-field entry writes at once and replaces the selected "b". The caret lands
        // between the new tag and "c".
        QTest::newRow("INPUT text at once") << "tobForm/text" << QStringList{} << "a[b]c"
                                            << "a<INPUT TYPE=\"text\">|c" << true << "<INPUT";
        // The check box stays ticked after the type switches to text, so CHECKED is still written.
        QTest::newRow("INPUT check box ticked, then a text field")
            << "mHFicheckbox" << QStringList{"chkChecked=1", "txtName=ok", "cboType=text", "txtSize=5"} << "|"
            << "<INPUT CHECKED NAME=\"ok\" SIZE=\"5\" TYPE=\"text\">|" << false << "";
        // The selected "abc" becomes the TEXTAREA content.
        QTest::newRow("TEXTAREA around the selection") << "tobForm/textarea" << QStringList{"txtName=t", "txtRows=3"}
                                                       << "[abc]" << "<TEXTAREA NAME=\"t\" ROWS=\"3\">abc</TEXTAREA>|" << true << "<TEXTAREA";
        // HR is written in front of the selection. The caret then goes to the end of what was
        // selected.
        QTest::newRow("HR in front of the selection, coloured too")
            << "tobHTML/hr" << QStringList{"cboSize=3", "chkNoshade=1"} << "x[abc]"
            << "x<HR NOSHADE SIZE=\"3\">abc|" << true << "<HR";
        // Given only an address, the IMG tag carries SRC alone.
        QTest::newRow("IMG with the preset map") << "tobHTML/img" << QStringList{"cboUrl=a.gif"} << "|"
                                                 << "<IMG SRC=\"a.gif\">|" << false << "";
        // The menu entry mHimf opens the same picture dialog, this time with a USEMAP and ALT.
        QTest::newRow("IMG with a map") << "mHimf" << QStringList{"cboUrl=a.gif", "txtUsemap=#mapa", "txtAlt=x"} << "|"
                                        << "<IMG ALT=\"x\" USEMAP=\"#mapa\" SRC=\"a.gif\">|" << true << "<IMG";
        // An IMG without an address writes nothing, and the "s" stays selected.
        QTest::newRow("IMG without an address writes nothing") << "tobHTML/img" << QStringList{"txtAlt=x"} << "[s]"
                                                               << "[s]" << false << "";
        // The selected "old" is replaced by a table with a bottom caption and one empty cell.
        QTest::newRow("TABLE with an empty box") << "tobTable/table" << QStringList{"txtCaption=Ceník", "cboCalign=bottom"}
                                                 << "[old]"
                                                 << "<TABLE>\n<CAPTION ALIGN=\"bottom\">Ceník</CAPTION>\n<TR>\n   <TD></TD>\n</TR>\n</TABLE>|"
                                                 << false << "";
        // With colour coding on, a blank comes before the line break inside SELECT.
        QTest::newRow("SELECT coloured: a blank before the break") << "tobForm/select" << QStringList{"txtName=m"} << "|"
                                                                   << "<SELECT NAME=\"m\"> \n</SELECT>|" << true << "<SELECT";
        // An empty list still gets one empty LI between blank lines, and the default TYPE "disc".
        QTest::newRow("an empty list") << "tobList/ul" << QStringList{} << "|"
                                       << "<UL TYPE=\"disc\">\n\n   <LI></LI>\n\n</UL>\n|" << true << "<UL";
        // The optType(3)=1 assignment must turn the UL entry into an OL with TYPE "A". The rtbLi
        // text supplies the items as written.
        QTest::newRow("a list of the box's items")
            << "tobList/ul" << QStringList{"optType(3)=1", "rtbLi=   <LI>a</LI>\n", "txtClass=c"} << "|"
            << "<OL TYPE=\"A\" CLASS=\"c\">\n\n   <LI>a</LI>\n</OL>\n|" << false << "";
    }
    // Runs one data row: it fills the dialog, confirms it, checks the text, caret and colour, then
    // checks that two undos restore the original.
    void dialogsWriteIntoTheDocument()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, fields);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, colour);
        QFETCH(QString, tag);
        // Colour coding has to be set before the document is loaded. The variable original records
        // the box contents for the final undo comparison.
        startWeb(colour);
        setDocument(before);
        const QString original = box->text();
        // An entry is either "bar/key" or the name of a menu item. For example, "mHFicheckbox" is
        // a menu item.
        QDialog *d = open(entry);
        QVERIFY(d);
        // A tobHTML entry must open frmH plus its key. For example, "tobHTML/base" must open
        // frmHbase.
        if (entry.startsWith(u"tobHTML/"))
            QCOMPARE(d->objectName(), u"frmH"_s + entry.section(u'/', 1));
        for (const QString &assignment : fields)
            fill(d, assignment);
        // Emits textActivated for the HR dialog's size box, as a pick from its list would, so the
        // dialog's handler for that signal runs before OK.
        if (auto *size = d->findChild<QComboBox *>(u"cboSize"_s); size && d->objectName() == u"frmHhr")
            emit size->textActivated(size->currentText());
        // The list dialog frmBullets confirms with cmdInsert. Every other dialog uses cmdOk.
        click(d, d->objectName() == u"frmBullets" ? "cmdInsert" : "cmdOk");
        QVERIFY(!d->isVisible());

        // This converts the row's after value into plain text plus a caret position. For "a<INPUT
        // TYPE=\"text\">|c", the "|" is at index 20, so caret is 20 and the expected text is
        // "a<INPUT TYPE=\"text\">c".
        QString expected = after;
        const bool untouched = expected.contains(u'[');
        expected.remove(u'[').remove(u']');
        const qsizetype caret = expected.indexOf(u'|');
        expected.remove(u'|');
        QCOMPARE(box->text(), expected);
        // The selection must be exactly the text between the brackets in before. For example,
        // "[x]" gives "x".
        if (untouched) {
            // Nothing written: the selection is still there.
            QCOMPARE(box->selText(), before.section(u'[', 1).section(u']', 0, 0));
            return;
        }
        // After writing, the caret must sit at the "|" with nothing selected.
        QCOMPARE(box->selStart(), int(caret));
        QCOMPARE(box->selLength(), 0);
        if (colour) {
            // The first tag of what was written is in the tag colour, bold.
            QVERIFY(expected.contains(tag));
            // Selects the first character of the row's tag, for example the "<" of "<HR".
            box->select(int(expected.indexOf(tag)), 1);
            QCOMPARE(box->selColor(), std::optional<QColor>(kTagBlue));
            QCOMPARE(box->selBold(), std::optional<bool>(true));
            // Puts the caret back before typing, so the "z" lands at the "|" position.
            box->select(int(caret), 0);
        }
        // The document stays editable after it, in the plain style.
        QTest::keyClicks(box->view(), u"z"_s);
        // The typed "z" must not pick up the bold tag style of the text just written.
        box->select(int(caret), 1);
        QCOMPARE(box->selText(), u"z"_s);
        QCOMPARE(box->selBold(), std::optional<bool>(false));
        // The first undo takes back only the "z".
        undoOnce();
        QCOMPARE(box->text(), expected);
        // One Ctrl+Z takes the whole dialog back.
        undoOnce();
        // The second undo must reach the text from before the dialog opened.
        QCOMPARE(box->text(), original);
    }

    // Completion works from data/links/http.txt, a file of four addresses, one per line.
    void urlFieldCompletesFromTheLinkListAndChoosesFiles()
    {
        startWeb();
        QVERIFY(QDir(f->dir.path()).mkpath(u"data/links"_s));
        f->writeFile(u"data/links/http.txt"_s, "dotazy.htm\ndomu.htm\nindex.htm\nwww.w3.org/TR/html4/\n");
        setDocument(u"<HEAD>\n</HEAD>|"_s);
        QDialog *d = openFromBar("base", "frmHbase");
        QVERIFY(d);
        auto *url = control<QComboBox>(d, u"cboUrl"_s);
        // The address list stays empty until a protocol is chosen.
        QCOMPARE(url->count(), 0); // filled by the protocol only
        choose(control<QComboBox>(d, u"cboHref"_s), u"http://"_s);
        // The four entries match the four lines of the file.
        QCOMPARE(url->count(), 4);
        QCOMPARE(url->currentText(), QString());

        url->setFocus();
        QTest::keyClicks(url, u"do"_s);
        QCOMPARE(url->currentText(), u"dotazy.htm"_s); // the last match in the sorted list
        // The completed part, after the typed "do", is left selected, so further typing replaces
        // it.
        QCOMPARE(url->lineEdit()->selectedText(), u"tazy.htm"_s);
        QTest::keyClicks(url, u"m"_s);
        // Adding "m" narrows "dom" to the single match "domu.htm". Its tail "u.htm" is selected.
        QCOMPARE(url->currentText(), u"domu.htm"_s);
        QCOMPARE(url->lineEdit()->selectedText(), u"u.htm"_s);
        // Backspace takes the completed tail, and the completion runs again.
        QTest::keyClick(url, Qt::Key_Backspace);
        // Backspace removes the selected "u.htm". "dom" then completes back to "domu.htm".
        QCOMPARE(url->currentText(), u"domu.htm"_s);
        QTest::keyClicks(url, u"x"_s);
        // "domx" matches nothing, so it stays exactly as typed.
        QCOMPARE(url->currentText(), u"domx"_s);
        QTest::keyClick(url, Qt::Key_Backspace, Qt::ControlModifier);
        // Ctrl+Backspace clears even the single word "domx".
        QCOMPARE(url->currentText(), QString());
        // An address of several words, completed: Ctrl+Backspace still empties the field.
        QTest::keyClicks(url, u"www.w3.org/TR/h"_s);
        QCOMPARE(url->currentText(), u"www.w3.org/TR/html4/"_s);
        QTest::keyClick(url, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(url->currentText(), QString());
        // Typing straight into the combo's line edit, with a protocol included, gives the same
        // Ctrl+Backspace result.
        QTest::keyClicks(url->lineEdit(), u"http://www.w3.org/"_s);
        QTest::keyClick(url->lineEdit(), Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(url->currentText(), QString());

        // Another protocol changes the list, not the address.
        url->setEditText(u"vlastni/"_s);
        // The ftp protocol has no list file behind it.
        choose(control<QComboBox>(d, u"cboHref"_s), u"ftp://"_s);
        QCOMPARE(url->count(), 1); // no ftp list: one empty item
        // Switching protocol keeps the address already typed.
        QCOMPARE(url->currentText(), u"vlastni/"_s);

        // The chooser: cancelled changes nothing; a file puts its path in, with the web-page filter.
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        // No file name was queued, so the chooser counts as cancelled and the address is kept.
        QCOMPARE(url->currentText(), u"vlastni/"_s);
        // The chooser must be an open dialog whose filter text is the first entry of gFilterLink.
        QCOMPARE(f->prompts.asked.last().kind, u"open"_s);
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.gFilterLink.first().description);
        // The queued name answers the next chooser. Its space is taken over unchanged.
        f->prompts.fileNames.enqueue(f->path(u"web/a b.htm"_s));
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        QCOMPARE(url->currentText(), f->path(u"web/a b.htm"_s));

        // Enter is OK.
        choose(control<QComboBox>(d, u"cboHref"_s), QString());
        // With the protocol emptied, Return in the address field acts as OK. HREF then holds only
        // the chosen path.
        url->setFocus();
        QTest::keyClick(url, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(box->text(), u"<HEAD>\n   <BASE HREF=\""_s + f->path(u"web/a b.htm"_s) + u"\">\n</HEAD>"_s);
    }

    void aLongLinkListLoadsAndCompletes()
    {
        startWeb();
        QVERIFY(QDir(f->dir.path()).mkpath(u"data/links"_s));
        QByteArray lines;
        for (int i = 9999; i >= 0; --i)
            lines += "www.stranka" + QByteArray::number(i).rightJustified(5, '0') + ".cz/\r\n";
        f->writeFile(u"data/links/http.txt"_s, lines);
        QDialog *d = openFromBar("a", "frmHa");
        QVERIFY(d);
        choose(control<QComboBox>(d, u"cboHref"_s), u"http://"_s);
        auto *url = control<QComboBox>(d, u"cboUrl"_s);
        // Every line is loaded, and no carriage return may remain in the items.
        QCOMPARE(url->count(), 10000);
        // The file begins with 09999, yet item 0 is 00000, so the list is held sorted.
        QCOMPARE(url->itemText(0), u"www.stranka00000.cz/"_s);
        url->setFocus();
        QTest::keyClicks(url, u"www.stranka0123"_s);
        QCOMPARE(url->currentText(), u"www.stranka01239.cz/"_s);
    }

    // Values longer than a line edit takes by default arrive whole.
    void longValuesArriveWhole()
    {
        startWeb();
        setDocument(u"[x]"_s);
        QDialog *d = openFromBar("a", "frmHa");
        QVERIFY(d);
        const QString title(100000, u't');
        const QString address = u"#"_s + QString(40000, u'a');
        control<QLineEdit>(d, u"txtTitle"_s)->setText(title);
        control<QComboBox>(d, u"cboUrl"_s)->setEditText(address);
        QTest::keyClicks(control<QLineEdit>(d, u"txtClass"_s), QString(3, u'c'));
        control<QLineEdit>(d, u"txtClass"_s)->insert(QString(40000, u'c'));
        control<QPushButton>(d, u"cmdOk"_s)->click();
        QCOMPARE(box->text(), u"<A HREF=\""_s + address + u"\" CLASS=\""_s + QString(40003, u'c') + u"\" TITLE=\""_s + title
                                  + u"\">x</A>"_s);
    }

    // The target combo and the target line edit each clear the other when changed.
    void targetPairExcludesItself()
    {
        startWeb();
        QDialog *d = openFromBar("a", "frmHa");
        QVERIFY(d);
        auto *combo = control<QComboBox>(d, u"cboTarget"_s);
        auto *own = control<QLineEdit>(d, u"txtTarget"_s);
        QTest::keyClicks(own, u"main"_s);
        choose(combo, u"_blank"_s);
        // Picking "_blank" empties the own-target field.
        QCOMPARE(own->text(), QString());
        QTest::keyClicks(own, u"x"_s);
        // Typing in the own-target field empties the combo.
        QCOMPARE(combo->currentText(), QString());
        combo->setFocus();
        // Text typed into the combo also clears the own field. "_s" stays as typed rather than
        // being completed.
        QTest::keyClicks(combo, u"_s"_s);
        QCOMPARE(own->text(), QString());
        QCOMPARE(combo->currentText(), u"_s"_s);
    }

    // The A dialog keeps its field values across Escape, and reopening it returns the same object.
    void keptDialogsRememberTheirFieldsAndMetaOpensFresh()
    {
        startWeb();
        QDialog *a = openFromBar("a", "frmHa");
        QVERIFY(a);
        control<QLineEdit>(a, u"txtName"_s)->setText(u"kotva"_s);
        QTest::keyClick(a, Qt::Key_Escape);
        QVERIFY(!a->isVisible());
        // Opening again gives back the hidden dialog itself, not a new one.
        QCOMPARE(openFromBar("a", "frmHa"), a);
        QCOMPARE(control<QLineEdit>(a, u"txtName"_s)->text(), u"kotva"_s);
        control<QPushButton>(a, u"cmdCancel"_s)->click();

        QDialog *link = openFromBar("link", "frmHlink");
        QVERIFY(link);
        // The LINK dialog's defaults are a stylesheet of type text/css in a list of 131 types. The
        // media box is empty and cannot be edited.
        QCOMPARE(control<QComboBox>(link, u"cboRel"_s)->currentText(), u"stylesheet"_s);
        QCOMPARE(control<QComboBox>(link, u"cboType"_s)->currentText(), u"text/css"_s);
        QCOMPARE(control<QComboBox>(link, u"cboType"_s)->count(), 131);
        QCOMPARE(control<QComboBox>(link, u"cboMedia"_s)->currentText(), QString());
        QVERIFY(!control<QComboBox>(link, u"cboMedia"_s)->isEditable());
        control<QPushButton>(link, u"cmdCancel"_s)->click();

        QDialog *meta = openFromBar("meta", "frmHmeta");
        QVERIFY(meta);
        control<QTextEdit>(meta, u"rtbMeta"_s)->setPlainText(u"x"_s);
        control<QPushButton>(meta, u"cmdCancel"_s)->click();
        // After Cancel the meta dialog must stop existing, not merely hide. QTRY_VERIFY allows for
        // deletion on a later event.
        QTRY_VERIFY(!dialog("frmHmeta"));
        meta = openFromBar("meta", "frmHmeta");
        QVERIFY(meta);
        // A new meta dialog starts with an empty lines box.
        QCOMPARE(control<QTextEdit>(meta, u"rtbMeta"_s)->toPlainText(), QString());
    }

    void metaCollectsLinesAndWritesThemBeforeTheHeadEnd()
    {
        startWeb(true);
        setDocument(u"<HTML><HEAD>\n</HEAD>\n<BODY>|</BODY>"_s);
        // Ctrl+Shift+M in the document opens the meta dialog.
        QTest::keyClick(box->view(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog *d = dialog("frmHmeta");
        QVERIFY(d && d->isVisible());
        auto *http = control<QComboBox>(d, u"cboHttp"_s);
        auto *name = control<QComboBox>(d, u"cboName"_s);
        // The content field is the line edit inside cboContent.
        auto *content = control<QLineEdit>(control<QWidget>(d, u"cboContent"_s), QString());
        // The dialog's only list widget holds the value choices for the selected name.
        auto *list = control<QListWidget>(d, QString());
        auto *add = control<QPushButton>(d, u"cmdAdd"_s);
        auto *meta = control<QTextEdit>(d, u"rtbMeta"_s);
        // The lines box uses the editor's configured font.
        QCOMPARE(meta->document()->defaultFont().family(), f->context->editor.fontName);

        name->setEditText(u"Robots"_s);
        // Choosing an HTTP-EQUIV name clears the NAME combo and fills in the content "cs". The
        // value list then holds 21 entries.
        choose(http, u"Content-Language"_s);
        QCOMPARE(name->currentText(), QString());
        QCOMPARE(content->text(), u"cs"_s);
        QCOMPARE(list->count(), 21);
        // Add appends a META line for the current HTTP-EQUIV and content.
        add->click();
        // Choosing Author clears the HTTP combo. The list then offers alternatives such as "Eva"
        // and "no name".
        choose(name, u"Author"_s);
        QCOMPARE(http->currentText(), QString());
        QCOMPARE(content->text(), u"Jan Novák"_s);
        QCOMPARE(list->item(1)->text(), u"Eva"_s);
        QCOMPARE(list->item(4)->text(), u"no name"_s);
        // Picking a list row copies its text into the content field.
        list->setCurrentRow(1);
        QCOMPARE(content->text(), u"Eva"_s);
        // Typing into a combo leaves the other one and the content alone.
        QTest::keyClicks(http, u"Refresh"_s);
        QCOMPARE(name->currentText(), u"Author"_s);
        QCOMPARE(content->text(), u"Eva"_s);
        // The HTTP combo is emptied first, so the second line is written as NAME="Author".
        http->setEditText(QString());
        add->click();
        QCOMPARE(meta->toPlainText(), u"   <META HTTP-EQUIV=\"Content-Language\" CONTENT=\"cs\">\n"
                                      "   <META NAME=\"Author\" CONTENT=\"Eva\">\n"_s);
        // The box shows the lines coloured, as the document will.
        QTextCursor inBox(meta->document());
        // Position 4 follows the "<" of the first line's three-space indent. charFormat reports
        // the format of the character before the cursor, so it is that "<".
        inBox.setPosition(4);
        QCOMPARE(inBox.charFormat().foreground().color(), kTagBlue);

        // OK inserts both lines just before </HEAD>.
        control<QPushButton>(d, u"cmdOk"_s)->click();
        const QString written = u"<HTML><HEAD>\n   <META HTTP-EQUIV=\"Content-Language\" CONTENT=\"cs\">\n"
                                "   <META NAME=\"Author\" CONTENT=\"Eva\">\n</HEAD>\n<BODY></BODY>"_s;
        QCOMPARE(box->text(), written);
        box->select(15, 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(kTagBlue));
        QCOMPARE(box->selBold(), std::optional<bool>(true));
        // end + 6 is the ">" of the existing </HEAD>, which must stay black. Only the inserted
        // lines are coloured.
        const int end = int(written.indexOf(u"</HEAD>"_s));
        box->select(end + 6, 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(Qt::black));
        // After OK the meta dialog is deleted, just as after Cancel.
        QTRY_VERIFY(!dialog("frmHmeta"));
        // One undo takes back both inserted lines.
        undoOnce();
        QCOMPARE(box->text(), u"<HTML><HEAD>\n</HEAD>\n<BODY></BODY>"_s);

        // OK with an empty box writes nothing.
        QDialog *again = openFromBar("meta", "frmHmeta");
        QVERIFY(again);
        control<QPushButton>(again, u"cmdOk"_s)->click();
        // OK with no lines leaves the document unchanged.
        QCOMPARE(box->text(), u"<HTML><HEAD>\n</HEAD>\n<BODY></BODY>"_s);
    }

    // The body dialog's preview must follow the chosen background picture and colours.
    void bodyPreviewsPictureAndColours()
    {
        startWeb();
        QDialog *d = openFromBar("body", "frmHbody");
        QVERIFY(d);
        auto *preview = d->findChild<BodyPreview *>(u"picBody"_s);
        QVERIFY(preview);
        auto *url = control<QComboBox>(d, u"cboUrl"_s);
        auto *bgcolor = control<QLineEdit>(d, u"txtBgcolor"_s);
        // cboBackground offers exactly two entries.
        QCOMPARE(control<QComboBox>(d, u"cboBackground"_s)->count(), 2);

        // An 8×8 green tile is saved for the chooser to return.
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(Qt::green);
        QVERIFY(tile.save(f->path(u"tile.png"_s)));
        // A background colour is set first, so the test can see the picture clear it.
        bgcolor->setText(u"#123456"_s);
        f->prompts.fileNames.enqueue(f->path(u"tile.png"_s));
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        // The picture chooser uses its own image filter text.
        QCOMPARE(f->prompts.asked.last().text, u"Internetové obrázky (*.gif, *.jpg, *.png)"_s);
        QCOMPARE(url->currentText(), f->path(u"tile.png"_s));
        QCOMPARE(bgcolor->text(), QString());
        // The pixel 3 from the preview's bottom-right corner is green even though the tile is only
        // 8×8, so the tile covers the whole preview.
        QCOMPARE(preview->tile().size(), QSize(8, 8));
        QCOMPARE(preview->grab().toImage().pixelColor(preview->width() - 3, preview->height() - 3), QColor(Qt::green));

        // A colour instead: the address goes, and so do the tiles.
        f->prompts.colors.enqueue(QColor(255, 0, 0));
        // A colour from the colour prompt is written as upper-case hex.
        control<QPushButton>(d, u"cmdBgColor"_s)->click();
        QCOMPARE(bgcolor->text(), u"#FF0000"_s);
        QCOMPARE(url->currentText(), QString());
        QVERIFY(preview->tile().isNull());
        QCOMPARE(preview->background(), QColor(255, 0, 0));
        f->prompts.colors.enqueue(QColor(0, 128, 0));
        // The link colour must also reach the preview's link label palette.
        control<QPushButton>(d, u"cmdLink"_s)->click();
        QCOMPARE(control<QLineEdit>(d, u"txtLink"_s)->text(), u"#008000"_s);
        QCOMPARE(preview->lblLink()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // A cancelled colour dialog changes nothing.
        control<QPushButton>(d, u"cmdText"_s)->click();
        QCOMPARE(control<QLineEdit>(d, u"txtText"_s)->text(), QString());

        // Not a picture: the message, and the address is still taken.
        f->writeFile(u"fake.gif"_s, "GIF? no");
        f->prompts.fileNames.enqueue(f->path(u"fake.gif"_s));
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.gMsgNoBackground);
        QCOMPARE(f->prompts.asked.last().title, u"Kalvi Text Editor"_s);
        QCOMPARE(url->currentText(), f->path(u"fake.gif"_s));
        QVERIFY(preview->tile().isNull());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // A picture larger than Qt decodes at once (its limit lowered here) is
        // still a picture: its top left corner fills the preview.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(4);
        const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
        QImage wide(2400, 1000, QImage::Format_RGB32);
        wide.fill(Qt::yellow);
        QVERIFY(wide.save(f->path(u"wide.png"_s)));
        f->prompts.fileNames.enqueue(f->path(u"wide.png"_s));
        const qsizetype asked = f->prompts.asked.size();
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        // Only the file chooser was asked, so no error message followed.
        QCOMPARE(f->prompts.asked.size(), asked + 1); // the file chooser, no message
        // The tile is the picture's corner, cut to the preview's size.
        QCOMPARE(preview->tile().size(), preview->size());
        QCOMPARE(preview->grab().toImage().pixelColor(preview->width() - 3, preview->height() - 3), QColor(Qt::yellow));
        // One too large to decode at all is not called an unknown format; the address stays.
        f->writeFile(u"huge.png"_s, pngHeader(QSize(60000, 40000)));
        f->prompts.fileNames.enqueue(f->path(u"huge.png"_s));
        control<QPushButton>(d, u"cmdUrl"_s)->click();
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.msgPictureTooLarge.arg(60000).arg(40000) + u"\n"_s
                                                   + QDir::toNativeSeparators(f->path(u"huge.png"_s)));
        QCOMPARE(url->currentText(), f->path(u"huge.png"_s));
        QVERIFY(preview->tile().isNull());
    }

    // Every named control must exist in each of the six dialogs. The buttons must carry their
    // texts, and each input must have an accessible name.
    void everyControlIsNamedAndHelpOpensTheElementsPage()
    {
        startWeb();
        const QHash<QString, QStringList> names{
            {u"frmHhtml"_s, {"cboType", "txtTitle", "txtBgSound", "cmdBgSound", "cmdHelp1", "cmdHelp2", "cmdHelp3"}},
            {u"frmHbase"_s, {"cboHref", "cboUrl", "cmdUrl", "cboTarget", "txtTarget", "cmdHelp1"}},
            {u"frmHlink"_s, {"cboHref", "cboUrl", "cmdUrl", "cboRel", "cboMedia", "cboType", "cboTarget", "txtTarget"}},
            {u"frmHmeta"_s, {"cboHttp", "cboName", "cboContent", "cmdAdd", "rtbMeta", "cmdHelp1"}},
            {u"frmHbody"_s, {"cboBackground", "cboUrl", "cmdUrl", "txtBgcolor", "cmdBgColor", "txtText", "cmdText", "txtAlink",
                             "cmdAlink", "txtLink", "cmdLink", "txtVlink", "cmdVlink", "txtClass", "cmdClass", "txtStyle",
                             "cmdStyle", "picBody", "lblAlink", "lblLink", "lblVlink", "lblText"}},
            {u"frmHa"_s, {"cboHref", "cboUrl", "cmdUrl", "txtName", "cboTarget", "txtTarget", "txtTitle", "txtClass",
                          "cmdClass", "txtStyle", "cmdStyle", "cmdHelp1"}},
        };
        for (const auto &[key, name] : kDialogs) {
            QDialog *d = openFromBar(key, name);
            QVERIFY2(d, name);
            for (const QString &control : names.value(QLatin1String(name)))
                QVERIFY2(d->findChild<QWidget *>(control), qPrintable(QLatin1String(name) + u' ' + control));
            auto *ok = control<QPushButton>(d, u"cmdOk"_s);
            QVERIFY(ok->isDefault() && ok->text() == u"&Použit"_s);
            QCOMPARE(control<QPushButton>(d, u"cmdCancel"_s)->text(), u"&Zrušit"_s);
            for (QWidget *w : d->findChildren<QWidget *>()) {
                // A line edit inside a combo box is the combo's own editor, so only the combo
                // itself needs a name.
                const bool input = qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w)
                                   || qobject_cast<QTextEdit *>(w) || qobject_cast<QListWidget *>(w)
                                   || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
                if (input)
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(QLatin1String(name) + u' ' + w->objectName()));
            }
            // The class picker and the style editor are both there.
            if (auto *cmdClass = d->findChild<QPushButton *>(u"cmdClass"_s))
                QVERIFY(cmdClass->isEnabled() && control<QPushButton>(d, u"cmdStyle"_s)->isEnabled());
            // Cancelling here avoids leaving one dialog open when the next is opened.
            control<QPushButton>(d, u"cmdCancel"_s)->click();
        }
        QDialog *base = openFromBar("base", "frmHbase");
        // The base dialog's first label carries the attribute name as its tooltip.
        QCOMPARE(base->findChild<QLabel *>()->toolTip(), u"HREF="_s);
        QCOMPARE(control<QComboBox>(base, u"cboUrl"_s)->accessibleName(), u"Základní URL adresa:"_s);
        QCOMPARE(control<QComboBox>(base, u"cboHref"_s)->accessibleName(), u"Protokol"_s);

        // While help/html/ holds no help file, the message lists the four files tried: HTML.chm,
        // the element's base.htm, HTML.hlp and HTML.pdf.
        const QString folder = QDir(f->dir.path()).filePath(u"help/html/"_s);
        control<QPushButton>(base, u"cmdHelp1"_s)->click();
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.gMsgHelpMissing + u"\n\n[ "_s + folder + u"HTML.chm ]\n[ "_s
                                                   + folder + u"base.htm ]\n[ "_s + folder + u"HTML.hlp ]\n[ "_s + folder
                                                   + u"HTML.pdf ]\n\n"_s + f->context->texts.gMsgHelpInstall);
        QVERIFY(QDir().mkpath(folder));
        // Once base.htm exists, the help button hands it to the desktop shell, and the dialog
        // stays open.
        f->writeFile(u"help/html/base.htm"_s, "<p>");
        control<QPushButton>(base, u"cmdHelp1"_s)->click();
        QCOMPARE(f->shell.opened, QList<QUrl>{QUrl::fromLocalFile(folder + u"base.htm"_s)});
        QVERIFY(base->isVisible());
    }
};

// The program runs both classes, one after the other.
int runFormDialogCases(int argc, char *argv[]);

// Runs both test classes in one program.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Makes Qt assume 96 DPI rather than the screen's own resolution.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestTagDialogs tags;
    // qExec returns the number of failed tests. The sum is zero only when both classes pass
    // completely.
    const int failedTags = QTest::qExec(&tags, argc, argv);
    const int failedForms = runFormDialogCases(argc, argv);
    return failedTags + failedForms;
}

#include "tst_tagdialogs.moc"

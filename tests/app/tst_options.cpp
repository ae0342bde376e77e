// The options dialog on a real main window: what each tab reads, writes and
// leaves alone, and what the rest of the program takes from it at once.
#include "AboutDialog.h"
#include "CodePage.h"
#include "LinkLists.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FrameFields.h"
#include "TagDialogs.h"
#include "WebCommands.h"
#include "ModeController.h"
#include "OptionsDialog.h"
#include "RichTextBox.h"
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Each test builds its own ShellFixture, either through open() or by setting f directly and then
// calling reopen(), and works on one OptionsDialog parented to that fixture's main window;
// cleanup() drops both after every test.
class TestOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    // Owned here although its Qt parent is the fixture's window, so it must be deleted before the
    // window is; cleanup() keeps that order.
    std::unique_ptr<OptionsDialog> dialog;

    // Starts a test: a fresh fixture whose ini holds the given text (empty by default), then a
    // dialog shown on it.
    void open(const QByteArray &ini = QByteArray())
    {
        f = std::make_unique<ShellFixture>(ini);
        reopen();
    }
    void reopen()
    {
        // The earlier dialog goes first, so the new one reads its fields only from what the ini
        // and editor settings hold now; unsaved edits of the old dialog are lost, which the colour
        // and checkbox tests rely on.
        dialog.reset();
        AppContext &c = *f->context;
        // The dialog works on the same ini, editor settings and prompts as the main window, so a
        // save is seen at once by the next docNew() and every question lands in f->prompts.
        dialog = std::make_unique<OptionsDialog>(UserServices{c.texts, c.prompts, c.paths, c.desktop}, c.ini, c.editor,
                                                 c.screenFonts, f->window.get());
        // Shown, not exec'd, so the test keeps control and drives the controls directly.
        dialog->show();
    }
    // Finds a control by object name anywhere below the dialog; a missing name ends the whole run
    // through qFatal instead of handing a null pointer to the test.
    template<typename T = QWidget> T *child(const char *name) const
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void click(const char *name) const { child<QAbstractButton>(name)->click(); }
    QString ini(const char *section, const char *key) const
    {
        return f->context->ini.read(QLatin1String(section), QLatin1String(key), QStringLiteral("<none>"));
    }
    // Text colour of the sample label for a colour key, e.g. "HTMLTag" looks up
    // "lblSampleHTMLTag".
    QColor sampleColor(const char *key) const
    {
        return child<QLabel>(("lblSample" + QByteArray(key)).constData())->palette().color(QPalette::WindowText);
    }
    // Creates data/links under the fixture folder before writing the list file into it.
    void writeList(const char *name, const QByteArray &bytes)
    {
        QDir(f->dir.path()).mkpath(QStringLiteral("data/links"));
        f->writeFile(QStringLiteral("data/links/") + QLatin1String(name), bytes);
    }

private slots:
    // Runs after every test function; the dialog goes before the fixture because the window would
    // otherwise delete it as its child and the unique_ptr would delete it a second time.
    void cleanup()
    {
        dialog.reset();
        f.reset();
    }

    void emptyFieldsKeepTheStoredValueAndOriginalBringsItBack()
    {
        const QByteArray longName(1000, 'x');
        open("[MyAddress]\nCity=Brno\nFirm=Stará\n[User]\nName1=" + longName + "\n");
        QCOMPARE(child<QLineEdit>("txtCity")->text(), QStringLiteral("Brno"));
        QCOMPARE(child<QLineEdit>("txtAuthor")->text(), QString(255, u'x')); // read as 255
        QCOMPARE(child<QLineEdit>("txtAuthor2")->text(), QStringLiteral("no name"));
        QCOMPARE(child<QLineEdit>("txtCopyright")->text(), QStringLiteral("©"));
        // No link list exists in this fixture, so opening already asked one question; later checks
        // count only messages beyond it.
        const int asked = f->prompts.count("message"); // the missing link list

        child<QLineEdit>("txtCity")->clear();
        child<QLineEdit>("txtFirm")->setText(QStringLiteral("Nová firma"));
        // The address tab's save: the cleared City leaves the stored Brno, the changed Firm is
        // written, and ZipCode, never stored and left empty, stays absent.
        click("cmbDataOK");
        QCOMPARE(ini("MyAddress", "City"), QStringLiteral("Brno"));
        QCOMPARE(ini("MyAddress", "Firm"), QStringLiteral("Nová firma"));
        QCOMPARE(ini("MyAddress", "ZipCode"), QStringLiteral("<none>")); // empty: never written
        // Reloading the tab from the ini brings the stored City back into the cleared field.
        click("cmbDataUpdate");
        QCOMPARE(child<QLineEdit>("txtCity")->text(), QStringLiteral("Brno"));

        child<QLineEdit>("txtAuthor3")->setText(QStringLiteral("Jana Nováková"));
        child<QLineEdit>("txtCopyright")->clear();
        click("cmbAuhorOK");
        QCOMPARE(ini("User", "Name3"), QStringLiteral("Jana Nováková"));
        QCOMPARE(ini("Copy", "Copyright"), QStringLiteral("<none>"));
        QCOMPARE(f->prompts.count("message"), asked);
    }

    // The META dialog reads the authors from the file each time it opens.
    void metaDialogOffersTheSavedAuthors()
    {
        // The author is saved first, then a new document gives the META dialog something to work
        // on.
        open("[Application]\nTypeWorks=1\n");
        child<QLineEdit>("txtAuthor2")->setText(QStringLiteral("Petr Autor"));
        click("cmbAuhorOK");
        f->window->documents().docNew();
        QDialog *meta = f->window->web().dialogs().open(QStringLiteral("frmHmeta"));
        auto *name = meta->findChild<QComboBox *>(QStringLiteral("cboName"));
        QVERIFY(name);
        name->setCurrentText(QStringLiteral("Author"));
        // setCurrentText does not emit activated, so the signal is sent by hand to make the dialog
        // fill cboContent for the chosen name.
        emit name->activated(name->findText(QStringLiteral("Author")));
        auto *content = meta->findChild<ListCombo *>(QStringLiteral("cboContent"));
        QVERIFY(content);
        QVERIFY(content->items().contains(QStringLiteral("Petr Autor")));
        meta->reject();
    }

    void editorFontReachesTheNextNewDocument()
    {
        // The stored font is not an installed one and the stored size is not a number.
        open("[Editor]\nFontName=Zaniklé písmo\nFontSize=abc\n");
        // Created before any change, to show later that open documents keep the old size.
        DocWindow *before = f->window->documents().docNew();
        // A font no longer installed shows by its name and is kept; a garbled size shows as the designed one.
        QCOMPARE(child<QComboBox>("cobFontName")->currentText(), QStringLiteral("Zaniklé písmo"));
        QCOMPARE(child<QComboBox>("cobFontSize")->currentText(), QStringLiteral("10"));

        // The lblFont preview follows the combos before anything is saved, in the chosen family
        // and size and never bold.
        child<QComboBox>("cobFontName")->setCurrentText(QStringLiteral("Serif CE"));
        child<QComboBox>("cobFontSize")->setCurrentText(QStringLiteral("14"));
        QCOMPARE(child<QLabel>("lblFont")->font().family(), QFont(QStringLiteral("Serif CE")).family());
        QCOMPARE(child<QLabel>("lblFont")->font().pointSize(), 14);
        QVERIFY(!child<QLabel>("lblFont")->font().bold());
        QCOMPARE(ini("Editor", "FontSize"), QStringLiteral("abc")); // nothing saved before "Uložit"
        // Only the save writes both keys; the ini still held "abc" a moment before.
        click("cmbEditorOK");
        QCOMPARE(ini("Editor", "FontName"), QStringLiteral("Serif CE"));
        QCOMPARE(ini("Editor", "FontSize"), QStringLiteral("14"));

        // A document made after the save takes the new name and size.
        DocWindow *after = f->window->documents().docNew();
        QCOMPARE(after->rtbText()->selFontSize(), std::optional<double>(14));
        QCOMPARE(after->rtbText()->selFontName(), std::optional(QStringLiteral("Serif CE")));
        QCOMPARE(before->rtbText()->selFontSize(), std::optional<double>(10)); // open documents keep theirs

        // A cleared size is skipped on save, and reloading the tab shows the 14 still stored.
        child<QComboBox>("cobFontSize")->setCurrentText(QString());
        click("cmbEditorOK"); // an empty size is not written
        QCOMPARE(ini("Editor", "FontSize"), QStringLiteral("14"));
        click("cmbEditorUpdate");
        QCOMPARE(child<QComboBox>("cobFontSize")->currentText(), QStringLiteral("14"));
    }

    void theCodeFontIsSavedAndShowsInTheNextWebDocument()
    {
        open("[Application]\nTypeWorks=1\n");
        // With no stored code font the combo shows "DejaVu Sans Mono".
        QCOMPARE(child<QComboBox>("cobCodeFont")->currentText(), QStringLiteral("DejaVu Sans Mono"));
        DocWindow *before = f->window->documents().docNew();
        child<QComboBox>("cobCodeFont")->setCurrentText(QStringLiteral("Liberation Mono"));
        click("cmbEditorOK");
        QCOMPARE(ini("Editor", "CodeFontName"), QStringLiteral("Liberation Mono"));
        DocWindow *after = f->window->documents().docNew();
        // QFontInfo compares the family the view really got, not the one it asked for; the
        // document made before the save keeps the old code font.
        QCOMPARE(QFontInfo(after->rtbText()->view()->font()).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(QFontInfo(before->rtbText()->view()->font()).family(), QStringLiteral("DejaVu Sans Mono"));

        // Two spaces count as an empty name: nothing is written and reloading shows the stored
        // name.
        child<QComboBox>("cobCodeFont")->setCurrentText(QStringLiteral("  "));
        click("cmbEditorOK"); // an empty name is not written
        QCOMPARE(ini("Editor", "CodeFontName"), QStringLiteral("Liberation Mono"));
        click("cmbEditorUpdate");
        QCOMPARE(child<QComboBox>("cobCodeFont")->currentText(), QStringLiteral("Liberation Mono"));
    }

    void coloursOnlyChangeWhenSavedAndThenAtOnce()
    {
        // "modrá" is not a number, so the sample falls back to the designed blue.
        open("[Application]\nTypeWorks=1\n[ColorCode]\nHTMLTag=modrá\n");
        const QColor designedTag(0, 0, 255);
        QCOMPARE(sampleColor("HTMLTag"), designedTag); // not a number: the designed colour

        const QColor red(200, 0, 0);
        // The next colour pick takes the queued red; the sample changes at once, the ini does not.
        f->prompts.colors.enqueue(red);
        click("cmdColorHTMLTag");
        QCOMPARE(sampleColor("HTMLTag"), red);
        click("cmdColorHTMLTag"); // cancelled: nothing changes
        QCOMPARE(sampleColor("HTMLTag"), red);
        // Closing without saving leaves both the ini text and the editor's colour as they were.
        dialog->reject(); // "&Konec" without "Uložit"
        QCOMPARE(ini("ColorCode", "HTMLTag"), QStringLiteral("modrá"));
        QCOMPARE(f->context->editor.color(ColorCode::HTMLTag), designedTag);

        // A fresh dialog reads the unchanged settings, so the sample is blue again.
        reopen();
        QCOMPARE(sampleColor("HTMLTag"), designedTag);
        f->prompts.colors.enqueue(red);
        click("cmdColorHTMLTag");
        click("cmbColorOk");
        // Saving writes the picked colour as a number, red 200 with green and blue 0 giving 200.
        QCOMPARE(ini("ColorCode", "HTMLTag"), QString::number(200));
        QCOMPARE(ini("ColorCode", "Comment"), QStringLiteral("8421504")); // all nine are written

        // The next typed tag takes the new colour.
        QApplication::setActiveWindow(f->window.get());
        // With code colouring on, the first typed character of "<B" is drawn in the saved red.
        DocWindow *doc = f->window->documents().docNew();
        f->window->modes().dWebColorCode();
        QTest::keyClicks(doc->rtbText()->view(), "<B");
        doc->rtbText()->select(0, 1);
        QCOMPARE(doc->rtbText()->selColor(), std::optional(red));
    }

    // Colouring pages as they open is on by default; switched off it is written
    // with the colours and used at once.
    void colourOnOpenSwitch()
    {
        // With no stored setting the box starts checked and carries the Czech accessible name.
        open();
        auto *box = child<QCheckBox>("chkColorOnOpen");
        QVERIFY(box->isChecked());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                 QStringLiteral("Obarvit kód stránky při otevření"));
        box->setChecked(false);
        // Unchecked but not saved: the editor setting stays on.
        dialog->reject(); // not saved
        QVERIFY(f->context->editor.colourOnOpen);
        reopen();
        child<QCheckBox>("chkColorOnOpen")->setChecked(false);
        // The colour tab's save writes the box as "False" and switches the editor setting off at
        // once; a reopened dialog reads it back unchecked.
        click("cmbColorOk");
        QCOMPARE(ini("ColorCode", "OnOpen"), QStringLiteral("False"));
        QVERIFY(!f->context->editor.colourOnOpen);
        reopen();
        QVERIFY(!child<QCheckBox>("chkColorOnOpen")->isChecked());
    }

    // Every sample is drawn as the code it shows ("<HTML>" too), in its colour.
    void colourSamplesShowTheirCode()
    {
        open();
        // Every label whose name starts with lblSample must be among the nine samples.
        const QList<QLabel *> samples = dialog->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblSample")));
        QCOMPARE(samples.size(), 9);
        for (QLabel *sample : samples) {
            // Plain text format keeps a sample such as "<HTML>" from being read as markup and
            // drawing nothing.
            QVERIFY2(sample->textFormat() == Qt::PlainText, qPrintable(sample->text()));
            // The grabbed label must hold at least one pixel exactly in its ink colour; the scan
            // stops at the first one.
            const QImage shown = sample->grab().toImage();
            const QColor ink = sample->palette().color(QPalette::WindowText);
            bool inked = false;
            for (int y = 0; y < shown.height() && !inked; ++y)
                for (int x = 0; x < shown.width() && !inked; ++x)
                    inked = shown.pixelColor(x, y) == ink;
            QVERIFY2(inked, qPrintable(sample->objectName() + QStringLiteral(" draws nothing")));
        }
    }

    void linkListsKeepTheirEncodingAndReportFailedSaves()
    {
        f = std::make_unique<ShellFixture>();
        // The http list starts out in Windows-1250 with CRLF line ends.
        writeList("http.txt", CodePage::encode(1250, u"http://škola.example/\r\nhttp://b.example/\r\n").bytes);
        reopen();
        auto *links = child<QPlainTextEdit>("rtbLinks");
        // The box shows the list with plain newlines.
        QCOMPARE(links->toPlainText(), QStringLiteral("http://škola.example/\nhttp://b.example/\n"));
        links->appendPlainText(QStringLiteral("http://žirafa.example/"));
        click("cmbLinkSave");
        // The text ended in a newline, so appending adds an empty line first; the save goes back
        // to Windows-1250 with CRLF, hence the doubled "\r\n".
        QCOMPARE(f->readFile("data/links/http.txt"),
                 CodePage::encode(1250, u"http://škola.example/\r\nhttp://b.example/\r\n\r\nhttp://žirafa.example/").bytes);

        // What Windows-1250 cannot hold is not turned into "?": the list goes out as UTF-8.
        links->appendPlainText(QStringLiteral("http://日本.example/"));
        click("cmbLinkSave");
        // After the save the last line, read as UTF-8, and the last entry LinkLists::read returns
        // are both the Japanese address.
        QCOMPARE(QString::fromUtf8(f->readFile("data/links/http.txt")).section(u'\n', -1), QStringLiteral("http://日本.example/"));
        QCOMPARE(LinkLists::read(f->path("data/links/http.txt"))->last(), QStringLiteral("http://日本.example/"));

        // ftp.txt is missing: the box names it, the http list stays shown and is where a save goes.
        f->prompts.answers.enqueue(Prompts::Answer::No);
        click("optLink1");
        const QString ftp = f->path("data/links/ftp.txt");
        QCOMPARE(f->prompts.asked.last().text,
                 f->context->texts.gMsgFileRemoved + "\n" + f->context->texts.gMsgCreateIt + "\n[ " + ftp + "]\n\n"
                     + f->context->texts.msgCreateEmpty);
        QCOMPARE(dialog->sLinkFile(), f->path("data/links/http.txt"));
        QVERIFY(links->toPlainText().startsWith(QStringLiteral("http://škola")));
        // Accepting the offer makes the file, empty.
        f->prompts.answers.enqueue(Prompts::Answer::Yes);
        click("optLink2");
        QCOMPARE(dialog->sLinkFile(), f->path("data/links/mailto.txt"));
        QVERIFY(QFileInfo(f->path("data/links/mailto.txt")).isFile());
        QCOMPARE(links->toPlainText(), QString());

        // A save that cannot be written is reported, and the edits stay.
        links->insertPlainText(QStringLiteral("mailto:a@b.example"));
        // A file put where the links folder was makes the save fail.
        QVERIFY(QDir(f->path("data/links")).removeRecursively());
        f->writeFile(QStringLiteral("data/links"), "a file in the folder's place");
        const int before = f->prompts.count("message");
        click("cmbLinkSave");
        // Exactly one message is added, starting with msgLinksNotSaved; the typed text and the
        // box's modified flag stay.
        QCOMPARE(f->prompts.count("message"), before + 1);
        QVERIFY(f->prompts.asked.last().text.startsWith(f->context->texts.msgLinksNotSaved));
        QCOMPARE(links->toPlainText(), QStringLiteral("mailto:a@b.example"));
        QVERIFY(links->document()->isModified());
    }

    void noListAtAllIsReportedAndSavesNowhere()
    {
        f = std::make_unique<ShellFixture>();
        reopen(); // http.txt missing, the offer declined (a scripted Yes/No answers no)
        QCOMPARE(dialog->sLinkFile(), QString());
        // Enter on the offer must not create files: No is its default.
        QCOMPARE(f->prompts.asked.last().buttons, Prompts::Buttons::YesNoDefaultNo);
        child<QPlainTextEdit>("rtbLinks")->setPlainText(QStringLiteral("http://x.example/"));
        // With no current list a save only reports msgNoLinkFile and creates no http.txt.
        click("cmbLinkSave");
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.msgNoLinkFile);
        QVERIFY(!QFileInfo::exists(f->path("data/links/http.txt")));
    }

    // Switching lists would throw the shown edits away: the user is asked first.
    void switchingListsAsksAboutEdits()
    {
        f = std::make_unique<ShellFixture>();
        writeList("http.txt", "http://a.example/\n");
        writeList("ftp.txt", "ftp://a.example/\n");
        reopen();
        auto *links = child<QPlainTextEdit>("rtbLinks");
        links->appendPlainText(QStringLiteral("http://b.example/"));
        // Cancel leaves the http option checked and the edits in the box.
        f->prompts.answers.enqueue(Prompts::Answer::Cancel);
        click("optLink1");
        QVERIFY(child<QAbstractButton>("optLink0")->isChecked());
        QVERIFY(links->toPlainText().contains(QStringLiteral("b.example")));
        // Yes saves the http list first, kept with LF line ends as it was stored, then loads the
        // ftp list.
        f->prompts.answers.enqueue(Prompts::Answer::Yes);
        click("optLink1");
        QCOMPARE(f->readFile("data/links/http.txt"), QByteArray("http://a.example/\n\nhttp://b.example/"));
        QCOMPARE(links->toPlainText(), QStringLiteral("ftp://a.example/\n"));
    }

    void everyControlIsNamedAndReachable()
    {
        open();
        AboutDialog about(f->shell, f->context->texts.appTitle, f->window.get());
        // Both the options dialog and the About dialog are checked.
        for (QDialog *d : {static_cast<QDialog *>(dialog.get()), static_cast<QDialog *>(&about)}) {
            for (QWidget *w : d->findChildren<QWidget *>()) {
                // Only buttons, line edits, combos and plain text editors are checked; each needs
                // an accessible name and must take Tab focus.
                if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w)
                    && !qobject_cast<QPlainTextEdit *>(w))
                    continue;
                if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parent()))
                    continue; // a combo's own edit
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(d->objectName() + u' ' + w->objectName()));
                QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(d->objectName() + u' ' + w->objectName()));
            }
        }
    }

    void theToolsMenuOpensTheDialogModal()
    {
        f = std::make_unique<ShellFixture>();
        f->window->documents().docNew();
        QString caption;
        bool modal = false;
        // The zero timer runs only once an event loop spins, which happens inside the dialog's
        // modal loop; it records the caption and whether frmOptions is the modal widget, then ends
        // the loop with cmbExit.
        QTimer::singleShot(0, this, [&] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            caption = shown->windowTitle();
            modal = shown->objectName() == QLatin1String("frmOptions");
            shown->findChild<QPushButton *>(QStringLiteral("cmbExit"))->click();
        });
        // Opening the dialog first asks about the missing http list; No declines creating it.
        f->prompts.answers.enqueue(Prompts::Answer::No); // http.txt is missing
        f->window->menuItem(QStringLiteral("mToptions"))->trigger();
        QVERIFY(modal);
        // The caption keeps its two leading spaces.
        QCOMPARE(caption, QStringLiteral("  Možnosti..."));
    }
};

// Creates the application and runs each private slot in turn; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"

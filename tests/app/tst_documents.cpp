// Creating, opening, saving and closing documents through the shell.
#include "ActiveDocument.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "IniFile.h"
#include "JournalWriter.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

// Each slot builds its own ShellFixture, so the document counter, the queued prompt answers and
// the temporary folder start fresh every time. Results are checked on the window, on the status
// bar and on files read back from the fixture folder.
class TestDocuments : public QObject
{
    Q_OBJECT

    static void type(DocWindow *doc, const QString &text)
    {
        // Sends real keystrokes to the text view, so the text arrives as user edits and marks the
        // document changed. The direct setText and setSelText calls used elsewhere are not
        // keystrokes.
        QTest::keyClicks(doc->rtbText()->view(), text);
    }

private slots:
    // Untitled captions come from a running counter. Three docNew calls give "Vizuvu 1" to "Vizuvu
    // 3", and closing the third does not free its number, so the next one is "Vizuvu 4".
    void newDocumentsAreNumberedAndNumbersAreNotReused()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *one = docs.docNew();
        docs.docNew();
        DocWindow *three = docs.docNew();
        QCOMPARE(one->document().caption(), QStringLiteral("Vizuvu 1"));
        QCOMPARE(three->document().caption(), QStringLiteral("Vizuvu 3"));
        QVERIFY(!three->document().isChanged());
        // The first docNew leaves start.htm in the fixture folder. Its exact content is checked in
        // startPageIsWrittenOnce.
        QVERIFY(QFile::exists(f.path("start.htm")));
        QVERIFY(docs.closeDocument(three));
        QCOMPARE(docs.docNew()->document().caption(), QStringLiteral("Vizuvu 4"));
        QVERIFY(f.window->showingDocumentMenus());
        // Activation enables the document commands of the main bar.
        QVERIFY(f.window->commands().ruleAllows(f.window->button(f.window->tobMain(), "save")));
        // ruleAllows tests the enable rule alone, while isEnabled tests the action state that the
        // rule produced. Both must hold once a document is active.
        QVERIFY(f.window->button(f.window->tobMain(), "save")->isEnabled());
    }

    // start.htm is written only when it is absent. After its content is replaced with "mine", a
    // second docNew leaves the file as it is.
    void startPageIsWrittenOnce()
    {
        ShellFixture f;
        f.window->documents().docNew();
        // The expected bytes include the CRLF line end.
        QCOMPARE(f.readFile("start.htm"), QByteArray("<HTML><HEAD><TITLE>document</TITLE></HEAD><BODY></BODY></HTML>\r\n"));
        f.writeFile("start.htm", "mine");
        f.window->documents().docNew();
        QCOMPARE(f.readFile("start.htm"), QByteArray("mine"));
    }

    // The mode follows the extension matched case-sensitively. "index.htm" is web but "INDEX.HTM"
    // is not, and ".xhtml" is not web while ".css" and ".php3" are.
    void openReusesAnEmptyDocumentAndPicksTheModeByExactExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("web");
        QTest::newRow("index.htm") << "index.htm" << true;
        QTest::newRow("INDEX.HTM") << "INDEX.HTM" << false;
        QTest::newRow("page.xhtml") << "page.xhtml" << false;
        QTest::newRow("style.css") << "style.css" << true;
        QTest::newRow("notes.txt") << "notes.txt" << false;
        QTest::newRow("script.php3") << "script.php3" << true;
    }
    void openReusesAnEmptyDocumentAndPicksTheModeByExactExtension()
    {
        QFETCH(QString, name);
        ShellFixture f;
        const QString path = f.writeFile(name, "<p>ahoj</p>\n");
        DocumentController &docs = f.window->documents();
        DocWindow *empty = docs.docNew();
        // The fixture's file dialog takes names from this queue, so docOpen() without a path opens
        // the queued file.
        f.prompts.fileNames.enqueue(path);
        QVERIFY(docs.docOpen());
        // The untitled, unchanged document is reused instead of getting a window of its own. The
        // active window is still the same one, and gDocCount stays at 1.
        QCOMPARE(f.window->activeDocument(), empty);
        QCOMPARE(f.context->shell.gDocCount, 1);
        QCOMPARE(empty->document().caption(), QDir::toNativeSeparators(path));
        QCOMPARE(empty->rtbText()->text(), QStringLiteral("<p>ahoj</p>\n"));
        QVERIFY(!empty->document().isChanged());
        // QTEST compares webdoc with this row's "web" column.
        QTEST(f.context->shell.webdoc, "web");
        // The file holds 12 bytes, which is 0.012 kB. The status bar shows that rounded to 0.01 in
        // the current locale's number format, followed by " kB ".
        QCOMPARE(f.window->statusBarWidget()->fileSizeText(), QLocale().toString(0.01) + " kB ");
    }

    // Once "x" is typed, the first document is no longer empty, so docOpen opens the file in a
    // second window.
    void openIntoANonEmptyDocumentMakesANewOne()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *first = docs.docNew();
        type(first, "x");
        f.prompts.fileNames.enqueue(f.writeFile("a.txt", "a"));
        QVERIFY(docs.docOpen());
        QVERIFY(f.window->activeDocument() != first);
        QCOMPARE(f.window->documentWindows().size(), 2);
        // A cancelled dialog leaves the new empty document open.
        type(f.window->activeDocument(), "y");
        // No name is queued, so the dialog acts as if cancelled. docOpen returns false, but the
        // empty window it had already made stays open, giving three windows.
        QVERIFY(!docs.docOpen());
        QCOMPARE(f.window->documentWindows().size(), 3);
    }

    // Each command-line path gets a window of its own, even though the first file is empty and a
    // second file follows it. The last one opened ends up active, in web mode because of ".htm".
    void commandLineFilesOpenEachInItsWindow()
    {
        ShellFixture f;
        const QString empty = f.writeFile("empty.txt", "");
        const QString page = f.writeFile("page.htm", "<p>");
        // The window has to be active for the focus check at the end to be met.
        QApplication::setActiveWindow(f.window.get());
        f.window->documents().openFiles({empty, page});
        QCOMPARE(f.window->documentWindows().size(), 2);
        QCOMPARE(f.window->documentWindows().at(0)->document().caption(), QDir::toNativeSeparators(empty));
        DocWindow *last = f.window->activeDocument();
        QCOMPARE(last->document().caption(), QDir::toNativeSeparators(page));
        QVERIFY(f.context->shell.webdoc);
        // Focus reaches the text view through the event loop, so QTRY_VERIFY keeps polling until
        // it does.
        QTRY_VERIFY(last->rtbText()->view()->hasFocus());
    }

    // A missing path and a file that contains a NUL byte are both refused. Each shows one message
    // that starts with its own text, and the open untitled document keeps its caption and its
    // empty text.
    void unreadableOrBinaryFilesAreRefusedWithAMessage()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        QVERIFY(!docs.docOpen(f.path("missing.txt")));
        QCOMPARE(f.prompts.count("message"), 1);
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.msgOpenFailed));
        // The explicit length 5 keeps the NUL byte inside the QByteArray.
        QVERIFY(!docs.docOpen(f.writeFile("x.bin", QByteArray("ab\0cd", 5))));
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.msgBinaryFile));
        QCOMPARE(doc->document().caption(), QStringLiteral("Vizuvu 1"));
        QVERIFY(doc->rtbText()->isEmpty());
    }

    // The file name decides both the format and the mode. "note.Rtf", with mixed case, is still
    // written as RTF and leaves web mode off, while "page.htm" is written as plain text and turns
    // web mode on.
    void saveAsPicksTheFormatAndModeFromTheNewName()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        type(doc, "ahoj");
        f.prompts.fileNames.enqueue(f.path("note.Rtf"));
        QVERIFY(docs.docSave(doc)); // never saved: asks for a name
        QVERIFY(f.readFile("note.Rtf").startsWith("{\\rtf1"));
        QCOMPARE(doc->document().caption(), QDir::toNativeSeparators(f.path("note.Rtf")));
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!f.context->shell.webdoc);

        // Save As is used here because docSave on a titled document would not ask for a name.
        f.prompts.fileNames.enqueue(f.path("page.htm"));
        QVERIFY(docs.docSaveAs(doc));
        QCOMPARE(f.readFile("page.htm"), QByteArray("ahoj"));
        QVERIFY(f.context->shell.webdoc);

        // A cancelled Save As changes nothing.
        type(doc, "!");
        // With no name queued the dialog cancels. docSaveAs returns false, the changed mark set by
        // "!" stays, and the caption still shows page.htm.
        QVERIFY(!docs.docSaveAs(doc));
        QVERIFY(doc->document().isChanged());
        QCOMPARE(doc->document().caption(), QDir::toNativeSeparators(f.path("page.htm")));
    }

    // Bold and red on the first five characters, "tučně" with its non-ASCII letters, must survive
    // saving as RTF, closing and reopening.
    void rtfDocumentsKeepTheirFormattingThroughSaveAndOpen()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        RichTextBox *text = doc->rtbText();
        text->setSelText(QStringLiteral("tučně "));
        text->select(0, 5);
        text->setSelBold(true);
        text->setSelColor(QColor(255, 0, 0));
        f.prompts.fileNames.enqueue(f.path("x.rtf"));
        QVERIFY(docs.docSaveAs(doc));
        QVERIFY(docs.closeDocument(doc));
        QVERIFY(docs.docOpen(f.path("x.rtf")));
        RichTextBox *back = f.window->activeDocument()->rtbText();
        QCOMPARE(back->text(), QStringLiteral("tučně "));
        back->select(0, 5);
        QCOMPARE(back->selBold(), std::optional<bool>(true));
        QCOMPARE(back->selColor(), std::optional<QColor>(QColor(255, 0, 0)));
        // Six characters take in the trailing space, which is not bold. A mixed selection gives an
        // empty optional rather than false.
        back->select(0, 6);
        QCOMPARE(back->selBold(), std::optional<bool>());
    }

    // The path points into folders that do not exist, so the write fails. The document keeps its
    // changed mark in the model and in the status bar, shows msgSaveFailed, and does not take the
    // new name.
    void failedSaveKeepsTheChangedMarkAndSaysSo()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        type(doc, "data");
        f.prompts.fileNames.enqueue(f.path("no/such/folder/a.txt"));
        QVERIFY(!docs.docSave(doc));
        QVERIFY(doc->document().isChanged());
        QVERIFY(f.window->statusBarWidget()->showsChanged());
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.msgSaveFailed));
        QVERIFY(doc->document().isUntitled());
    }

    void closingAChangedDocumentAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // "" cancels the dialog
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // Yes with a queued name saves to a.txt and closes. Yes with no name cancels the save
        // dialog, so the document stays open and nothing is written.
        QTest::newRow("yes, saved") << int(Prompts::Answer::Yes) << "a.txt" << true << true;
        QTest::newRow("yes, save as cancelled keeps it") << int(Prompts::Answer::Yes) << "" << false << false;
        QTest::newRow("no discards") << int(Prompts::Answer::No) << "" << true << false;
        QTest::newRow("cancel keeps it") << int(Prompts::Answer::Cancel) << "" << false << false;
    }
    void closingAChangedDocumentAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        type(doc, "text");
        f.prompts.answers.enqueue(Prompts::Answer(answer));
        if (!saveAs.isEmpty())
            f.prompts.fileNames.enqueue(f.path(saveAs));
        // closeDocument must return the row's "closed" value.
        QTEST(docs.closeDocument(doc), "closed");
        QCOMPARE(f.prompts.count("message"), 1);
        // The question is gMsgSaveChanges, a newline, and then the caption framed as " [ Vizuvu 1
        // ] ".
        QCOMPARE(f.prompts.asked.first().text, f.context->texts.gMsgSaveChanges + "\n [ Vizuvu 1 ] ");
        QCOMPARE(f.prompts.asked.first().buttons, Prompts::Buttons::YesNoCancel);
        QTEST(QFile::exists(f.path("a.txt")), "written");
        // "closed" is fetched again here because QTEST reads it without declaring a local
        // variable.
        QFETCH(bool, closed);
        QCOMPARE(f.window->documentWindows().size(), closed ? 0 : 1);
        // Once the last window closes, the document menus are hidden.
        if (closed)
            QVERIFY(!f.window->showingDocumentMenus());
    }

    // Unchanged documents close without any message, and closeAll reports success.
    void unchangedDocumentsCloseWithoutAQuestion()
    {
        ShellFixture f;
        f.window->documents().docNew();
        f.window->documents().docNew();
        QVERIFY(f.window->documents().closeAll());
        QCOMPARE(f.prompts.count("message"), 0);
        QVERIFY(f.window->documentWindows().isEmpty());
    }

    void cancellingACloseCancelsTheExit()
    {
        // The ini starts with TypeWorks=0, so the later switch to web mode shows up as a change in
        // the saved file.
        ShellFixture f("[Application]\nTypeWorks=0\n");
        DocWindow *doc = f.window->documents().docNew();
        type(doc, "keep me");
        f.window->modes().modeWeb();
        f.prompts.answers.enqueue(Prompts::Answer::Cancel);
        f.window->close();
        QVERIFY(f.window->isVisible());
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("keep me"));
        // The "none" default tells a missing key apart from "0". The cancelled exit wrote nothing,
        // so the value is still 0.
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Application", "TypeWorks", "none"), QStringLiteral("0"));

        // Answering No discards the text, so the exit goes through. The shell then writes
        // TypeWorks=1 for web mode and WindowState=0.
        f.prompts.answers.enqueue(Prompts::Answer::No);
        f.window->menuItem("mFexit")->trigger(); // the document's Exit: close it, then the shell
        QVERIFY(!f.window->isVisible());
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Application", "TypeWorks"), QStringLiteral("1"));
        QCOMPARE(IniFile(f.path("VORNA.ini")).read("Editor", "WindowState"), QStringLiteral("0"));
    }

    // The controller owns the documents; a window is a view that goes first,
    // and its document (with its recovery journal) goes with its last window.
    void aDocumentOutlivesItsWindowAndClosesWithIt()
    {
        // Two documents let the test check that the controller's list and the active document fall
        // back to the one that is left.
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *kept = docs.docNew();
        DocWindow *doc = docs.docNew();
        QCOMPARE(docs.documents(), (QList<Document *>{&kept->document(), &doc->document()}));
        QCOMPARE(f.window->active().document(), &doc->document());
        type(doc, "unsaved");
        // The journal is a child QObject of the Document. writeNow(true) forces a file to exist
        // before the close.
        auto *journal = doc->document().findChild<JournalWriter *>();
        QVERIFY(journal);
        journal->writeNow(true);
        const QString recovery = f.context->paths.userData(QStringLiteral("recovery"));
        // Counts the *.journal files anywhere under the recovery folder, subfolders included.
        const auto journals = [&recovery] {
            int n = 0;
            for (QDirIterator it(recovery, {QStringLiteral("*.journal")}, QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext(); it.next())
                ++n;
            return n;
        };
        const int written = journals();
        QVERIFY(written > 0);

        QPointer<Document> document = &doc->document();
        QPointer<RichTextBox> text = doc->rtbText();
        bool viewGoneFirst = false;
        // When the Document is destroyed, this records whether the text box had already gone. The
        // QPointer turns null as soon as the view is deleted.
        connect(document, &QObject::destroyed, this, [&] { viewGoneFirst = text.isNull(); });
        f.prompts.answers.enqueue(Prompts::Answer::No);
        QVERIFY(docs.closeDocument(doc));
        // The Document may be deleted later through the event loop, so the test keeps polling
        // until the pointer is null.
        QTRY_VERIFY(document.isNull());
        QVERIFY(viewGoneFirst);
        // Exactly one journal file goes away, the closed document's. The kept document's journal
        // stays.
        QCOMPARE(journals(), written - 1);
        QCOMPARE(docs.documents(), QList<Document *>{&kept->document()});
        QCOMPARE(f.window->active().document(), &kept->document());
    }

    // Enable rules and commands read the selection from the document.
    void theSelectionIsReadFromTheDocument()
    {
        // The selection is read from the Document, not from the view. That is why it survives a
        // mode switch that replaces the view.
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        QWidget *view = doc->rtbText()->view();
        type(doc, "abcdef");
        // The caret is at 6 after "abcdef". Two Shift+Left presses select "ef", giving start 4 and
        // length 2.
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(doc->document().selection().start, 4);
        QCOMPARE(doc->document().selection().length, 2);
        QVERIFY(f.window->commandState().selection);
        QVERIFY(f.window->button(f.window->tobMain(), "copy")->isEnabled());
        // A mode switch keeps the selection; the new view reports it again.
        f.window->modes().modeWeb();
        QVERIFY(doc->document().hasSelection());
        // Typing into the new web view replaces "ef" with "X", which collapses the selection and
        // disables copy.
        QTest::keyClicks(doc->rtbText()->view(), "X");
        QCOMPARE(doc->document().text(), QStringLiteral("abcdX"));
        QVERIFY(!doc->document().hasSelection());
        QVERIFY(!f.window->commandState().selection);
        QVERIFY(!f.window->button(f.window->tobMain(), "copy")->isEnabled());
        // Selecting through the view updates the document's selection, which here becomes 5 long.
        doc->rtbText()->select(0, 5);
        QCOMPARE(doc->document().selection().length, 5);
        QVERIFY(f.window->commandState().selection);
    }

    void changedMarkFollowsEditsAndSaves()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        DocWindow *doc = docs.docNew();
        QVERIFY(!f.window->statusBarWidget()->showsChanged());
        // An empty new document shows its size as "0 kB ".
        QCOMPARE(f.window->statusBarWidget()->fileSizeText(), QStringLiteral("0 kB "));
        type(doc, "abc");
        QVERIFY(doc->document().isChanged());
        QVERIFY(f.window->statusBarWidget()->showsChanged());
        f.prompts.fileNames.enqueue(f.path("abc.txt"));
        // Clicking the changed image in the status bar saves the document. With a name queued it
        // writes abc.txt and clears the mark.
        QTest::mouseClick(f.window->statusBarWidget()->imgChange(), Qt::LeftButton);
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!f.window->statusBarWidget()->showsChanged());
        QCOMPARE(f.readFile("abc.txt"), QByteArray("abc"));
    }

    void saveAllAsksForEveryUnsavedName()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        type(docs.docNew(), "one");
        type(docs.docNew(), "two");
        f.prompts.fileNames.enqueue(f.path("1.txt"));
        f.prompts.fileNames.enqueue(f.path("2.txt"));
        // saveAll asks once for each untitled changed document in creation order, so the first
        // queued name gets "one" and the second gets "two".
        docs.saveAll();
        QCOMPARE(f.readFile("1.txt"), QByteArray("one"));
        QCOMPARE(f.readFile("2.txt"), QByteArray("two"));
    }

    void menuShortcutsReachTheirCommandsFromTheText()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        // The test waits until the window is active, so that Ctrl+N sent to it reaches the menu
        // shortcut.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.window->documentWindows().size(), 1);
        DocWindow *doc = f.window->activeDocument();
        QTRY_VERIFY(doc->rtbText()->view()->hasFocus());
        QWidget *text = doc->rtbText()->view();
        // The same shortcut also works while the text view has focus, so the view does not swallow
        // it.
        QTest::keyClick(text, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.window->documentWindows().size(), 2);
        QTest::keyClicks(f.window->activeDocument()->rtbText()->view(), "abc");
        f.prompts.fileNames.enqueue(f.path("k.txt"));
        QTest::keyClick(f.window->activeDocument()->rtbText()->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.readFile("k.txt"), QByteArray("abc"));
        f.window->menuItem("mEselectall")->trigger();
        QCOMPARE(f.window->activeDocument()->rtbText()->selLength(), 3);
        QCOMPARE(f.window->activeDocument()->rtbText()->selStart(), 0);
        // The document was saved as k.txt, so Ctrl+W closes it without asking.
        QTest::keyClick(f.window->activeDocument()->rtbText()->view(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(f.window->documentWindows().size(), 1);
        f.prompts.fileNames.enqueue(f.path("k2.txt"));
        // Ctrl+J leads to a second save prompt. Together with the one from Ctrl+S, that makes two.
        QTest::keyClick(f.window->activeDocument()->rtbText()->view(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.prompts.count("save"), 2);
        QTest::keyClick(f.window->activeDocument()->rtbText()->view(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(!f.window->isVisible()); // Exit from the document closes the shell
    }

    void emailBodyIsPercentEncoded()
    {
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("a\nb & c"));
        f.window->menuItem("mFemail")->trigger();
        QCOMPARE(f.shell.opened.size(), 1);
        // f.shell.opened records the URL instead of launching a mail client. The body's newline
        // becomes CRLF (%0D%0A), the space becomes %20 and the ampersand %26, and the subject is
        // empty.
        QCOMPARE(f.shell.opened.first().toString(QUrl::FullyEncoded), QStringLiteral("mailto:?subject=&body=a%0D%0Ab%20%26%20c"));
    }

    void windowMenuTilesAndListsWindows()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        docs.docNew();
        docs.docNew();
        // mWpod stacks the windows one above the other with the same width. mWvedle then puts them
        // side by side at the same height.
        f.window->menuItem("mWpod")->trigger();
        const auto subs = f.window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(subs[0]->width(), subs[1]->width());
        QVERIFY(subs[0]->y() < subs[1]->y());
        f.window->menuItem("mWvedle")->trigger();
        QVERIFY(subs[0]->x() < subs[1]->x());
        QCOMPARE(subs[0]->y(), subs[1]->y());
        // aboutToShow is emitted by hand so the Window menu rebuilds its list of open windows.
        emit f.window->menu("mWindow")->aboutToShow();
        QStringList texts;
        for (QAction *a : f.window->menu("mWindow")->actions())
            texts << a->text();
        // Each entry is numbered with an accelerator before the caption.
        QVERIFY(texts.contains("&1 Vizuvu 1") && texts.contains("&2 Vizuvu 2"));
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"

// Paths through the real main window where one piece meets another: a view
// switched inside its own click, copying through the view's own keys, a save in
// a legacy code page, a mode switch over untouched files, a huge selection
// offered to the search.
#include "DocWindow.h"
#include "DocumentController.h"
#include "ModeController.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMdiArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

class TestInteractions : public QObject
{
    Q_OBJECT

    // Types each character as a key press of its own, letters beyond ASCII too.
    static void type(DocWindow *doc, const char *text)
    {
        for (const QChar c : QString::fromUtf8(text)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(doc->rtbText()->view(), &press);
        }
    }

private slots:
    // Clicking into another window after a mode switch swaps that window's view
    // while the click is still being delivered to the old one.
    void clickingIntoAnotherWindowAfterAModeSwitch()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        DocumentController &docs = f.window->documents();
        DocWindow *first = docs.docNew();
        type(first, "first");
        DocWindow *second = docs.docNew();
        type(second, "second");
        f.window->button(f.window->tobMain(), "webdoc")->trigger();
        QCOMPARE(second->rtbText()->viewKind(), RichTextBox::View::Plain);
        QCOMPARE(first->rtbText()->viewKind(), RichTextBox::View::Rich);

        QWidget *oldView = first->rtbText()->view();
        QWidget *target = static_cast<QTextEdit *>(oldView)->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        // The old view goes once its click is over.
        QTRY_COMPARE(first->rtbText()->viewKind(), RichTextBox::View::Plain);
        QCOMPARE(f.window->activeDocument(), first);
        QCOMPARE(first->document().text(), QStringLiteral("first"));
        type(first, "!");
        QCOMPARE(first->document().text().size(), 6);
        QCOMPARE(second->document().text(), QStringLiteral("second"));
    }

    // Layout is not an edit: switching modes or saving under a web name leaves
    // an untouched document unchanged, and closing it asks nothing.
    void modeSwitchesDoNotMarkDocumentsChanged()
    {
        ShellFixture f;
        DocumentController &docs = f.window->documents();
        QVERIFY(docs.docOpen(f.writeFile("plain.txt", "one\ntwo\n")));
        DocWindow *doc = f.window->activeDocument();
        f.window->button(f.window->tobMain(), "webdoc")->trigger();
        QVERIFY(!doc->document().isChanged());
        f.window->button(f.window->tobMain(), "webdoc")->trigger();
        QVERIFY(!doc->document().isChanged());
        f.prompts.fileNames.enqueue(f.path("page.htm"));
        QVERIFY(docs.docSaveAs(doc));
        QVERIFY(f.context->shell.webdoc);
        QVERIFY(!doc->document().isChanged());
        f.prompts.asked.clear();
        QVERIFY(docs.closeAll());
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // Ctrl+C reaches the view's own copy as well as ours; both must carry RTF.
    void everyCopyCarriesRichText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+C in the text") << "key";
        QTest::newRow("the view's own copy") << "view";
        QTest::newRow("Ctrl+X in the text") << "cut";
    }
    void everyCopyCarriesRichText()
    {
        QFETCH(QString, how);
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        DocWindow *doc = f.window->documents().docNew();
        type(doc, "bold text");
        doc->rtbText()->select(0, 4);
        doc->rtbText()->setSelBold(true);
        QApplication::clipboard()->clear();
        QWidget *view = doc->rtbText()->view();
        if (how == "key")
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        else if (how == "cut")
            QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        else
            static_cast<QTextEdit *>(view)->copy();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("bold"));
        QVERIFY(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
        QVERIFY(data->data(QStringLiteral("text/rtf")).contains("\\b"));
        QTRY_VERIFY(f.window->menuItem("mEpastertf")->isEnabled());
        QCOMPARE(doc->document().text(), how == "cut" ? QStringLiteral(" text") : QStringLiteral("bold text"));
    }

    // A Windows-1250 file that gets characters it cannot hold: the user is asked;
    // "no" keeps the file and the mark, "yes" writes UTF-8. Never a "?".
    void savingWhatTheCodePageCannotHold()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        const QByteArray original("\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\r\n");
        QVERIFY(f.window->documents().docOpen(f.writeFile("cp.txt", original)));
        DocWindow *doc = f.window->activeDocument();
        doc->rtbText()->select(int(doc->document().text().size()), 0);
        type(doc, "X€ж");
        f.prompts.answers.enqueue(Prompts::Answer::No);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.last().text, f.context->texts.msgDoesNotFit);
        QCOMPARE(f.readFile("cp.txt"), original);
        QVERIFY(doc->document().isChanged());
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.readFile("cp.txt"), QByteArray("\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd\r\nX\xe2\x82\xac\xd0\xb6"));
        QVERIFY(!doc->document().isChanged());
    }

    // A large plain text in text mode is shown by the plain layout, so it opens
    // and types fast; the first paragraph format brings the rich layout in.
    void largePlainTextsKeepThePlainLayoutUntilFormatted()
    {
        ShellFixture f("[Application]\nTypeWorks=0\n");
        QApplication::setActiveWindow(f.window.get());
        QByteArray big;
        while (big.size() < 400 * 1024)
            big += "Prostý řádek textu, který nic nezarovnává ani neodsazuje.\n";
        QVERIFY(f.window->documents().docOpen(f.writeFile("big.txt", big)));
        DocWindow *doc = f.window->activeDocument();
        RichTextBox *box = doc->rtbText();
        QVERIFY(!f.context->shell.webdoc);
        QCOMPARE(box->viewKind(), RichTextBox::View::Rich);
        QCOMPARE(box->shownKind(), RichTextBox::View::Plain);
        box->select(0, 5);
        QTest::keyClick(box->view(), Qt::Key_B, Qt::ControlModifier); // a character format: still plain
        QCOMPARE(box->shownKind(), RichTextBox::View::Plain);
        QCOMPARE(box->selBold(), std::optional(true));
        QTest::keyClick(box->view(), Qt::Key_E, Qt::ControlModifier); // centred: the rich layout
        QCOMPARE(box->shownKind(), RichTextBox::View::Rich);
        QCOMPARE(box->selAlignment(), std::optional(RichTextBox::Alignment::Center));
        QVERIFY(!doc->document().text().isEmpty());
        // Web mode and back: the centred paragraph keeps the rich view in text mode.
        f.window->modes().modeWeb();
        QCOMPARE(box->shownKind(), RichTextBox::View::Plain);
        f.window->modes().modeText();
        QCOMPARE(box->shownKind(), RichTextBox::View::Rich);
        // Small texts are shown rich as ever.
        QVERIFY(f.window->documents().docOpen(f.writeFile("small.txt", "short\n")));
        QCOMPARE(f.window->activeDocument()->rtbText()->shownKind(), RichTextBox::View::Rich);
    }

    // Another program changes an open file: the user hears of it when the
    // window comes back, and a save never goes over it unasked.
    void filesChangedByAnotherProgram()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        DocumentController &docs = f.window->documents();
        const QString path = f.writeFile("shared.txt", "original");
        QVERIFY(docs.docOpen(path));
        DocWindow *doc = f.window->activeDocument();
        DocWindow *other = docs.docNew();
        QCOMPARE(f.window->activeDocument(), other);
        const auto comeBack = [&] {
            f.window->mdiArea()->setActiveSubWindow(other->subWindow());
            f.window->mdiArea()->setActiveSubWindow(doc->subWindow());
        };

        f.writeFile("shared.txt", "theirs, first");
        f.prompts.asked.clear();
        f.prompts.answers.enqueue(Prompts::Answer::Yes); // reload
        comeBack();
        QTRY_COMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked.first().text, f.context->texts.msgChangedOnDisk.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(doc->document().text(), QStringLiteral("theirs, first"));
        QVERIFY(!doc->document().isChanged());

        f.writeFile("shared.txt", "theirs, second");
        f.prompts.answers.enqueue(Prompts::Answer::No); // keep mine
        comeBack();
        QTRY_COMPARE(f.prompts.asked.size(), 2);
        QCOMPARE(doc->document().text(), QStringLiteral("theirs, first"));
        QVERIFY(doc->document().isChanged());

        // Changed again behind the user's back, then Ctrl+S: asked, and "no" keeps their file.
        f.writeFile("shared.txt", "theirs, third");
        f.prompts.answers.enqueue(Prompts::Answer::No);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.prompts.asked.last().text, f.context->texts.msgOverwriteChanged.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(f.readFile("shared.txt"), QByteArray("theirs, third"));
        QVERIFY(doc->document().isChanged());
        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.readFile("shared.txt"), QByteArray("theirs, first"));

        // Deleted: said once, the document stays and is marked changed.
        QFile::remove(path);
        const int asked = f.prompts.asked.size();
        comeBack();
        QTRY_COMPARE(f.prompts.asked.size(), asked + 1);
        QCOMPARE(f.prompts.asked.last().text, f.context->texts.msgMissingOnDisk.arg(QDir::toNativeSeparators(path)));
        QVERIFY(doc->document().isChanged());
        comeBack();
        QCoreApplication::processEvents(); // the check runs from the event loop, as above
        QCOMPARE(f.prompts.asked.size(), asked + 1);
    }

    // The search field gets the selection's first line, and no more than it can use.
    void aHugeSelectionSeedsTheSearchWithItsFirstLine()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        DocWindow *doc = f.window->documents().docNew();
        const QString line(5000, QLatin1Char('a'));
        doc->rtbText()->setText(QStringLiteral("short\n") + line + QStringLiteral("\nrest"));
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_F, Qt::ControlModifier);
        auto *find = f.window->findChild<QLineEdit *>(QStringLiteral("txtFind"));
        QVERIFY(find);
        QCOMPARE(find->text(), QStringLiteral("short"));
        find->window()->close();
        doc->rtbText()->select(6, 4000);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(find->text(), QString(1000, QLatin1Char('a')));
        find->window()->close();
    }
};

QTEST_MAIN(TestInteractions)
#include "tst_interactions.moc"

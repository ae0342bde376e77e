// The page preview: views, split layout, activation, refresh, the desktop's
// browser, and the rewrites of the Document menu.
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "ModeController.h"
#include "PageLoad.h"
#include "ShellFixture.h"
#include "WebPreview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QToolBar>

namespace {

bool webEngineLoaded()
{
    return libraryMapped("libQt6WebEngineCore");
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Waits in a real event loop (the web engine's messages need it) until the
// page's title is `title`.
bool titleBecomes(DocWindow *doc, const QString &title, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (doc->pageView()->title() != title && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return doc->pageView()->title() == title;
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

    static bool pressed(MainWindow &w, const char *key) { return w.button(w.tobPanLeft(), key)->isChecked(); }
    static bool enabled(MainWindow &w, const char *key) { return w.button(w.tobPanLeft(), key)->isEnabled(); }

private slots:
    void theEngineWaitsForTheFirstPreview()
    {

        ShellFixture f("[Application]\nTypeWorks=1\n");
        f.window->documents().docNew();
        f.window->documents().docNew();
        QVERIFY(!webEngineLoaded());
        QVERIFY(!f.window->activeDocument()->pageView());
    }

    void previewOfANewDocumentShowsTempPage()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        DocWindow *doc = w.documents().docNew();
        doc->rtbText()->setText(QStringLiteral("<HTML><HEAD><TITLE>Příliš žluťoučký</TITLE></HEAD><BODY>x</BODY></HTML>"));
        QCOMPARE(loadedTitle(doc, [&] { w.menuItem("mDwebview")->trigger(); }), QStringLiteral("Příliš žluťoučký"));
        QVERIFY(f.readFile("temp.htm").contains("<TITLE>P\xc5\x99\xc3\xadli\xc5\xa1"));
        QVERIFY(doc->browser()->isVisible() && !doc->rtbText()->isVisible());
        QVERIFY(!pressed(w, "edit") && pressed(w, "view") && !pressed(w, "screenhalf"));
        QVERIFY(enabled(w, "refresh") && enabled(w, "back") && w.menuItem("mDrefresh")->isEnabled());
        QVERIFY(doc->document().isUntitled()); // the page is a copy; the document keeps its state

        // Back to editing.
        w.menuItem("mDedit")->trigger();
        QVERIFY(!doc->browser()->isVisible() && doc->rtbText()->isVisible());
        QVERIFY(pressed(w, "edit") && !pressed(w, "view"));
        QVERIFY(!enabled(w, "refresh") && !enabled(w, "back") && !w.menuItem("mDback")->isEnabled());

        // Refresh writes the page again and reloads what the browser shows.
        QCOMPARE(loadedTitle(doc, [&] { w.menuItem("mDwebview")->trigger(); }), QStringLiteral("Příliš žluťoučký"));
        doc->rtbText()->setText(QStringLiteral("<TITLE>druhý</TITLE>"));
        QCOMPARE(loadedTitle(doc, [&] { w.menuItem("mDrefresh")->trigger(); }), QStringLiteral("druhý"));
    }

    // While the page shows, keys are the page's: nothing reaches the hidden text.
    void keysDuringThePreviewNeverEditTheSource()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        QApplication::setActiveWindow(&w);
        DocWindow *doc = w.documents().docNew();
        QTest::keyClicks(doc->rtbText()->view(), "<P>doc</P>");
        doc->document().setChanged(false);
        const QString title =
            loadedTitle(doc, [&] { QTest::keyClick(doc->rtbText()->view(), Qt::Key_F12, Qt::ControlModifier); });
        QVERIFY2(!title.startsWith(u'<'), qPrintable(title));
        QCOMPARE(doc->view(), DocWindow::View::Preview);
        QTest::keyClicks(doc->rtbText()->view(), "QQQ");
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_Space);
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_PageDown);
        QCOMPARE(doc->document().text(), QStringLiteral("<P>doc</P>"));
        QVERIFY(!doc->document().isChanged());
        // The page has a window of its own inside the document window; the text has no focus.
        QVERIFY(!doc->rtbText()->isAncestorOf(QApplication::focusWidget()));
        // Back to the text: it takes keys again.
        QTest::keyClick(doc->browser(), Qt::Key_F9, Qt::ControlModifier);
        QCOMPARE(doc->view(), DocWindow::View::Editing);
        QTest::keyClicks(doc->rtbText()->view(), "!");
        QCOMPARE(doc->document().text(), QStringLiteral("<P>doc</P>!"));
    }

    void previewOfASavedDocumentSavesItFirst()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        const QString path = f.writeFile("page.htm", "<TITLE>one</TITLE>");
        QVERIFY(w.documents().docOpen(path));
        DocWindow *doc = w.activeDocument();
        doc->rtbText()->setText(QStringLiteral("<TITLE>two</TITLE>"));
        QVERIFY(doc->document().isChanged());
        QCOMPARE(loadedTitle(doc, [&] { w.button(w.tobPanLeft(), "view")->trigger(); }), QStringLiteral("two"));
        QVERIFY(!doc->document().isChanged());
        QCOMPARE(f.readFile("page.htm"), QByteArray("<TITLE>two</TITLE>"));
        QCOMPARE(doc->pageView()->url(), QUrl::fromLocalFile(path));
        QVERIFY(!QFile::exists(f.path("temp.htm")));

        // F12 hands the same file to the desktop.
        w.menuItem("mDbrowser")->trigger();
        QCOMPARE(f.shell.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    void splitViewLayoutAndActivation()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        DocWindow *first = w.documents().docNew();
        first->subWindow()->resize(600, 500);
        w.button(w.tobPanLeft(), "screenhalf")->trigger();
        QVERIFY(f.context->shell.screenhalf);
        QCOMPARE(first->view(), DocWindow::View::Split);
        QVERIFY(pressed(w, "screenhalf") && !pressed(w, "edit") && !pressed(w, "view"));
        QVERIFY(w.menuItem("mDscreenhalf")->isChecked());
        QVERIFY(first->rtbText()->isVisible() && first->browser()->isVisible());
        const QRect text = first->rtbText()->geometry(), page = first->browser()->geometry();
        QCOMPARE(text.top(), 0);
        QCOMPARE(page.top(), text.height());
        QCOMPARE(text.width(), first->width());
        QVERIFY(qAbs(text.height() - page.height()) <= 1);
        first->subWindow()->resize(700, 300);
        QTRY_COMPARE(first->browser()->geometry().top(), first->rtbText()->height());
        QCOMPARE(first->browser()->width(), first->width());

        // A window activated while the flag is on shows split too.
        DocWindow *second = w.documents().docNew();
        QCOMPARE(second->view(), DocWindow::View::Split);
        QVERIFY(QFile::exists(f.path("temp.htm")));

        // Preview and editing leave the flag alone; the check item turns it off.
        w.menuItem("mDwebview")->trigger();
        QCOMPARE(second->view(), DocWindow::View::Preview);
        QVERIFY(f.context->shell.screenhalf && !pressed(w, "screenhalf"));
        w.menuItem("mDscreenhalf")->trigger(); // from preview: split again
        QCOMPARE(second->view(), DocWindow::View::Split);
        w.menuItem("mDscreenhalf")->trigger();
        QVERIFY(!f.context->shell.screenhalf);
        QCOMPARE(second->view(), DocWindow::View::Editing);
        w.mdiArea()->setActiveSubWindow(first->subWindow());
        QCOMPARE(first->view(), DocWindow::View::Editing);
        QVERIFY(pressed(w, "edit"));
    }

    // In split view the page follows the typing from the text in memory: the
    // file keeps its bytes, nothing is written beside it, and relative
    // addresses still come from the document's folder.
    void livePreviewShowsTheTextInMemory()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        const QString path = f.writeFile("page.htm", "<TITLE>one</TITLE>");
        f.writeFile("t.js", "document.title += ' + skript';");
        QVERIFY(w.documents().docOpen(path));
        DocWindow *doc = w.activeDocument();
        QCOMPARE(loadedTitle(doc, [&] { w.button(w.tobPanLeft(), "screenhalf")->trigger(); }), QStringLiteral("one"));
        const QStringList files = filesIn(f.dir.path());
        auto *pause = doc->findChild<QTimer *>(QStringLiteral("livePreviewTimer"));
        QVERIFY(pause && !pause->isActive());

        QTest::keyClick(doc->rtbText()->view(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(doc->rtbText()->view(), "<SCRIPT SRC=\"t.js\"></SCRIPT>");
        QVERIFY(pause->isActive());
        QCOMPARE(loadedTitle(doc, [] {}), QStringLiteral("one + skript"));
        QCOMPARE(f.readFile("page.htm"), QByteArray("<TITLE>one</TITLE>"));
        QVERIFY(doc->document().isChanged());
        QCOMPARE(filesIn(f.dir.path()), files);
        QCOMPARE(doc->pageView()->url().path(), path);

        // A never-saved document follows too, from the folder of the preview page.
        DocWindow *fresh = w.documents().docNew();
        QCOMPARE(fresh->view(), DocWindow::View::Split);
        f.writeFile("t.js", "document.title = 'nový ' + document.title;");
        const QByteArray tempPage = f.readFile("temp.htm");
        fresh->rtbText()->setText(QStringLiteral("<TITLE>dokument</TITLE><SCRIPT SRC=\"t.js\"></SCRIPT>"));
        QVERIFY2(titleBecomes(fresh, QStringLiteral("nový dokument")), qPrintable(fresh->pageView()->title()));
        QCOMPARE(f.readFile("temp.htm"), tempPage);
        QVERIFY(fresh->document().isUntitled());

        // Off: the text changes, the page stays.
        f.context->editor.livePreview = false;
        fresh->rtbText()->setText(QStringLiteral("<TITLE>jiný</TITLE>"));
        QVERIFY(!fresh->findChild<QTimer *>(QStringLiteral("livePreviewTimer"))->isActive());
    }

    // The page keeps its place while the text changes, also when the first
    // change follows the written page.
    void livePreviewKeepsTheScrollPosition()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        const QByteArray tall = "<DIV STYLE=\"height: 5000px\">x</DIV>";
        const QString path = f.writeFile("page.htm", "<BODY ONLOAD=\"scrollTo(0, 700)\">" + tall);
        QVERIFY(w.documents().docOpen(path));
        DocWindow *doc = w.activeDocument();
        doc->subWindow()->resize(600, 500);
        QCOMPARE(loadedTitle(doc, [&] { w.button(w.tobPanLeft(), "screenhalf")->trigger(); }), QStringLiteral("page.htm"));
        const auto version = [&](const char *name) {
            doc->rtbText()->setText(QStringLiteral("<SCRIPT>onscroll = function () { document.title = '%1 ' + Math.round(scrollY); };"
                                                   "</SCRIPT>")
                                        .arg(QLatin1String(name))
                                    + QString::fromLatin1(tall));
        };
        version("v1");
        QVERIFY2(titleBecomes(doc, QStringLiteral("v1 700")), qPrintable(doc->pageView()->title()));
        version("v2");
        QVERIFY2(titleBecomes(doc, QStringLiteral("v2 700")), qPrintable(doc->pageView()->title()));
    }

    // A page that opens windows and never ends its script stays inside its
    // own process: no window appears, the editor keeps taking keys, and the
    // next text replaces it. Windows closed or left while a refresh waits are
    // no trouble.
    void livePreviewContainsPagesAndSurvivesClosing()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        QApplication::setActiveWindow(&w);
        DocWindow *doc = w.documents().docNew();
        QCOMPARE(loadedTitle(doc, [&] { w.button(w.tobPanLeft(), "screenhalf")->trigger(); }), QStringLiteral("temp.htm"));
        const int windows = QApplication::topLevelWidgets().size();
        doc->rtbText()->setText(QStringLiteral("<TITLE>smyčka</TITLE><SCRIPT>window.open('about:blank'); "
                                               "window.open('t.htm', '_blank'); while (true) {}</SCRIPT>"));
        QVERIFY(titleBecomes(doc, QStringLiteral("smyčka")));
        QTest::keyClick(doc->rtbText()->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(doc->rtbText()->view(), QStringLiteral("<TITLE>zpet</TITLE>"));
        QCOMPARE(doc->document().text(), QStringLiteral("<TITLE>zpet</TITLE>"));
        QVERIFY2(titleBecomes(doc, QStringLiteral("zpet")), qPrintable(doc->pageView()->title()));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);

        // A refresh pending for a window that is left, and for one that is closed.
        doc->rtbText()->setText(QStringLiteral("<TITLE>a</TITLE>"));
        DocWindow *other = w.documents().docNew();
        other->rtbText()->setText(QStringLiteral("<TITLE>b</TITLE>"));
        f.prompts.answers.enqueue(Prompts::Answer::No);
        QVERIFY(w.documents().closeDocument(other));
        QVERIFY(titleBecomes(doc, QStringLiteral("a")));
    }

    void compressionRewritesInOneStep()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("<UL>\n   <LI>one</LI>\n</UL>"));
        doc->document().setChanged(false);
        f.window->menuItem("mDcompress")->trigger();
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("<UL> <LI>one</LI> </UL>"));
        QVERIFY(doc->document().isChanged());
        f.window->menuItem("mDdecompress")->trigger();
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("<UL>\n <LI>\none</LI>\n </UL>\n"));
        doc->rtbText()->document()->undo();
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("<UL> <LI>one</LI> </UL>"));
        doc->rtbText()->document()->undo();
        QCOMPARE(doc->rtbText()->text(), QStringLiteral("<UL>\n   <LI>one</LI>\n</UL>"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestPreview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview.moc"

#include "ActiveDocument.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "PageCheckCommands.h"
#include "PageCheckPanel.h"
#include "PageIssueModel.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// Stored in Windows-1250, as old Czech pages are: "žluťoučký kůň".
const QByteArray kPage = "<!DOCTYPE html>\r\n<html><head><meta http-equiv=\"Content-Type\" "
                         "content=\"text/html; charset=windows-1250\"><title>t</title></head><body>\r\n"
                         "<p>\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\r\n<b>k\xf9\xf2\r\n<p>dal\x9a\xed</p>\r\n</body></html>\r\n";

PageCheckPanel *panelOf(ShellFixture &f)
{
    return f.window->picPageCheck();
}

int rowOf(PageCheckPanel *panel, const QString &message)
{
    const QList<PageIssue> &issues = panel->model().issues();
    for (int i = 0; i < issues.size(); ++i)
        if (issues[i].message == message)
            return i;
    return -1;
}

bool waitForReport(ShellFixture &f)
{
    return QTest::qWaitFor([&] { return !f.window->pageCheck().isRunning(); }, 120000);
}

} // namespace

class TestPageCheck : public QObject
{
    Q_OBJECT

private slots:
    // F8 in the text lists the unclosed element; a double click on it, or
    // Enter, selects the tag in the text. The document is only read.
    void findingsLeadToTheirPlace()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("page.htm"), kPage)));
        DocWindow *doc = f.window->activeDocument();
        RichTextBox *box = doc->rtbText();
        const QString before = doc->document().text();
        box->view()->setFocus();
        box->select(0, 0);

        QTest::keyClick(box->view(), Qt::Key_F8);
        PageCheckPanel *panel = panelOf(f);
        QVERIFY(panel->isVisible());
        QVERIFY(waitForReport(f));
        QVERIFY2(panel->header()->text().startsWith(QStringLiteral("Stránka (HTML5): 0\u00a0chyb, ")),
                 qPrintable(panel->header()->text()));
        const int row = rowOf(panel, QStringLiteral("Chybí ukončovací značka </b> před <p>"));
        QVERIFY(row >= 0);
        // The findings have the keys now.
        QCOMPARE(QApplication::focusWidget(), panel->list());

        QTreeView *list = panel->list();
        const QModelIndex index = panel->model().index(row, PageIssueModel::MessageField);
        list->scrollTo(index);
        // A double click counts on the row the press went to.
        const QPoint at = list->visualRect(index).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selText(), QStringLiteral("<b>"));
        QCOMPARE(box->lineFromChar(box->selStart()), 3);
        QCOMPARE(QApplication::focusWidget(), box->view());

        // Enter on the first finding goes there too; Escape goes back to the text.
        list->setFocus();
        list->setCurrentIndex(panel->model().index(0, 0));
        QTest::keyClick(list, Qt::Key_Return);
        const PageIssue &first = panel->model().issues().first();
        QCOMPARE(box->lineFromChar(box->selStart()), first.line - 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), box->view());

        QCOMPARE(doc->document().text(), before);
        QVERIFY(!doc->document().isChanged());
        QVERIFY(!doc->document().history().canUndo());
        QCOMPARE(f.window->documentWindows().size(), 1);
    }

    // Who goes on typing while the check runs keeps the keys: the findings do
    // not take them when they arrive.
    void typingOnKeepsTheKeys()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("page.htm"), kPage)));
        RichTextBox *box = f.window->activeDocument()->rtbText();
        box->view()->setFocus();
        QTest::keyClick(box->view(), Qt::Key_F8);
        QTest::keyClicks(box->view(), QStringLiteral("ab"));
        QVERIFY(waitForReport(f));
        QTRY_VERIFY(panelOf(f)->model().rowCount() > 0);
        QCOMPARE(QApplication::focusWidget(), box->view());
        QTest::keyClicks(box->view(), QStringLiteral("c"));
        QVERIFY(f.window->activeDocument()->document().text().startsWith(QStringLiteral("abc")));
    }

    // "Upravit stránku" makes a new document of the cleaned page, Czech intact;
    // the page itself and the way it is stored stay as they were.
    void cleanedPageGoesToANewDocument()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("page.htm"), kPage)));
        DocWindow *doc = f.window->activeDocument();
        const QString before = doc->document().text();
        f.window->menuItem(QStringLiteral("mTpagetidy"))->trigger();
        QVERIFY(waitForReport(f));
        QCOMPARE(f.window->documentWindows().size(), 2);
        DocWindow *cleaned = f.window->activeDocument();
        QVERIFY(cleaned != doc);
        const QString page = cleaned->document().text();
        QVERIFY2(page.contains(QStringLiteral("<b>kůň</b>")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("žluťoučký")));
        QVERIFY(page.contains(QStringLiteral("další")));
        QVERIFY(cleaned->document().isChanged());
        QVERIFY(cleaned->document().isUntitled());
        // A new document is stored as UTF-8, and the cleaned page says so.
        QVERIFY(page.contains(QStringLiteral("charset=utf-8")));
        QVERIFY(!page.contains(QStringLiteral("windows-1250")));
        QVERIFY(cleaned->document().save(f.path(QStringLiteral("cleaned.htm"))).ok());
        QVERIFY(f.readFile(QStringLiteral("cleaned.htm")).contains("<b>k\xc5\xaf\xc5\x88</b>"));

        QCOMPARE(doc->document().text(), before);
        QVERIFY(!doc->document().isChanged());
        QVERIFY(doc->document().save(doc->document().path()).ok());
        QCOMPARE(f.readFile(QStringLiteral("page.htm")), kPage);
    }

    // A check can be cancelled, and a document or the whole window may close
    // while one runs: nothing waits for it and nothing of it arrives later.
    void checksEndSafely()
    {
        auto f = std::make_unique<ShellFixture>();
        QApplication::setActiveWindow(f->window.get());
        PageCheckPanel *panel = panelOf(*f);
        DocumentController &docs = f->window->documents();
        QByteArray big = "<!DOCTYPE html><html><head><title>t</title></head><body>\n";
        while (big.size() < 3 * 1024 * 1024)
            big += "<div><p>Odstavec <b>tučně</b> <foo>neznámý</foo></p></div>\n";
        QVERIFY(docs.docOpen(f->writeFile(QStringLiteral("big.htm"), big)));

        f->window->commands().run(Command::PageCheck);
        QVERIFY(f->window->pageCheck().isRunning());
        panel->findChild<QPushButton *>(QStringLiteral("cmdPageCheckCancel"))->click();
        QVERIFY(!f->window->pageCheck().isRunning());
        QCOMPARE(panel->header()->text(), QStringLiteral("Kontrola stránky byla zrušena."));

        // A later check of another page shows its own findings, never the cancelled ones.
        DocWindow *small = docs.docNew();
        small->rtbText()->setText(QStringLiteral("<p>a<b>b</p>"));
        f->window->commands().run(Command::PageCheck);
        QVERIFY(waitForReport(*f));
        QVERIFY(panel->model().rowCount() > 0);
        QVERIFY(panel->model().rowCount() < 10);
        QCOMPARE(f->window->pageCheck().checked(), small);

        // The checked document closes during its check.
        DocWindow *page = f->window->documentWindows().first();
        f->window->active().area().setActiveSubWindow(page->subWindow());
        f->window->commands().run(Command::PageCheck);
        QVERIFY(docs.closeDocument(page));
        QTRY_COMPARE(panel->header()->text(), QStringLiteral("Kontrolovaný dokument byl zavřen."));
        QVERIFY(!f->window->pageCheck().isRunning());

        // The window closes during a check.
        QVERIFY(docs.docOpen(f->writeFile(QStringLiteral("big2.htm"), big)));
        f->window->commands().run(Command::PageCheck);
        f.reset();
    }
};

QTEST_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"

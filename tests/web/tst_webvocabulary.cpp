// Today's web beside the classic catalogues, driven through the real main
// window: a new HTML5 page from the File menu, and the step panel offering
// HTML5 elements and CSS3 properties with their marks.
#include "DocWindow.h"
#include "DocumentController.h"
#include "ModeController.h"
#include "ShellFixture.h"
#include "StepPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPage = u"<!DOCTYPE html>\n"
                      u"<html lang=\"cs\">\n"
                      u"<head>\n"
                      u"<meta charset=\"utf-8\">\n"
                      u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                      u"<title>Nová stránka</title>\n"
                      u"</head>\n"
                      u"<body>\n"
                      u"\n"
                      u"</body>\n"
                      u"</html>\n"_s;

const QColor kBlue(0, 0, 255);

} // namespace

class TestWebVocabulary : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;

    void start(const QByteArray &ini = "[Application]\nTypeWorks=1\n")
    {
        f = std::make_unique<ShellFixture>(ini);
        QApplication::setActiveWindow(f->window.get());
    }

    void style(RichTextBox &box, const QString &what, const QColor &color, bool bold)
    {
        const qsizetype at = box.text().indexOf(what);
        QVERIFY2(at >= 0, qPrintable(what));
        for (int i = 0; i < what.size(); ++i) {
            box.select(int(at) + i, 1);
            QCOMPARE(box.selColor().value(), color);
            QCOMPARE(box.selBold().value(), bold);
        }
    }

private slots:
    void cleanup() { f.reset(); }

    void newHtml5Page_data()
    {
        QTest::addColumn<bool>("fromTextMode");
        QTest::addColumn<bool>("colour");
        QTest::newRow("text mode, plain") << true << false;
        QTest::newRow("web mode, coloured") << false << true;
    }

    // The File menu's item opens a new web document holding the page, with
    // the caret on the body's empty line; one undo takes the whole page back.
    void newHtml5Page()
    {
        QFETCH(bool, fromTextMode);
        QFETCH(bool, colour);
        start();
        // A document already open must keep its text.
        DocWindow *first = f->window->documents().docNew();
        first->rtbText()->setText(u"jiný text"_s);
        if (fromTextMode)
            f->window->modes().modeText();
        else
            f->window->modes().modeWeb();
        if (colour)
            f->window->modes().dWebColorCode();

        QAction *item = f->window->menuItem(u"mFnewhtml5"_s);
        QVERIFY(item);
        QCOMPARE(item->text().remove(u'&'), u"Nová stránka HTML5"_s);
        QVERIFY(item->isEnabled());
        item->trigger();

        DocWindow *doc = f->window->activeDocument();
        QVERIFY(doc && doc != first);
        QVERIFY(f->context->shell.webdoc);
        RichTextBox &box = *doc->rtbText();
        QCOMPARE(box.text(), kPage);
        QCOMPARE(first->rtbText()->text(), u"jiný text"_s);
        QCOMPARE(box.selStart(), int(kPage.indexOf(u"<body>\n"_s) + 7));
        QVERIFY(doc->document().isChanged());

        if (colour) {
            style(box, u"<!DOCTYPE"_s, kBlue, true);
            style(box, u"<meta"_s, kBlue, true);
            style(box, u"</html"_s, kBlue, true);
            style(box, u"Nová stránka"_s, Qt::black, false);
            // Attributes and values in their own colours, not the tag's.
            box.select(int(kPage.indexOf(u"lang="_s)), 1);
            QVERIFY(box.selColor().value() != kBlue && box.selColor().value() != QColor(Qt::black));
            box.select(int(kPage.indexOf(u"\"cs\""_s)), 1);
            QVERIFY(box.selColor().value() != kBlue && box.selColor().value() != QColor(Qt::black));
        } else {
            style(box, kPage, Qt::black, false);
        }

        box.select(int(kPage.indexOf(u"<body>\n"_s) + 7), 0);
        QTest::keyClick(box.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
        QTest::keyClick(box.view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.text(), kPage);
    }

    // With no document open the main window's own File menu offers it too.
    void newHtml5PageWithNoDocument()
    {
        start();
        QVERIFY(!f->window->activeDocument());
        QAction *item = nullptr;
        for (QAction *a : f->window->menu(u"mainFile"_s)->actions())
            if (a->objectName() == u"mFnewhtml5")
                item = a;
        QVERIFY(item && item->isVisible() && item->isEnabled());
        item->trigger();
        QVERIFY(f->window->activeDocument());
        QCOMPARE(f->window->activeDocument()->rtbText()->text(), kPage);
    }
};

QTEST_MAIN(TestWebVocabulary)
#include "tst_webvocabulary.moc"

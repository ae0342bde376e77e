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
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// The exact text a new HTML5 page must hold; tests compare it whole, and the caret is expected
// just after "<body>\n".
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

// Tag text is expected in this pure blue, and bold, when colour coding is on.
const QColor kBlue(0, 0, 255);

} // namespace

// Every test builds its own ShellFixture through start, and cleanup discards it so no window or
// settings carry over to the next test.
class TestWebVocabulary : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;

    // The ini text goes to the fixture as its settings. Making the window active lets simulated
    // key clicks reach its widgets.
    void start(const QByteArray &ini = "[Application]\nTypeWorks=1\n")
    {
        f = std::make_unique<ShellFixture>(ini);
        QApplication::setActiveWindow(f->window.get());
    }

    // Checks one character at a time, because a one-character selection has a single colour and
    // weight, for example "<meta" at index 60 checks 60 through 64. Fails when the text is not
    // found.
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
        // The '&' accelerator marker is stripped before the menu caption is compared.
        QCOMPARE(item->text().remove(u'&'), u"Nová stránka HTML5"_s);
        QVERIFY(item->isEnabled());
        item->trigger();

        DocWindow *doc = f->window->activeDocument();
        QVERIFY(doc && doc != first);
        QVERIFY(f->context->shell.webdoc);
        RichTextBox &box = *doc->rtbText();
        QCOMPARE(box.text(), kPage);
        QCOMPARE(first->rtbText()->text(), u"jiný text"_s);
        // "<body>\n" is 7 characters long, so adding 7 places the caret at the start of the empty
        // line inside the body.
        QCOMPARE(box.selStart(), int(kPage.indexOf(u"<body>\n"_s) + 7));
        // A freshly generated page counts as changed even though nothing has been typed.
        QVERIFY(doc->document().isChanged());

        if (colour) {
            style(box, u"<!DOCTYPE"_s, kBlue, true);
            style(box, u"<meta"_s, kBlue, true);
            style(box, u"</html"_s, kBlue, true);
            // The title text between the tags stays black and not bold.
            style(box, u"Nová stránka"_s, Qt::black, false);
            // Attributes and values in their own colours, not the tag's.
            box.select(int(kPage.indexOf(u"lang="_s)), 1);
            // Attributes and values must be neither tag blue nor plain black; their exact colours
            // are not fixed here.
            QVERIFY(box.selColor().value() != kBlue && box.selColor().value() != QColor(Qt::black));
            box.select(int(kPage.indexOf(u"\"cs\""_s)), 1);
            QVERIFY(box.selColor().value() != kBlue && box.selColor().value() != QColor(Qt::black));
        } else {
            // With colour coding off, every character of the page must be black and not bold.
            style(box, kPage, Qt::black, false);
        }

        // The selection is collapsed first; a single Ctrl+Z then has to empty the box, which
        // proves the whole page went in as one undo step, and Ctrl+Y brings it back whole.
        box.select(int(kPage.indexOf(u"<body>\n"_s) + 7), 0);
        QTest::keyClick(box.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
        QTest::keyClick(box.view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.text(), kPage);
    }

    // The step panel, with the real help files: today's entries are offered
    // with their marks, and taking one writes only the entry itself.
    void assistantOffersTodaysWeb()
    {
        // StepCode is also set here; the panel is then expected to be visible once web mode is on.
        start("[Application]\nTypeWorks=1\nStepCode=1\n");
        // Copies the real HTML and CSS catalogues from the source tree into the fixture's own data
        // folder, so the panel reads the genuine entries.
        for (const char *name : {"HTML.ini", "CSS.ini"}) {
            QFile real(QStringLiteral(VORNA_SOURCE_DIR "/data/") + QLatin1String(name));
            QVERIFY(real.open(QIODevice::ReadOnly));
            QDir(f->dir.path()).mkpath(u"data"_s);
            f->writeFile(u"data/"_s + QLatin1String(name), real.readAll());
        }
        f->window->modes().modeWeb();
        RichTextBox *box = f->window->documents().docNew()->rtbText();
        auto *panel = static_cast<StepPanel *>(f->window->picStep());
        QVERIFY(panel->isVisible());
        // Returns the first exact match, or null when the list lacks the entry.
        const auto item = [](QListWidget *list, const QString &entry) {
            const auto items = list->findItems(entry, Qt::MatchExactly);
            return items.isEmpty() ? nullptr : items.first();
        };
        // Choosing an entry means making it current and pressing Return in the list.
        const auto take = [&](QListWidget *list, const QString &entry) {
            list->setCurrentItem(item(list, entry));
            QTest::keyClick(list, Qt::Key_Return);
        };

        // Typing '<' brings up the tag list. The marks read "HTML5" for new entries, "zastaralé"
        // for deprecated ones and nothing for classic ones.
        QTest::keyClicks(box->view(), u"<"_s);
        QListWidget *tags = panel->cobTag();
        QVERIFY(item(tags, u"SECTION"_s));
        QCOMPARE(StepPanel::markOf(item(tags, u"SECTION"_s)), u"HTML5"_s);
        QCOMPARE(StepPanel::markOf(item(tags, u"FONT"_s)), u"zastaralé"_s);
        QCOMPARE(StepPanel::markOf(item(tags, u"TABLE"_s)), QString());
        take(tags, u"SECTION"_s);
        // Taking a marked tag shows its mark at the start of the help description.
        QVERIFY2(panel->rtbHelp()->toPlainText().contains(u"Popis: (HTML5) "_s), qPrintable(panel->rtbHelp()->toPlainText()));
        QTest::keyClicks(box->view(), u" "_s);
        QListWidget *attributes = panel->cobAtribut();
        QCOMPARE(StepPanel::markOf(item(attributes, u"HIDDEN"_s)), u"HTML5"_s);
        QCOMPARE(StepPanel::markOf(item(attributes, u"CLASS="_s)), QString());
        QVERIFY(item(attributes, u"DATA-"_s) && item(attributes, u"ROLE="_s));
        take(attributes, u"ROLE="_s);
        QTest::keyClicks(box->view(), u"\""_s);
        take(panel->cobHodnota(), u"navigation"_s);
        QTest::keyClicks(box->view(), u">"_s);
        // Only the chosen entries and the typed characters reach the text; no mark is ever written
        // into it.
        QCOMPARE(box->text(), u"<SECTION ROLE=\"navigation\">"_s);

        // An input's new types follow the classic ten, marked where they are new.
        box->setText(QString());
        QTest::keyClicks(box->view(), u"<"_s);
        take(tags, u"INPUT"_s);
        QTest::keyClicks(box->view(), u" "_s);
        QCOMPARE(StepPanel::markOf(item(attributes, u"ALIGN="_s)), u"zastaralé"_s);
        take(attributes, u"TYPE="_s);
        QTest::keyClicks(box->view(), u"\""_s);
        QListWidget *values = panel->cobHodnota();
        // Checks the order of the type values, with "button" first, and that only the new types
        // carry the HTML5 mark.
        QCOMPARE(values->item(0)->text(), u"button"_s);
        QCOMPARE(StepPanel::markOf(item(values, u"date"_s)), u"HTML5"_s);
        QCOMPARE(StepPanel::markOf(item(values, u"text"_s)), QString());

        // CSS: flexible boxes among the properties and their values.
        box->setText(QString());
        // With the standard set to CSS, "P {" fills the same tag list with properties such as
        // "display:".
        panel->cobWebStandard()->setCurrentText(u"CSS"_s);
        QTest::keyClicks(box->view(), u"P {"_s);
        QCOMPARE(StepPanel::markOf(item(tags, u"display:"_s)), QString());
        QCOMPARE(StepPanel::markOf(item(tags, u"flex-direction:"_s)), u"CSS3"_s);
        take(tags, u"display:"_s);
        // A blank after the property brings up the value list, whose first entry is "block".
        QTest::keyClicks(box->view(), u" "_s);
        QVERIFY(values->isVisible());
        QCOMPARE(values->item(0)->text(), u"block"_s);
        QCOMPARE(StepPanel::markOf(item(values, u"flex"_s)), u"CSS3"_s);
        QCOMPARE(StepPanel::markOf(item(values, u"block"_s)), QString());
        take(values, u"flex"_s);
        QCOMPARE(box->text(), u"P {display: flex"_s);
        // The help for a CSS3 value begins with its mark.
        QVERIFY2(panel->rtbHelp()->toPlainText().startsWith(u"(CSS3) "_s), qPrintable(panel->rtbHelp()->toPlainText()));
    }

    // With no document open the main window's own File menu offers it too.
    void newHtml5PageWithNoDocument()
    {
        // A fresh fixture opens no document, so only the main window's own menu is there to offer
        // the item.
        start();
        QVERIFY(!f->window->activeDocument());
        QAction *item = nullptr;
        // Finds the item by object name; if several match, the last one found is kept.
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

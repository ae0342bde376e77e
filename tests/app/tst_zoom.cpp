// Zooming a document window through the real main window: the keys, the menu
// and Ctrl+wheel make the view's text larger or smaller, per window, and
// leave the document (saved bytes, changed mark, history, fonts) alone.
#include "DocWindow.h"
#include "DocumentController.h"
#include "ModeController.h"
#include "Ruler.h"
#include "ShellFixture.h"
#include "ZoomLevels.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

namespace {

// How tall the view draws the caret's line, in pixels.
int caretHeight(const RichTextBox *box)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box->view()))
        return plain->cursorRect().height();
    return static_cast<QTextEdit *>(box->view())->cursorRect().height();
}

void wheel(QWidget *view, int delta, Qt::KeyboardModifiers modifiers)
{
    auto *area = static_cast<QAbstractScrollArea *>(view);
    const QPointF at = area->viewport()->rect().center();
    QWheelEvent event(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &event);
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void zoomLeavesTheDocumentAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("rich text") << "note.rtf"
                                   << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} \\fs40 big\\par}");
        QTest::newRow("web page") << "page.htm" << QByteArray("<HTML><BODY>\nPage\n</BODY></HTML>\n");
        QTest::newRow("plain text") << "note.txt" << QByteArray("line one\nline two\n");
    }

    void zoomLeavesTheDocumentAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        ShellFixture f;
        MainWindow &w = *f.window;
        QApplication::setActiveWindow(&w);
        QVERIFY(w.documents().docOpen(f.writeFile(name, content)));
        DocWindow *doc = w.activeDocument();
        RichTextBox *box = doc->rtbText();
        QTextDocument *text = doc->document().textDocument();
        // A saved state to come back to, then one more change.
        box->select(0, 0);
        QTest::keyClicks(box->view(), "x");
        QTest::keyClick(box->view(), Qt::Key_S, Qt::ControlModifier);
        const QByteArray saved = f.readFile(name);
        QVERIFY(!doc->document().isChanged());
        QTest::keyClicks(box->view(), "y");
        QVERIFY(doc->document().isChanged());
        const QString before = doc->document().text();
        const int steps = text->availableUndoSteps();
        const QFont font = text->defaultFont();
        const int height = caretHeight(box);

        QSignalSpy contents(text, &QTextDocument::contentsChange);
        QSignalSpy mark(&doc->document(), &Document::changedMarkChanged);
        QTest::keyClick(box->view(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(box->view(), Qt::Key_Equal, Qt::ControlModifier);
        wheel(box->view(), 120, Qt::ControlModifier);
        QCOMPARE(box->zoom(), ZoomLevels::larger(ZoomLevels::larger(ZoomLevels::larger(ZoomLevels::kNormal))));
        QTRY_VERIFY(caretHeight(box) > height * 5 / 4);
        QTest::keyClick(box->view(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(box->zoom() > ZoomLevels::kNormal);

        // Nothing of the document knows.
        QCOMPARE(contents.size(), 0);
        QCOMPARE(mark.size(), 0);
        QVERIFY(doc->document().isChanged());
        QCOMPARE(doc->document().text(), before);
        QCOMPARE(text->availableUndoSteps(), steps);
        QCOMPARE(text->defaultFont(), font);
        QCOMPARE(w.windowTitle().contains(u'*'), false);

        // One undo takes the last keystroke; saving writes what it wrote before.
        QTest::keyClick(box->view(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box->view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.readFile(name), saved);
        QVERIFY(box->zoom() > ZoomLevels::kNormal);

        // Ctrl+0 shows the real size again.
        contents.clear();
        QTest::keyClick(box->view(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(box->zoom(), ZoomLevels::kNormal);
        QTRY_COMPARE(caretHeight(box), height);
        QCOMPARE(contents.size(), 0);
    }

    // The zoom makes the letters larger, not the paragraph indents, so the
    // ruler keeps its scale: a marker dragged by 48 px sets half an inch and
    // stays over the text's edge at any zoom.
    void rulerStaysOverTheIndents()
    {
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        RichTextBox *box = doc->rtbText();
        box->setText(QStringLiteral("indented paragraph"));
        box->setZoom(200);
        QCOMPARE(box->zoom(), 200);
        Ruler *ruler = doc->picRuler();
        QLabel *upper = ruler->marker(Ruler::Marker::Upper);
        QTest::mousePress(upper, Qt::LeftButton, {}, QPoint(4, 3));
        QTest::mouseMove(upper, QPoint(4 + 48, 3));
        QTest::mouseRelease(upper, Qt::LeftButton, {}, QPoint(4 + 48, 3));
        QCOMPARE(box->selIndent(), std::optional(720));

        for (int zoom : {200, ZoomLevels::kNormal, ZoomLevels::smallest()}) {
            box->setZoom(zoom);
            box->select(0, 0);
            auto *view = static_cast<QTextEdit *>(box->view());
            const int textEdge = view->viewport()->mapTo(doc, view->cursorRect().topLeft()).x();
            const int markerTip = upper->mapTo(doc, QPoint(upper->width() / 2, 0)).x();
            QVERIFY2(qAbs(textEdge - markerTip) <= 10, qPrintable(QStringLiteral("%1 %: %2 / %3").arg(zoom).arg(textEdge).arg(markerTip)));
        }
    }

    // Each window keeps its own zoom; a mode change (another view of the
    // text) keeps it; pressing a hundred times ends at the ladder's ends; a
    // plain wheel still scrolls.
    void perWindowAndBounded()
    {
        ShellFixture f;
        MainWindow &w = *f.window;
        QApplication::setActiveWindow(&w);
        DocWindow *first = w.documents().docNew();
        QTest::keyClicks(first->rtbText()->view(), "first");
        DocWindow *second = w.documents().docNew();
        QTest::keyClicks(second->rtbText()->view(), "second");
        QCOMPARE(w.activeDocument(), second);

        QAction *in = w.menuItem(QStringLiteral("mWzoomin"));
        QAction *out = w.menuItem(QStringLiteral("mWzoomout"));
        QVERIFY(in && out && w.menuItem(QStringLiteral("mWzoomreset")));
        for (int i = 0; i < 100; ++i)
            in->trigger();
        QCOMPARE(second->rtbText()->zoom(), ZoomLevels::largest());
        QCOMPARE(first->rtbText()->zoom(), ZoomLevels::kNormal);

        // Web mode shows code in its own font, so each view is compared with itself.
        const int bigText = caretHeight(second->rtbText());
        w.modes().setWebMode(true);
        QCOMPARE(second->rtbText()->zoom(), ZoomLevels::largest());
        const int bigWeb = caretHeight(second->rtbText());
        w.modes().setWebMode(false);
        QCOMPARE(caretHeight(second->rtbText()), bigText);

        for (int i = 0; i < 100; ++i)
            QTest::keyClick(second->rtbText()->view(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(second->rtbText()->zoom(), ZoomLevels::smallest());
        QVERIFY(caretHeight(second->rtbText()) < bigText);
        w.modes().setWebMode(true);
        QVERIFY(caretHeight(second->rtbText()) < bigWeb);
        w.modes().setWebMode(false);
        QCOMPARE(first->rtbText()->zoom(), ZoomLevels::kNormal);

        wheel(second->rtbText()->view(), 120, Qt::NoModifier);
        QCOMPARE(second->rtbText()->zoom(), ZoomLevels::smallest());
        // The keypad's plus is the same key.
        QTest::keyClick(second->rtbText()->view(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(second->rtbText()->zoom(), ZoomLevels::larger(ZoomLevels::smallest()));

        // Without a document the items are off.
        first->document().setChanged(false);
        second->document().setChanged(false);
        QVERIFY(w.documents().closeAll());
        QTRY_VERIFY(!in->isEnabled());
        QVERIFY(!out->isEnabled());
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"

// The left panel's pages in the real window: each button shows its page with
// the focus where the user starts, and Alt+arrows in the page resize the panel.
#include "PanelHost.h"
#include "ShellFixture.h"

#include <QTest>
#include <QToolBar>

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void buttonsShowPagesAndAltArrowsResize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("files") << "file" << int(PanelHost::Files) << "dlbFile";
        QTest::newRow("colours") << "color" << int(PanelHost::Colors) << "picPaleta";
        QTest::newRow("dictionary") << "dictionary" << int(PanelHost::Dictionary) << "lblState"; // no database here
        QTest::newRow("web standards") << "webstandard" << int(PanelHost::WebStandards) << "mfgWebManual";
    }
    void buttonsShowPagesAndAltArrowsResize()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, focus);
        ShellFixture f;
        // The window is made active first, since otherwise QApplication::focusWidget() can be null
        // and the focus check below would fail.
        QApplication::setActiveWindow(f.window.get());
        // Each row names a button on the left toolbar, the index of the page it should show, and
        // the object name of the widget that should hold the focus afterwards.
        f.window->button(f.window->tobPanLeft(), button)->trigger();
        QVERIFY(f.window->picLeft()->isVisible());
        QVERIFY(f.window->leftPages().at(page)->isVisible());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), focus);

        // Alt+Right must widen the panel by exactly 120 and Alt+Left must take the same 120 back.
        // Comparing against the saved width keeps the test independent of the width the fixture
        // starts with.
        const double width = f.context->shell.panelLeftWidth;
        QTest::keyClick(focused, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, width + 120);
        QTest::keyClick(focused, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, width);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"

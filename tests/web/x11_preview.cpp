// The page preview on a real X server: the first preview leaves the main
// window's native window and keyboard focus alone, the page shows, takes the
// keys once it has the focus, and the main window's shortcuts still work there.
#include "DocWindow.h"
#include "DocumentController.h"
#include "PageLoad.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace {

bool mapped(const char *library)
{
    return libraryMapped(library);
}

// Runs `command` and a real event loop until the page has loaded.
template<typename Command>
bool loaded(DocWindow *doc, Command command)
{
    const QString title = loadedTitle(doc, command);
    return title != u"<no browser>" && title != u"<timeout>";
}

// Red, and it writes every key it gets into its title.
const QString kPage = QStringLiteral("<HTML><BODY style=\"background:#ff0000\" "
                                     "onkeydown=\"document.title += event.key\"><P>Dobrý den</P></BODY></HTML>");

} // namespace

class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    void theFirstPreviewKeepsTheMainWindow()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DocWindow *doc = w.documents().docNew();
        doc->rtbText()->setText(kPage);
        const QPointer<QWindow> native = w.windowHandle();
        const WId id = w.winId();
        // Nothing of the GL stack is loaded before the first preview.
        QVERIFY(!mapped("_dri.so") && !mapped("libGLX_mesa"));

        // The split view shows the page and leaves the focus in the text.
        QVERIFY(loaded(doc, [&] { w.button(w.tobPanLeft(), "screenhalf")->trigger(); }));
        // Once the page is on screen, the main window is still the one it was.
        QWidget *page = doc->browser();
        const QPoint centre = page->mapToGlobal(page->rect().center());
        QTRY_COMPARE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(centre), QColor(Qt::red));
        QVERIFY(native);
        QCOMPARE(w.windowHandle(), native.data());
        QCOMPARE(w.winId(), id);
        QCOMPARE(QGuiApplication::focusWindow(), native.data());
        QCOMPARE(QApplication::focusWidget(), doc->rtbText()->view());
    }

    void thePageTakesTheKeysAndShortcutsStillWork()
    {
        ShellFixture f("[Application]\nTypeWorks=1\n");
        MainWindow &w = *f.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DocWindow *doc = w.documents().docNew();
        doc->rtbText()->setText(kPage);
        QVERIFY(loaded(doc, [&] { w.menuItem("mDwebview")->trigger(); }));
        QCOMPARE(doc->view(), DocWindow::View::Preview);

        // The frame hands the activation on to the page's own window.
        doc->browser()->setFocus();
        QTRY_VERIFY(QGuiApplication::focusWindow()
                    && QGuiApplication::focusWindow()->objectName() == QLatin1String("webPageWindow"));
        QWindow *pageWindow = QGuiApplication::focusWindow();
        QTest::keyClick(pageWindow, Qt::Key_A);
        QTest::keyClick(pageWindow, Qt::Key_B);
        QTRY_COMPARE(doc->pageView()->title(), QStringLiteral("ab"));
        QCOMPARE(doc->rtbText()->text(), kPage); // nothing reached the hidden source

        // Ctrl+F9 of the Document menu goes back to editing from the page.
        QTest::keyClick(pageWindow, Qt::Key_F9, Qt::ControlModifier);
        QCOMPARE(doc->view(), DocWindow::View::Editing);
    }
};

QTEST_MAIN(TestPreviewWindow)
#include "x11_preview.moc"

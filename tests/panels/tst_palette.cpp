// The colour palette: the chart drawn by code, what pointing shows in each
// mode, and what a click does to the active document.
#include "ColorPalette.h"
#include "ColorPanel.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "PanelHost.h"
#include "ShellFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>

namespace {

// Scans row by row from the top left and returns the first pixel whose colour equals the given one
// exactly, or (-1, -1) if none does. The tests use it to aim the mouse at a known colour without
// fixed coordinates.
QPoint find(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return {x, y};
    return {-1, -1};
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void chartHasItsBlocksBandsAndRamp()
    {
        // The chart is generated in code rather than loaded, so its size and a few sampled pixels
        // are checked directly.
        const QImage chart = ColorPalette::image();
        QCOMPARE(chart.size(), QSize(120, 748));
        // Pure colours in the middle rows, white bands between the blocks,
        // near white at the top and near black at the bottom of each stripe.
        for (const QColor &pure : {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 0, 0), QColor(255, 255, 255)})
            QVERIFY2(find(chart, pure).x() >= 0, qPrintable(pure.name()));
        QCOMPARE(chart.pixelColor(60, 170), QColor(Qt::white));
        QVERIFY(chart.pixelColor(0, 0).lightness() > 230);
        QVERIFY(chart.pixelColor(0, 168).lightness() < 25);
        QVERIFY(chart.pixelColor(0, 0).red() > chart.pixelColor(0, 0).blue()); // still a tint of red
    }

    void pointingAtPureRed_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("text");
        // The two modes differ in padding as well as content: web mode puts a space after the hex
        // code, and text mode puts one before the components. The strings are compared exactly.
        QTest::newRow("web mode") << true << "#FF0000 ";
        QTest::newRow("text mode") << false << " R-255 G-0 B-0";
    }
    void pointingAtPureRed()
    {
        QFETCH(bool, web);
        QFETCH(QString, text);
        // pointText is checked on its own first; the same string is then expected from a real
        // mouse move over the page.
        QCOMPARE(ColorPalette::pointText(QColor(255, 0, 0), web), text);

        ShellFixture f;
        f.context->shell.webdoc = web;
        f.window->showLeftPage(PanelHost::Colors);
        ColorPanel *page = f.window->panels().colors();
        const QPoint red = find(ColorPalette::image(), QColor(255, 0, 0));
        // The local position is the pixel found in the chart image, so the widget's coordinates
        // are taken to match the image's. The global position is mapped from it.
        QMouseEvent move(QEvent::MouseMove, red, page->picPaleta()->mapToGlobal(red), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move synchronously, so the label and the tool tip can be checked
        // straight after.
        QApplication::sendEvent(page->picPaleta(), &move);
        QCOMPARE(page->lblColorHex()->text(), text);
        QCOMPARE(page->picPaleta()->toolTip(), text);
        // What a screen reader reads follows the pointer.
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(page->lblColorHex());
        QVERIFY(shown);
        // The accessible name is the trimmed text, so the padding space of either mode is not read
        // out.
        QCOMPARE(shown->text(QAccessible::Name), text.trimmed());
        // A second move, onto black, shows the accessible name follows the pointer instead of
        // keeping its first value.
        const QPoint black = find(ColorPalette::image(), QColor(0, 0, 0));
        QMouseEvent moveOn(QEvent::MouseMove, black, page->picPaleta()->mapToGlobal(black), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page->picPaleta(), &moveOn);
        QCOMPARE(shown->text(QAccessible::Name), ColorPalette::pointText(QColor(0, 0, 0), web).trimmed());
    }

    void clickWritesTheCodeInWebModeAndColoursTheSelectionInTextMode()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        f.window->showLeftPage(PanelHost::Colors);
        ColorPanel *page = f.window->panels().colors();
        const QPoint red = find(ColorPalette::image(), QColor(255, 0, 0));
        // The new document becomes the one the palette writes into.
        DocWindow *doc = f.window->documents().docNew();

        // Each trigger of the webdoc button flips the mode. Here the first gives web mode, the
        // second text mode, and the third web mode again.
        f.window->button(f.window->tobMain(), QStringLiteral("webdoc"))->trigger();
        doc->rtbText()->setText(QStringLiteral("color=\"blue\""));
        // Four characters from index 7 cover blue inside the quotes, so the click replaces exactly
        // that word with the red code.
        doc->rtbText()->select(7, 4);
        QTest::mouseClick(page->picPaleta(), Qt::LeftButton, {}, red);
        QCOMPARE(doc->document().text(), QStringLiteral("color=\"#FF0000\""));
        // After the click the focus returns to the editor view, so typing can continue without
        // another click.
        QCOMPARE(QApplication::focusWidget(), doc->rtbText()->view());

        f.window->button(f.window->tobMain(), QStringLiteral("webdoc"))->trigger();
        // The range 0..5 is the word color. In text mode the click only recolours these
        // characters.
        doc->rtbText()->select(0, 5);
        QTest::mouseClick(page->picPaleta(), Qt::LeftButton, {}, red);
        QCOMPARE(doc->document().text(), QStringLiteral("color=\"#FF0000\"")); // the text stays
        QCOMPARE(doc->rtbText()->selColor(), QColor(255, 0, 0));
        // The swatch on the format toolbar also takes the picked colour, which shows up in its
        // style sheet.
        auto *swatch = f.window->tobFormat()->findChild<QLabel *>(QStringLiteral("picTcolor1"));
        QVERIFY(swatch->styleSheet().contains(QStringLiteral("#FF0000"), Qt::CaseInsensitive));

        // From the keyboard: the marker starts at the top left corner.
        doc->rtbText()->select(0, 5);
        f.window->button(f.window->tobMain(), QStringLiteral("webdoc"))->trigger();
        page->picPaleta()->setFocus();
        // Down moves the marker one step from its top-left start, and Space picks the colour under
        // it. Whatever that colour is, web mode writes a code beginning with '#' over the selected
        // word.
        QTest::keyClick(page->picPaleta(), Qt::Key_Down);
        QTest::keyClick(page->picPaleta(), Qt::Key_Space);
        QVERIFY(doc->document().text().startsWith(QStringLiteral("#")));
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"

// Where document windows go: new windows, files opened together, the Window menu's arrangements.
#include "DocWindow.h"
#include "DocumentController.h"
#include "ShellFixture.h"
#include "WindowArrangement.h"
#include "WindowPlacement.h"

#include "IniFile.h"
#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

// Tests how document windows are placed: first the pure geometry of WindowPlacement, then the main
// window's behaviour for new windows, tabs, session settings, icons, files opened together and
// cascading.
class TestWindows : public QObject
{
    Q_OBJECT

    static QList<QMdiSubWindow *> frames(const ShellFixture &f)
    {
        // Creation order makes index 0 the first window made, matching the order of the docNew and
        // openFiles calls.
        return f.window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    }

    // Every window inside the area, at least half of it in each direction, no two at one place.
    static void checkUsableAndApart(const ShellFixture &f)
    {
        // Sub-window geometry is given in the viewport's coordinates, so its rect, starting at
        // 0,0, is the space the windows must fit in.
        const QRect area = f.window->mdiArea()->viewport()->rect();
        QList<QPoint> corners;
        for (QMdiSubWindow *sub : frames(f)) {
            const QRect r = sub->geometry();
            // The failure message gives the offending rectangle as x,y WxH.
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4 leaves the area")
                                                      .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            // Each window must keep at least half the area's width and height, so its text stays
            // usable.
            QVERIFY(r.width() >= area.width() / 2);
            QVERIFY(r.height() >= area.height() / 2);
            // Two windows with the same top-left corner would lie exactly over one another's title
            // bars.
            QVERIFY(!corners.contains(r.topLeft()));
            corners.append(r.topLeft());
        }
    }

private slots:
    // Each row gives the previous window and where next() puts the following one in an 800x600
    // area with an offset of 20. The window moves 20 right and down, is cut at the area's edge,
    // grows to half the area if smaller, or goes back to the corner when cutting would leave less
    // than half.
    void placementStaysInsideTheArea_data()
    {
        QTest::addColumn<QRect>("previous");
        QTest::addColumn<QRect>("expected");
        // From 0,0 the window moves to 20,20 and is cut to 800 - 20 = 780 by 600 - 20 = 580.
        QTest::newRow("after a window filling the area") << QRect(0, 0, 800, 600) << QRect(20, 20, 780, 580);
        QTest::newRow("after a window of half the area") << QRect(100, 50, 400, 300) << QRect(120, 70, 400, 300);
        QTest::newRow("cut where the area ends") << QRect(20, 20, 780, 580) << QRect(40, 40, 760, 560);
        // Moved to 420,320, only 380x280 would remain, below half of 800x600, so it starts again
        // at 0,0 and keeps its 400x300.
        QTest::newRow("back to the corner when too little is left") << QRect(400, 300, 400, 300)
                                                                     << QRect(0, 0, 400, 300);
        // 300x200 is below the 400x300 minimum, so the next window takes that half size at the
        // offset.
        QTest::newRow("after a small window at the corner: half the area, one offset in")
            << QRect(0, 0, 300, 200) << QRect(20, 20, 400, 300);
    }

    void placementStaysInsideTheArea()
    {
        QFETCH(QRect, previous);
        QFETCH(QRect, expected);
        const QRect area(0, 0, 800, 600);
        const QRect placed = WindowPlacement::next(area, &previous, 20);
        QCOMPARE(placed, expected);
        QVERIFY(area.contains(placed));
        // Without a previous window, the new one fills the whole area.
        QCOMPARE(WindowPlacement::next(area, nullptr, 20), area);
    }

    // cascade() gives all windows one size, so the last one, offset by 4 x 25 = 100, ends exactly
    // at the area's corner: 800 - 100 = 700 by 600 - 100 = 500.
    void cascadeKeepsTheWindowsLarge()
    {
        const QRect area(0, 0, 800, 600);
        const QList<QRect> five = WindowPlacement::cascade(area, 5, 25);
        QCOMPARE(five.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(five[i], QRect(25 * i, 25 * i, 700, 500));
        // More windows than offsets fit: they start again at the corner, none smaller than half the area.
        const QList<QRect> many = WindowPlacement::cascade(area, 40, 25);
        for (const QRect &r : many) {
            QVERIFY(area.contains(r));
            QVERIFY(r.width() >= 400 && r.height() >= 300);
        }
        QCOMPARE(many[0].topLeft(), QPoint(0, 0));
        // A single window simply fills the area.
        QCOMPARE(WindowPlacement::cascade(area, 1, 25), QList<QRect>{area});
    }

    // Rows give a window, the area changing from 800x600 to newArea, and the result. An edge that
    // touched the old right or bottom border moves to the new one and the top-left stays, but a
    // change that would leave less than half the new area is not applied.
    void windowsThatReachTheEdgeFollowTheArea_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("newArea");
        QTest::addColumn<QRect>("expected");
        const QRect bigger(0, 0, 1200, 900);
        QTest::newRow("filling the area: fills the larger one") << QRect(0, 0, 800, 600) << bigger << bigger;
        // 40,40,760,560 reaches both 800 and 600, so both edges move: 1200 - 40 = 1160 by 900 - 40
        // = 860.
        QTest::newRow("cascaded down to the corner: keeps its corner")
            << QRect(40, 40, 760, 560) << bigger << QRect(40, 40, 1160, 860);
        // Its bottom is at 350, so only the width follows: 1200 - 100 = 1100.
        QTest::newRow("reaching the right edge only") << QRect(100, 50, 700, 300) << bigger << QRect(100, 50, 1100, 300);
        QTest::newRow("inside, away from the edges: stays") << QRect(10, 10, 300, 200) << bigger << QRect(10, 10, 300, 200);
        QTest::newRow("filling the area: fills the smaller one")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300);
        // Following the 700x500 area would leave 200x100, below half of it, so the window keeps
        // its geometry.
        QTest::newRow("would shrink below half of the area: stays")
            << QRect(500, 400, 300, 200) << QRect(0, 0, 700, 500) << QRect(500, 400, 300, 200);
    }

    void windowsThatReachTheEdgeFollowTheArea()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, newArea);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::follow(window, QRect(0, 0, 800, 600), newArea), expected);
    }

    // Ctrl+N reaches the shortcut only while the main window is active. The first window fills the
    // viewport, and the second moves by one title-bar step but still ends at the right and bottom
    // borders; after the main window grows, both stretch to the new viewport.
    void aNewWindowFillsTheAreaAndKeepsFillingItWhenTheMainWindowGrows()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QMdiArea *area = f.window->mdiArea();
        QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(frames(f).size(), 2);
        const QRect before = area->viewport()->rect();
        QVERIFY(before.width() > 600 && before.height() > 300);
        QCOMPARE(frames(f)[0]->geometry(), before);
        // The offset is taken from the area itself, as the application computes it, instead of a
        // fixed number.
        const int step = WindowArrangement::titleBarStep(*area);
        QCOMPARE(frames(f)[1]->geometry(), before.adjusted(step, step, 0, 0));

        f.window->resize(f.window->size() + QSize(300, 200));
        // The viewport grows only once the resize has been processed, so the check retries until
        // it has.
        QTRY_VERIFY(area->viewport()->width() > before.width());
        const QRect after = area->viewport()->rect();
        QCOMPARE(frames(f)[0]->geometry(), after);
        QCOMPARE(frames(f)[1]->geometry(), after.adjusted(step, step, 0, 0));
    }

    // The stored window-state setting still takes effect over the placement rules; with this value
    // the test expects the first window maximized.
    void theWindowStateSettingStillDecides()
    {
        ShellFixture f("[Editor]\nWindowState=2\n");
        DocWindow *doc = f.window->documents().docNew();
        QVERIFY(frames(f).first()->isMaximized());
        // The main window's title names the document once, changed or not.
        const QString title = f.context->texts.appTitle + QStringLiteral(" - [Vizuvu 1]");
        QCOMPARE(f.window->windowTitle(), title);
        QTest::keyClicks(doc->rtbText()->view(), "abc");
        QCOMPARE(f.window->windowTitle(), title);
    }

    void tabViewKeepsEveryDocumentAndItsChangedMark()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QMdiArea *area = f.window->mdiArea();
        DocumentController &docs = f.window->documents();
        docs.docNew();
        DocWindow *changed = docs.docNew();
        QTest::keyClicks(changed->rtbText()->view(), "abc");
        QVERIFY(changed->document().isChanged());
        QAction *tabs = f.window->menuItem(QStringLiteral("mWtabs"));
        // The item must be a checkable toggle that starts off, since no setting asked for tabs.
        QVERIFY(tabs && tabs->isCheckable() && !tabs->isChecked());
        QCOMPARE(tabs->text(), QStringLiteral("&Karty"));
        const QStringList arrangements{QStringLiteral("mWcascade"), QStringLiteral("mWpod"), QStringLiteral("mWvedle"),
                                       QStringLiteral("mWicons")};
        for (const QString &name : arrangements)
            QVERIFY2(f.window->menuItem(name)->isEnabled(), qPrintable(name));

        tabs->trigger();
        QCOMPARE(area->viewMode(), QMdiArea::TabbedView);
        QVERIFY(tabs->isChecked());
        auto *bar = area->findChild<QTabBar *>();
        QVERIFY(bar && bar->tabsClosable() && bar->isMovable());
        QCOMPARE(bar->count(), 2);
        QCOMPARE(bar->tabText(0), QStringLiteral("Vizuvu 1"));
        // Only the tab text carries the * mark; the main window's title names the active document
        // without it.
        QCOMPARE(bar->tabText(1), QStringLiteral("Vizuvu 2*"));
        QCOMPARE(f.window->windowTitle(), f.context->texts.appTitle + QStringLiteral(" - [Vizuvu 2]"));
        // While tabs are shown, the window arrangement items are disabled.
        for (const QString &name : arrangements)
            QVERIFY2(!f.window->menuItem(name)->isEnabled(), qPrintable(name));
        // A window made now is a tab too, and saving clears the mark in its tab.
        docs.docNew();
        QCOMPARE(bar->count(), 3);
        QCOMPARE(bar->tabText(2), QStringLiteral("Vizuvu 3"));
        // The tab text follows the changed flag both ways, without any save being run.
        changed->document().setChanged(false);
        QCOMPARE(bar->tabText(1), QStringLiteral("Vizuvu 2"));
        changed->document().setChanged(true);
        QCOMPARE(bar->tabText(1), QStringLiteral("Vizuvu 2*"));
        // A tab's close button asks about the changes as closing a window does;
        // cancelled, the tab stays.
        f.prompts.answers.enqueue(Prompts::Answer::Cancel);
        // Index 1 is the changed document; its close button sits on the tab's right side.
        QWidget *close = bar->tabButton(1, QTabBar::RightSide);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // One question was asked and Cancel was the queued answer, so all three tabs remain.
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(bar->count(), 3);

        tabs->trigger();
        QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
        QVERIFY(!tabs->isChecked());
        // Back in window view, all three documents are sub-windows again, including the one whose
        // close was cancelled, and its unsaved text is kept.
        QCOMPARE(frames(f).size(), 3);
        QCOMPARE(changed->rtbText()->text(), QStringLiteral("abc"));
        QVERIFY(changed->document().isChanged());
        // The sub-window's own title has no * mark.
        QCOMPARE(changed->subWindow()->windowTitle(), QStringLiteral("Vizuvu 2"));
        checkUsableAndApart(f);
        for (const QString &name : arrangements)
            QVERIFY2(f.window->menuItem(name)->isEnabled(), qPrintable(name));
    }

    // Only the stored value 1 turns tabs on at start; any other value, including text or nothing,
    // leaves them off.
    void theTabViewIsRemembered_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("tabs");
        QTest::newRow("on") << QByteArray("1") << true;
        QTest::newRow("off") << QByteArray("0") << false;
        QTest::newRow("not a number") << QByteArray("Karty") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }

    void theTabViewIsRemembered()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, tabs);
        ShellFixture f("[Application]\nTabbedView=" + stored + "\n");
        QCOMPARE(f.window->mdiArea()->viewMode() == QMdiArea::TabbedView, tabs);
        QCOMPARE(f.window->menuItem(QStringLiteral("mWtabs"))->isChecked(), tabs);
        f.window->menuItem(QStringLiteral("mWtabs"))->trigger();
        // After one toggle, writing the session must store the new state, the opposite of the one
        // loaded.
        f.window->writeSession();
        QCOMPARE(readSetting(f.context->ini, SettingKeys::TabbedView), tabs ? QStringLiteral("0") : QStringLiteral("1"));
    }

    void everyWindowShowsTheProgramsOwnPicture()
    {
        ShellFixture f;
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // Drawn at any size, with something on it (a missing SVG engine gives nothing).
        for (const int size : {16, 32, 48, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.pixelColor(size / 2, size / 2).alpha() == 255);
            QVERIFY(image.pixelColor(0, 0).alpha() < 255); // the tile's rounded corner
        }
        // The same cache key means the main window uses the application icon's own data, not a
        // separately loaded copy.
        QCOMPARE(f.window->windowIcon().cacheKey(), icon.cacheKey());
        f.window->documents().docNew();
        // Turning tabs on between the two new documents covers windows made in both view modes.
        f.window->setTabbedView(true);
        f.window->documents().docNew();
        for (QMdiSubWindow *sub : frames(f)) {
            // The attribute shows that an icon was set on each sub-window explicitly rather than
            // left to inherit one.
            QVERIFY(sub->testAttribute(Qt::WA_SetWindowIcon));
            QCOMPARE(sub->windowIcon().cacheKey(), icon.cacheKey());
        }
    }

    // Five files opened in one call must each get a window inside the area, at least half its
    // size, with no two sharing a corner.
    void filesOpenedTogetherLieInsideTheAreaOffsetFromEachOther()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QStringList paths;
        for (int i = 1; i <= 5; ++i)
            paths << f.writeFile(QStringLiteral("file%1.txt").arg(i), "text");
        f.window->documents().openFiles(paths);
        QCOMPARE(frames(f).size(), 5);
        checkUsableAndApart(f);
        const int step = WindowArrangement::titleBarStep(*f.window->mdiArea());
        // The first takes the free area, each next one follows the one before it.
        QCOMPARE(frames(f).first()->geometry(), f.window->mdiArea()->viewport()->rect());
        for (int i = 1; i < 5; ++i)
            QCOMPARE(frames(f)[i]->pos(), frames(f)[i - 1]->pos() + QPoint(step, step));
    }

    // Stacking with mWpod and then cascading must leave windows one title-bar step apart and every
    // text view taller than 100 pixels.
    void cascadeAfterStackingKeepsTheText()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        DocumentController &docs = f.window->documents();
        for (int i = 0; i < 4; ++i)
            docs.docNew();
        f.window->menuItem(QStringLiteral("mWpod"))->trigger();
        f.window->menuItem(QStringLiteral("mWcascade"))->trigger();
        checkUsableAndApart(f);
        const int step = WindowArrangement::titleBarStep(*f.window->mdiArea());
        for (qsizetype i = 1; i < frames(f).size(); ++i)
            QCOMPARE(frames(f)[i]->pos(), frames(f)[i - 1]->pos() + QPoint(step, step));
        // The text area of each window is usable, not a bare title bar.
        for (DocWindow *doc : f.window->documentWindows())
            QVERIFY(doc->rtbText()->view()->height() > 100);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

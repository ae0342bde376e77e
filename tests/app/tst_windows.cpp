// Where document windows go: new windows, files opened together, the Window menu's arrangements.
#include "DocWindow.h"
#include "DocumentController.h"
#include "ShellFixture.h"
#include "WindowArrangement.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class TestWindows : public QObject
{
    Q_OBJECT

    static QList<QMdiSubWindow *> frames(const ShellFixture &f)
    {
        return f.window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    }

    // Every window inside the area, at least half of it in each direction, no two at one place.
    static void checkUsableAndApart(const ShellFixture &f)
    {
        const QRect area = f.window->mdiArea()->viewport()->rect();
        QList<QPoint> corners;
        for (QMdiSubWindow *sub : frames(f)) {
            const QRect r = sub->geometry();
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4 leaves the area")
                                                      .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            QVERIFY(r.width() >= area.width() / 2);
            QVERIFY(r.height() >= area.height() / 2);
            QVERIFY(!corners.contains(r.topLeft()));
            corners.append(r.topLeft());
        }
    }

private slots:
    void placementStaysInsideTheArea_data()
    {
        QTest::addColumn<QRect>("previous");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("after a window filling the area") << QRect(0, 0, 800, 600) << QRect(20, 20, 780, 580);
        QTest::newRow("after a window of half the area") << QRect(100, 50, 400, 300) << QRect(120, 70, 400, 300);
        QTest::newRow("cut where the area ends") << QRect(20, 20, 780, 580) << QRect(40, 40, 760, 560);
        QTest::newRow("back to the corner when too little is left") << QRect(400, 300, 400, 300)
                                                                     << QRect(0, 0, 400, 300);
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
        QCOMPARE(WindowPlacement::next(area, nullptr, 20), area);
    }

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
        QCOMPARE(WindowPlacement::cascade(area, 1, 25), QList<QRect>{area});
    }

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

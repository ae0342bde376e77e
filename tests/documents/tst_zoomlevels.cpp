// The zoom ladder and the wheel's notches.
#include "ZoomLevels.h"

#include <QTest>

class TestZoomLevels : public QObject
{
    Q_OBJECT

private slots:
    // Stepping goes through every level in order and stops at both ends, from
    // any value in between too.
    void ladderIsBounded()
    {
        int up = ZoomLevels::kNormal;
        int previous = up;
        for (int i = 0; i < 100; ++i) {
            up = ZoomLevels::larger(up);
            QVERIFY(up >= previous);
            previous = up;
        }
        QCOMPARE(up, ZoomLevels::largest());
        int down = ZoomLevels::kNormal;
        for (int i = 0; i < 100; ++i)
            down = ZoomLevels::smaller(down);
        QCOMPARE(down, ZoomLevels::smallest());
        QVERIFY(ZoomLevels::smallest() > 0 && ZoomLevels::smallest() < ZoomLevels::kNormal);
        QVERIFY(ZoomLevels::largest() > ZoomLevels::kNormal && ZoomLevels::largest() <= 1000);

        // Back and forth lands where it started.
        QCOMPARE(ZoomLevels::smaller(ZoomLevels::larger(ZoomLevels::kNormal)), ZoomLevels::kNormal);
        // A value between two levels goes to the neighbour on that side.
        const int next = ZoomLevels::larger(ZoomLevels::kNormal);
        QCOMPARE(ZoomLevels::larger(ZoomLevels::kNormal + 1), next);
        QCOMPARE(ZoomLevels::smaller(next - 1), ZoomLevels::kNormal);
        QCOMPARE(ZoomLevels::larger(100000), ZoomLevels::largest());
        QCOMPARE(ZoomLevels::smaller(-5), ZoomLevels::smallest());
    }

    void wheel_data()
    {
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("notch up") << QList<int>{120} << QList<int>{1};
        QTest::newRow("notch down") << QList<int>{-120} << QList<int>{-1};
        QTest::newRow("two notches at once") << QList<int>{240} << QList<int>{2};
        QTest::newRow("touch pad parts") << QList<int>{40, 40, 40, 40} << QList<int>{0, 0, 1, 0};
        QTest::newRow("a turn back starts afresh") << QList<int>{100, -30, -90} << QList<int>{0, 0, -1};
    }

    void wheel()
    {
        QFETCH(QList<int>, turns);
        QFETCH(QList<int>, levels);
        ZoomLevels::Wheel wheel;
        QList<int> got;
        for (int delta : turns)
            got.append(wheel.turn(delta));
        QCOMPARE(got, levels);
    }
};

QTEST_GUILESS_MAIN(TestZoomLevels)
#include "tst_zoomlevels.moc"

// Where the text, the ruler and the browser go inside a document window.
#include "DocLayout.h"

#include <QTest>

class TestDocLayout : public QObject
{
    Q_OBJECT
private slots:
    // A 600 by 401 window with a 19-pixel ruler: the odd height makes each split half 401 / 2 =
    // 200 rows, with the browser starting at row 200 and the last row left to neither; the ruler
    // takes 19 rows off the top, leaving 382.
    void geometry_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("ruler");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("browser");
        QTest::newRow("whole area") << false << false << QRect(0, 0, 600, 401) << QRect(0, 0, 600, 401);
        QTest::newRow("split halves") << true << false << QRect(0, 0, 600, 200) << QRect(0, 200, 600, 200);
        QTest::newRow("ruler pushes the text down") << false << true << QRect(0, 19, 600, 382) << QRect(0, 0, 600, 401);
        // With both, the text ignores the split and runs from row 19 to the bottom, over the
        // browser's half.
        QTest::newRow("ruler wins over the split") << true << true << QRect(0, 19, 600, 382) << QRect(0, 200, 600, 200);
    }
    void geometry()
    {
        QFETCH(bool, split);
        QFETCH(bool, ruler);
        const DocLayoutGeometry g = docLayout(600, 401, split, ruler, 19);
        QTEST(g.text, "text");
        QTEST(g.browser, "browser");
    }
};

QTEST_GUILESS_MAIN(TestDocLayout)
#include "tst_doclayout.moc"

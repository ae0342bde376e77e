// Squeezing and spreading web code.
#include "CodeCompression.h"

#include <QTest>

class TestCompression : public QObject
{
    Q_OBJECT
private slots:
    void compress_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("statement ends keep a blank") << "a: 1;\nb: 2;\n" << "a: 1; b: 2; ";
        QTest::newRow("words on two lines stay apart") << "Hello\nworld" << "Hello world";
        QTest::newRow("tags on two lines stay apart") << "<P>\n<B>x</B>" << "<P> <B>x</B>";
        QTest::newRow("a break next to a blank leaves no blank") << "a \nb\n c" << "a b c";
        QTest::newRow("blank lines count once") << "a\n\n\nb" << "a b";
        QTest::newRow("indentation goes") << "<UL>\n   <LI>x</LI>\n</UL>" << "<UL> <LI>x</LI> </UL>";
        QTest::newRow("tabs become blanks") << "a\t\tb" << "a b";
        QTest::newRow("leading and trailing breaks go") << "\nx\n" << "x";
        for (int n = 2; n <= 10; ++n)
            QTest::addRow("%d blanks", n) << "a" + QString(n, ' ') + "b" << "a b";
        QTest::newRow("11 blanks") << "a" + QString(11, ' ') + "b" << "a  b";
    }
    void compress()
    {
        QFETCH(QString, input);
        QTEST(CodeCompression::compress(input), "output");
    }

    void expand_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("tags and declarations") << "<P>a&nbsp;b</P>" << "<P>\na&nbsp;\nb</P>\n";
        QTest::newRow("a break that was there stays") << "a;\nb" << "a;\n\nb";
    }
    void expand()
    {
        QFETCH(QString, input);
        QTEST(CodeCompression::expand(input), "output");
    }
};

QTEST_GUILESS_MAIN(TestCompression)
#include "tst_compression.moc"

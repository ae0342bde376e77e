// Find and replace over a text document, without any window.
#include "SearchLogic.h"
#include "Texts.h"

#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using SearchLogic::Direction;

// Each slot fills a bare QTextDocument and calls one SearchLogic function on it.
class TestSearchLogic : public QObject
{
    Q_OBJECT
private slots:
    void searchFromCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("lastFind");
        QTest::addColumn<bool>("newSearch");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("expected");

        // 40000 filler characters put the only match at 40000, far from the caret.
        const QString far = QString(40000, u'x') + u"ab"_s;
        QTest::newRow("fresh search takes the caret") << "abab" << "ab" << 0 << 0 << true << true << false << 0;
        // A repeat whose caret still sits on the last match at 0 skips it and finds the next at 2.
        QTest::newRow("repeat skips the last match") << "abab" << "ab" << 0 << 0 << false << true << false << 2;
        // From the last match at 2 nothing lies ahead, and the search does not wrap: -1.
        QTest::newRow("repeat past the last one") << "abab" << "ab" << 2 << 2 << false << true << false << -1;
        // The caret at 1 differs from the last match at 0, so the search starts from the caret and
        // finds 2.
        QTest::newRow("moved caret starts there") << "abab" << "ab" << 1 << 0 << false << true << false << 2;
        // Searching up from 3 passes over the b at 2 just left of the caret and finds the b at 0.
        QTest::newRow("up skips the character left of the caret") << "bxb" << "b" << 3 << 0 << true << false << false << 0;
        QTest::newRow("up repeat goes before the last match") << "abab" << "ab" << 2 << 2 << false << false << false << 0;
        // Up from 0 has nothing to search, whatever the last match, so -1.
        QTest::newRow("up from the start finds nothing") << "abab" << "ab" << 0 << 5 << true << false << false << -1;
        // Case ignored finds "AB" at 1; with case kept the next row skips it and finds "ab" at 4.
        QTest::newRow("case ignored") << "xAB ab" << "ab" << 0 << 0 << true << true << false << 1;
        QTest::newRow("case kept") << "xAB ab" << "ab" << 0 << 0 << true << true << true << 4;
        // From the end of "ab AB" upwards the nearer match comes first: "AB" at 3 when case is
        // ignored, "ab" at 0 when it is kept.
        QTest::newRow("up, case ignored") << "ab AB" << "ab" << 5 << 0 << true << false << false << 3;
        QTest::newRow("up, case kept") << "ab AB" << "ab" << 5 << 0 << true << false << true << 0;
        QTest::newRow("far down") << far << "ab" << 0 << 0 << true << true << false << 40000;
        // Two filler letters after the match put the caret at 40004, the end of the text, and the
        // search up finds 40000.
        QTest::newRow("far up") << far + u"yy"_s << "ab" << 40004 << 0 << true << false << false << 40000;
        // The search text may hold \n, which matches the paragraph break between "one" and "two".
        QTest::newRow("over a line break") << "one\ntwo\nthree" << "e\ntw" << 0 << 0 << true << true << false << 2;
        QTest::newRow("over a whole paragraph") << "x\na\nbc\nd" << "a\nbc\nd" << 0 << 0 << true << true << false << 2;
        // Up from 11, the end, the later "b\nc" at 7 is found before the one at 1.
        QTest::newRow("over a line break, up") << "ab\ncd\nab\ncd" << "b\nc" << 11 << 0 << true << false << false << 7;
        QTest::newRow("over a line break, case ignored") << "AB\ncd" << "b\nC" << 0 << 0 << true << true << false << 1;
        // The last paragraph has no break after it, so a search text ending in \n cannot match
        // there.
        QTest::newRow("no line break after the last paragraph") << "ab" << "b\n" << 0 << 0 << true << true << false << -1;
    }
    void searchFromCaret()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(int, caret);
        QFETCH(int, lastFind);
        QFETCH(bool, newSearch);
        QFETCH(bool, down);
        QFETCH(bool, caseSensitive);
        QFETCH(int, expected);

        QTextDocument document;
        document.setPlainText(text);
        SearchState state;
        state.gFind = what;
        // gCase is an int flag, 1 when case is kept.
        state.gCase = caseSensitive ? 1 : 0;
        state.gLastFind = lastFind;
        state.bNewSearch = newSearch;
        // Direction and caret are passed apart from the state; position is -1 when nothing is
        // found.
        const auto match = SearchLogic::searchFromCaret(document, state, down ? Direction::Down : Direction::Up, caret);
        QCOMPARE(match.position, expected);
        if (match.found())
            QCOMPARE(match.length, what.size());
    }

    // After Replace next, the search goes on beside the replacement, never into it.
    void searchAfterReplacing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("expected");
        // "aab", the first a replaced by nothing.
        QTest::newRow("empty replacement keeps the neighbour") << "ab" << 0 << 0 << true << 0;
        // "aa", the first a replaced by aa.
        QTest::newRow("down past a replacement holding the text") << "aaa" << 0 << 2 << true << 2;
        // "aa", the second a replaced by aa.
        QTest::newRow("up before a replacement holding the text") << "aaa" << 1 << 2 << false << 0;
        // The replacement "aa" sits at the very start, so searching up has nothing before it: -1.
        QTest::newRow("up with nothing before") << "aab" << 0 << 2 << false << -1;
    }
    void searchAfterReplacing()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(bool, down);
        QTextDocument document;
        document.setPlainText(text);
        SearchState state;
        // Every row searches for "a" with the other state fields left at their defaults.
        state.gFind = u"a"_s;
        // position and length give where the replacement now lies in the document.
        QTEST(SearchLogic::searchAfterReplacing(document, state, down ? Direction::Down : Direction::Up, position, length)
                  .position,
              "expected");
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("every occurrence") << "a-a-a" << "a" << "b" << "b-b-b" << 3;
        // replaceAll takes no case flag and matches case exactly, so "A" stays.
        QTest::newRow("always case-sensitive") << "A a" << "a" << "b" << "A b" << 1;
        // Matches are taken left to right without overlap: "aa" at 0 is replaced, and the
        // remaining "a" is too short.
        QTest::newRow("left to right, no overlaps") << "aaa" << "aa" << "b" << "ba" << 1;
        // Replacements are not searched again, so two "a"s become four.
        QTest::newRow("replacement holding the text") << "aa" << "a" << "aa" << "aaaa" << 2;
        QTest::newRow("empty replacement") << "xaxa" << "a" << "" << "xx" << 2;
        // "a\nb" matches across paragraph breaks, and each match becomes "c", joining the
        // paragraphs.
        QTest::newRow("over line breaks") << "a\nb a\nb" << "a\nb" << "c" << "c c" << 2;
        // A \n in the replacement starts a new paragraph.
        QTest::newRow("into line breaks") << "a b" << "b" << "1\n2" << "a 1\n2" << 1;
        QTest::newRow("nothing found") << "abc" << "z" << "y" << "abc" << 0;
        // An empty search text replaces nothing and returns 0.
        QTest::newRow("empty search text") << "abc" << "" << "y" << "abc" << 0;
        QTest::newRow("far") << QString(40000, u'x') + u"ab"_s << "ab" << "c" << QString(40000, u'x') + u"c"_s << 1;
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QString, with);
        QFETCH(int, count);
        QTextDocument document;
        document.setPlainText(text);
        // The return value is the number of replacements made.
        QCOMPARE(SearchLogic::replaceAll(document, what, with), count);
        QTEST(document.toPlainText(), "expected");
        // One undo step, or none when nothing changed.
        QCOMPARE(document.isUndoAvailable(), count > 0);
        // One undo restores the original, so all replacements form a single step; with nothing
        // replaced, undo changes nothing.
        document.undo();
        QCOMPARE(document.toPlainText(), text);
        QVERIFY(!document.isUndoAvailable());
    }
};

// QTEST_MAIN supplies main() and runs every test slot.
QTEST_MAIN(TestSearchLogic)
#include "tst_searchlogic.moc"

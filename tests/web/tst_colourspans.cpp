// The spans of a page kept in step with its edits.
#include "ColourSpans.h"

#include <QRandomGenerator>
#include <QTest>

using Recolouring::Kind;
using Recolouring::Span;

namespace {

// One kind per character, -1 for plain: the obvious model of what the spans say.
QList<int> perCharacter(const QList<Span> &spans, int length)
{
    // Every character starts plain (-1); a later span in the list overwrites an earlier one where
    // they overlap, and indices outside 0..length-1 are skipped, so a span running past the text
    // is clipped rather than growing the list.
    QList<int> kinds(length, -1);
    for (const Span &span : spans)
        for (int i = span.start; i < span.start + span.length; ++i)
            if (i >= 0 && i < length)
                kinds[i] = int(span.kind);
    return kinds;
}

} // namespace

// Drives ColourSpans only through reset(), edit(position, removed, added) and within(from, to),
// and checks what within() returns after each edit.
class TestColourSpans : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one edit applied to the same two starting spans; expected is the whole span list
    // afterwards.
    void editsMoveCutAndDropSpans_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<QList<Span>>("expected");
        // Before the edit: <b> at 0..3 (tag), text, <!--c--> at 10..17 (comment).
        QTest::newRow("typed before everything")
            << 0 << 0 << 2 << QList<Span>{{2, 3, Kind::Tag}, {12, 7, Kind::Comment}};
        // Text typed at 3, where the tag ends, does not extend the tag; only the comment moves,
        // from 10 to 11.
        QTest::newRow("typed right after a span") << 3 << 0 << 1 << QList<Span>{{0, 3, Kind::Tag}, {11, 7, Kind::Comment}};
        // Two characters typed at 1 leave the tag's first character at 0..1, plain text at 1..3,
        // and the tag's remaining two characters at 3..5.
        QTest::newRow("typed inside a span splits it, new text plain")
            << 1 << 0 << 2 << QList<Span>{{0, 1, Kind::Tag}, {3, 2, Kind::Tag}, {12, 7, Kind::Comment}};
        // Removing 2..12 keeps the tag's 0..2 and cuts the first two characters of the comment
        // (10..12); the remaining five characters, 12..17, move down to start at 2.
        QTest::newRow("removal across both spans")
            << 2 << 10 << 0 << QList<Span>{{0, 2, Kind::Tag}, {2, 5, Kind::Comment}};
        // The 7 removed characters at 10 cover the whole comment, so it goes, even though the 7
        // added characters keep every later offset where it was.
        QTest::newRow("replacement (or a new format) clears what it covers")
            << 10 << 7 << 7 << QList<Span>{{0, 3, Kind::Tag}};
        // Removing 20 characters is more than the spans cover (they end at 17), so the list is
        // empty.
        QTest::newRow("everything replaced") << 0 << 20 << 5 << QList<Span>{};
    }
    void editsMoveCutAndDropSpans()
    {
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(QList<Span>, expected);
        ColourSpans spans;
        spans.reset({{0, 3, Kind::Tag}, {10, 7, Kind::Comment}});
        spans.edit(position, removed, added);
        // A range of 0..100 covers more than any text in these rows, so within() returns every
        // span that is left.
        QCOMPARE(spans.within(0, 100), expected);
    }

    void withinCutsToTheRange()
    {
        ColourSpans spans;
        spans.reset({{0, 3, Kind::Tag}, {5, 2, Kind::Value}, {10, 7, Kind::Comment}});
        // Spans cut by the range come back trimmed to it: the tag shrinks to 2..3 and the comment
        // to 10..12, while the value span, wholly inside, stays as it is.
        QCOMPARE(spans.within(2, 12), (QList<Span>{{2, 1, Kind::Tag}, {5, 2, Kind::Value}, {10, 2, Kind::Comment}}));
        // 3..5 is exactly the gap between the tag's end and the value's start, and 17..40 begins
        // where the last span ends, so neither range returns anything.
        QCOMPARE(spans.within(3, 5), QList<Span>{});
        QCOMPARE(spans.within(17, 40), QList<Span>{});
    }

    // Many spans over many chunks and a long run of random edits agree with
    // a per-character model of the same text.
    void randomEditsAgreeWithAModel()
    {
        // A fixed seed makes every run follow the same edits, so a failure can be repeated.
        QRandomGenerator random(20261213);
        QList<Span> initial;
        int length = 0;
        // Each span starts after a gap of 0 to 3 characters and has a length of 1 to 6 and a kind
        // of 0 to 7; spans never overlap, but a zero gap makes neighbours touch.
        for (int i = 0; i < 5000; ++i) {
            length += int(random.bounded(4));
            const int spanLength = 1 + int(random.bounded(6));
            initial.append({length, spanLength, Kind(random.bounded(8))});
            length += spanLength;
        }
        // Ten plain characters after the last span let edits land beyond every span.
        length += 10;
        ColourSpans spans;
        spans.reset(initial);
        QList<int> model = perCharacter(initial, length);
        for (int step = 0; step < 3000; ++step) {
            // bounded(length + 1) allows position == length, so appends at the very end are tried.
            const int position = int(random.bounded(length + 1));
            // The removal never reaches past the end of the text; every 50th step may cut up to
            // 3000 characters, which spans many chunks at once.
            const int removed = int(random.bounded(std::min(length - position, step % 50 == 0 ? 3000 : 8) + 1));
            // Every 7th step only removes.
            const int added = step % 7 == 0 ? 0 : int(random.bounded(5));
            spans.edit(position, removed, added);
            model.remove(position, removed);
            // New text goes into the model as plain (-1), the same rule the data rows check for
            // ColourSpans.
            model.insert(position, added, -1);
            length += added - removed;
            // The full comparison runs every 100th step and on each of the last nine steps (2991
            // to 2999).
            if (step % 100 == 0 || step > 2990)
                QCOMPARE(perCharacter(spans.within(0, length), length), model);
        }
        // A window in the middle asks only for its own part.
        const int from = length / 3, to = length / 2;
        QCOMPARE(perCharacter(spans.within(from, to), length).mid(from, to - from), model.mid(from, to - from));
        for (const Span &span : spans.within(from, to))
            QVERIFY(span.start >= from && span.start + span.length <= to);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestColourSpans)
#include "tst_colourspans.moc"

/*
 * Underlines misspelled words near the visible part of the document, and finds misspelled words
 * for the dialog and at a given position. Edits, scrolls and dictionary changes only start a short
 * timer. refresh then takes the visible range with a margin, splits each block into words and asks
 * the checker about each one. For web text, only the text content counts, scanned from a state
 * kept at checkpoints. The checkpoints map block starts to the scan state there and are dropped
 * past any edit.
 */
#include "SpellMarker.h"

#include "RichTextBox.h"
#include "SpellChecker.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Text checked beyond each end of what is shown, so a small scroll finds its marks.
constexpr int kMargin = 2000;
// A web scan leaves a checkpoint at a block start every so many characters.
constexpr int kCheckpointStep = 4096;
// More marks than this on one screen say the language is wrong; the rest wait for a scroll.
constexpr int kMaxMarks = 3000;
// Edits coming quicker than this are checked together.
constexpr int kWaitMs = 120;

QTextEdit::ExtraSelection markOf(QTextDocument *document, const SpellWords::Range &word)
{
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document);
    mark.cursor.setPosition(word.start);
    mark.cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    mark.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.format.setUnderlineColor(Qt::red);
    return mark;
}

} // namespace

SpellMarker::SpellMarker(RichTextBox &box, SpellChecker &checker, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_checker(checker)
{
    // The timer is not restarted while it runs, so the first request sets when refresh runs, and
    // later requests until then are served by that same run.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kWaitMs);
    connect(&m_timer, &QTimer::timeout, this, &SpellMarker::refresh);
    connect(&box, &RichTextBox::visibleAreaChanged, this, &SpellMarker::schedule);
    connect(&checker, &SpellChecker::changed, this, &SpellMarker::schedule);
    connect(&box, &RichTextBox::selChange, this, [this] {
        // The caret left the word being typed: it is a finished word now.
        if (m_typedAt >= 0 && m_box.textCursor().position() != m_typedAt) {
            m_typedAt = -1;
            schedule();
        }
    });
    connect(box.document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        const QTextBlock block = m_box.document()->findBlock(position);
        // A checkpoint at the changed block's start holds the state left by the text before it, so
        // it stays. Later checkpoints are dropped, since their positions and states may have
        // changed.
        m_checkpoints.erase(m_checkpoints.upper_bound(block.isValid() ? block.position() : position),
                            m_checkpoints.end());
        // This is where the typed text ends. refresh leaves a word ending there unmarked while the
        // caret stays at it.
        m_typedAt = position + added;
        schedule();
    });
}

void SpellMarker::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        schedule();
    } else {
        m_timer.stop();
        m_box.setMarks({});
    }
}

void SpellMarker::setWebText(bool web)
{
    if (web == m_web)
        return;
    m_web = web;
    schedule();
}

void SpellMarker::schedule()
{
    if (m_active && !m_timer.isActive())
        m_timer.start();
}

void SpellMarker::refreshNow()
{
    m_timer.stop();
    refresh();
}

QList<SpellWords::Range> SpellMarker::marked() const
{
    QList<SpellWords::Range> found;
    for (const QTextEdit::ExtraSelection &mark : m_box.marks())
        found.append({mark.cursor.selectionStart(), mark.cursor.selectionEnd() - mark.cursor.selectionStart()});
    return found;
}

WebText::State SpellMarker::stateAt(const QTextBlock &target)
{
    QTextDocument *document = m_box.document();
    // This finds the last checkpoint at or before the block. With none, the scan starts in text at
    // the document's first block.
    auto at = m_checkpoints.upper_bound(target.position());
    QTextBlock block = document->begin();
    WebText::State state;
    int lastCheckpoint = 0;
    if (at != m_checkpoints.begin()) {
        --at;
        block = document->findBlock(at->first);
        state = at->second;
        lastCheckpoint = at->first;
    }
    while (block.isValid() && block.position() < target.position()) {
        state = WebText::scan(block.text(), state);
        block = block.next();
        // A new checkpoint is left once a block starts at least 4096 characters past the last one.
        // With blocks starting at 0, 3000 and 6000, only 6000 gets one.
        if (block.isValid() && block.position() - lastCheckpoint >= kCheckpointStep) {
            m_checkpoints[block.position()] = state;
            lastCheckpoint = block.position();
        }
    }
    return state;
}

QList<SpellWords::Range> SpellMarker::wordsIn(const QTextBlock &block, int from, int to,
                                              std::optional<WebText::State> state)
{
    const QString text = block.text();
    const int base = block.position();
    // Whole words only: the ends move out to the edges of the words they cut.
    int start = std::clamp(from - base, 0, int(text.size()));
    int end = std::clamp(to - base, start, int(text.size()));
    // The ends move out to whitespace within the block. With from and to equal, the two ends cover
    // the whole chunk around that point.
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    if (!m_web)
        return SpellWords::words(QStringView(text).mid(start, end - start), base + start);

    QList<SpellWords::Range> content;
    // The scan runs only up to the slice's end, from the state at the block's start. Runs of
    // content that begin before the slice are cut at its start below.
    WebText::scan(QStringView(text).first(end), state ? *state : stateAt(block), &content, base);
    QList<SpellWords::Range> found;
    for (const SpellWords::Range &run : content) {
        const int runStart = std::max(run.start, base + start);
        const int runEnd = run.start + run.length;
        if (runEnd <= runStart)
            continue;
        found.append(SpellWords::words(QStringView(text).mid(runStart - base, runEnd - runStart), runStart));
    }
    return found;
}

void SpellMarker::refresh()
{
    if (!m_active || !m_checker.isLoaded()) {
        m_box.setMarks({});
        if (m_active)
            emit dictionaryNeeded();
        return;
    }
    QTextDocument *document = m_box.document();
    auto [first, last] = m_box.visibleRange();
    // A view not laid out yet shows the caret's surroundings.
    if (last <= first) {
        first = last = m_box.textCursor().position();
    }
    const int from = std::max(0, first - kMargin);
    // characterCount includes the document's last paragraph separator, so one less is the last
    // position.
    const int to = std::min(document->characterCount() - 1, last + kMargin);
    const int caret = m_box.textCursor().position();

    QList<QTextEdit::ExtraSelection> marks;
    // m_lastChecked counts the words checked in this pass.
    m_lastChecked = 0;
    // In web text the scan goes on from block to block.
    QTextBlock block = document->findBlock(from);
    std::optional<WebText::State> state;
    if (m_web && block.isValid())
        state = stateAt(block);
    for (; block.isValid() && block.position() <= to; block = block.next()) {
        const QString text = block.text();
        const QList<SpellWords::Range> words = wordsIn(block, from, to, state);
        // The whole block is scanned here to carry the state into the next block, because wordsIn
        // stops at the slice's end.
        if (state)
            state = WebText::scan(text, *state);
        for (const SpellWords::Range &word : words) {
            ++m_lastChecked;
            const int end = word.start + word.length;
            // The word just typed is left unmarked while the caret is still at its end, until the
            // caret moves away.
            if (end == caret && caret == m_typedAt)
                continue;
            if (!m_checker.isCorrect(text.mid(word.start - block.position(), word.length)))
                marks.append(markOf(document, word));
            // Reaching kMaxMarks stops both loops, and words past that point stay unmarked.
            if (marks.size() >= kMaxMarks)
                break;
        }
        if (marks.size() >= kMaxMarks)
            break;
    }
    m_box.setMarks(marks);
}

std::optional<SpellWords::Range> SpellMarker::misspelledAt(int position)
{
    if (!m_checker.isLoaded())
        return std::nullopt;
    const QTextBlock block = m_box.document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    // With from and to both at the position, the words are those of the chunk around it. A word
    // counts when the position is inside it or just after its end.
    for (const SpellWords::Range &word : wordsIn(block, position, position)) {
        if (position < word.start || position > word.start + word.length)
            continue;
        if (!m_checker.isCorrect(block.text().mid(word.start - block.position(), word.length)))
            return word;
    }
    return std::nullopt;
}

std::optional<SpellWords::Range> SpellMarker::findNext(int from, int to)
{
    if (!m_checker.isLoaded())
        return std::nullopt;
    QTextDocument *document = m_box.document();
    QTextBlock block = document->findBlock(from);
    std::optional<WebText::State> state;
    if (m_web && block.isValid())
        state = stateAt(block);
    for (; block.isValid() && block.position() < to; block = block.next()) {
        const QString text = block.text();
        // The whole block is split, so a word starting before from is still cut at its real edges.
        // Words outside from and to are then skipped below.
        const QList<SpellWords::Range> words = wordsIn(block, block.position(), block.position() + block.length(), state);
        if (state)
            state = WebText::scan(text, *state);
        for (const SpellWords::Range &word : words) {
            if (word.start < from || word.start >= to)
                continue;
            if (!m_checker.isCorrect(text.mid(word.start - block.position(), word.length)))
                return word;
        }
    }
    return std::nullopt;
}

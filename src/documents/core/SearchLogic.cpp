/*
 * Finds text in a QTextDocument, searching down or up, with or without case. Single-line text goes
 * to QTextDocument::find(). Text that holds '\n' is matched piece by piece against consecutive
 * paragraphs instead. searchFromCaret() and searchAfterReplacing() choose where a repeated search
 * starts from the caret and the SearchState, and finishSearch() records the caret so the next call
 * steps past the last match. replaceAll() and the message builders serve the replace dialog.
 */
#include "SearchLogic.h"

#include "Texts.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace SearchLogic {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A search text over several paragraphs: its first piece ends `block`, the middle
// pieces are whole paragraphs and the last one starts the paragraph after them.
bool piecesMatchFrom(QTextBlock block, const QStringList &pieces, Qt::CaseSensitivity cs)
{
    if (!block.text().endsWith(pieces.first(), cs))
        return false;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        block = block.next();
        if (!block.isValid())
            return false;
        const QString text = block.text();
        const bool last = i + 1 == pieces.size();
        if (last ? !text.startsWith(pieces[i], cs) : text.compare(pieces[i], cs) != 0)
            return false;
    }
    return true;
}

// Where the pieces would start when they match from `block`.
int piecesStart(const QTextBlock &block, const QStringList &pieces)
{
    // A block's length counts its paragraph separator, so position + length - 1 is the end of its
    // text. For a block at 10 with text "xxab" (length 5) that is 14, and "ab" starts at 12.
    return block.position() + block.length() - 1 - int(pieces.first().size());
}

Match findOverParagraphs(const QTextDocument &document, const QString &what, int from, Direction direction,
                         Qt::CaseSensitivity cs)
{
    const QStringList pieces = what.split(QLatin1Char('\n'));
    if (direction == Direction::Down) {
        for (QTextBlock b = document.findBlock(from); b.isValid(); b = b.next()) {
            const int start = piecesStart(b, pieces);
            // A match must start at or after `from`. Its length is the search text's, because each
            // '\n' stands for the one separator position between paragraphs.
            if (start >= from && start >= b.position() && piecesMatchFrom(b, pieces, cs))
                return {start, int(what.size())};
        }
        return {};
    }
    // Searching up, a match must start before `from`.
    const int last = from - 1;
    for (QTextBlock b = document.findBlock(last); b.isValid(); b = b.previous()) {
        const int start = piecesStart(b, pieces);
        if (start <= last && start >= b.position() && piecesMatchFrom(b, pieces, cs))
            return {start, int(what.size())};
    }
    return {};
}

} // namespace

Match find(const QTextDocument &document, const QString &what, int from, Direction direction, bool caseSensitive)
{
    // characterCount() includes the final paragraph separator, so `end` is one past the last
    // character that can be searched.
    const int end = document.characterCount() - 1; // behind the last character
    if (what.isEmpty())
        return {};
    if (direction == Direction::Down) {
        // Down: a negative start counts as 0, and a start past the text finds nothing. Up: the
        // start is clamped to the end, and nothing lies before 0.
        from = std::max(from, 0);
        if (from > end)
            return {};
    } else {
        from = std::min(from, end);
        if (from <= 0)
            return {};
    }

    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (what.contains(QLatin1Char('\n')))
        return findOverParagraphs(document, what, from, direction, cs);

    QTextDocument::FindFlags flags;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (direction == Direction::Up)
        flags |= QTextDocument::FindBackward;
    const QTextCursor found = document.find(what, from, flags);
    if (found.isNull())
        return {};
    return {found.selectionStart(), found.selectionEnd() - found.selectionStart()};
}

Match searchFromCaret(const QTextDocument &document, const SearchState &state, Direction direction, int caret)
{
    // When the caret still sits at the last match and the search is not new, the search starts one
    // further on, so the same match is not found again. Up then searches from one before that
    // start.
    const int start = caret == state.gLastFind && !state.bNewSearch ? caret + 1 : caret;
    // A gCase of 1 means a case-sensitive search; any other value ignores case.
    const bool cs = state.gCase == 1;
    if (direction == Direction::Down)
        return find(document, state.gFind, start, Direction::Down, cs);
    return find(document, state.gFind, start - 1, Direction::Up, cs);
}

Match searchAfterReplacing(const QTextDocument &document, const SearchState &state, Direction direction, int position,
                           int length)
{
    const bool cs = state.gCase == 1;
    // After a replacement, a search down goes on behind the replaced range, and a search up goes
    // on from its start.
    if (direction == Direction::Down)
        return find(document, state.gFind, position + length, Direction::Down, cs);
    return find(document, state.gFind, position, Direction::Up, cs);
}

void finishSearch(SearchState &state, int caret)
{
    state.gLastFind = caret;
    state.bNewSearch = false;
}

// The search is always case-sensitive. Empty `what` replaces nothing and returns 0.
int replaceAll(QTextDocument &document, const QString &what, const QString &with)
{
    if (what.isEmpty())
        return 0;
    int count = 0;
    QTextCursor cursor(&document);
    // The edit block makes all the replacements one undo step.
    cursor.beginEditBlock();
    for (Match m = find(document, what, 0, Direction::Down, true); m.found();
         m = find(document, what, cursor.position(), Direction::Down, true)) {
        cursor.setPosition(m.position);
        cursor.setPosition(m.position + m.length, QTextCursor::KeepAnchor);
        // Takes the format of the match's last character.
        cursor.insertText(with);
        ++count;
    }
    cursor.endEditBlock();
    return count;
}

// Each message joins a text from Texts with the searched (and replacing) text in double quotes.
QString findEndMessage(const Texts &texts, const QString &what)
{
    return texts.gMsgFindEnd + quoted(what);
}

QString replaceEndMessage(const Texts &texts, const QString &what, const QString &with)
{
    return texts.gMsgReplaceEnd + quoted(what) + texts.gMsgFor + quoted(with) + QStringLiteral("   ");
}

QString replaceAllMessage(const Texts &texts, const QString &what, const QString &with)
{
    return texts.gMsgReplacing + quoted(what) + texts.gMsgFor + quoted(with) + QLatin1Char('\n') + texts.gMsgIsDone;
}

} // namespace SearchLogic

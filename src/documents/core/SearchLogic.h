#pragma once

#include "SearchState.h"

#include <QString>

class QTextDocument;
struct Texts;

// Find and replace over a QTextDocument, block by block: no copy of the whole
// text per step and no limit on positions. A line break in the search text
// matches the end of a paragraph.
namespace SearchLogic {

enum class Direction { Up = 0, Down = 1 };

struct Match
{
    int position = -1;
    int length = 0;
    bool found() const { return position >= 0; }
};

// Downwards: the first match starting at or after `from`.
// Upwards: the last match starting before `from`.
Match find(const QTextDocument &document, const QString &what, int from, Direction direction, bool caseSensitive);

// One FindNext / FindForReplace step from the caret. A repeated search from the
// last match starts one character further. Upwards the first position tried is
// the caret - 2: the character just left of the caret is never where a match
// starts on a fresh search.
Match searchFromCaret(const QTextDocument &document, const SearchState &state, Direction direction, int caret);

// The step after Replace next put the replacement at [position, position + length):
// downwards it goes on behind the replacement, upwards before it, so neither an
// empty replacement nor one holding the search text makes it skip or stall.
Match searchAfterReplacing(const QTextDocument &document, const SearchState &state, Direction direction, int position,
                           int length);

// Records where a search left the caret.
void finishSearch(SearchState &state, int caret);

// Replaces every occurrence, case-sensitive, left to right, without overlaps, in
// place: each replacement takes the format of the text it replaces and everything
// else keeps its own. The whole run is one undo step. Returns the count.
int replaceAll(QTextDocument &document, const QString &what, const QString &with);

// The message texts.
QString findEndMessage(const Texts &texts, const QString &what);
QString replaceEndMessage(const Texts &texts, const QString &what, const QString &with);
QString replaceAllMessage(const Texts &texts, const QString &what, const QString &with);

} // namespace SearchLogic

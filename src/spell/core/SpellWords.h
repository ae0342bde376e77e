#pragma once

#include <QList>
#include <QStringView>

// Which pieces of a text are words to check, and which words are never marked.
namespace SpellWords {

struct Range
{
    int start;  // position in the whole text
    int length;
};

// The words of `text`, which starts at `offset` in the whole text. A word is a
// run of letters and digits, with an apostrophe or a hyphen between letters;
// addresses (URLs, e-mail) are no words. Words that are never marked
// (isCheckable) are left out.
QList<Range> words(QStringView text, int offset = 0);

// Whether a word is checked at all: words with digits, abbreviations in capital
// letters and single letters are not.
bool isCheckable(QStringView word);

// Whether a character belongs to a word (letters, their accents, digits).
bool isWordCharacter(QChar c);

// The word that holds `position` (or ends at it) in `text`, as a range in the
// text, or an empty range when there is none.
Range wordAt(QStringView text, int position);

} // namespace SpellWords

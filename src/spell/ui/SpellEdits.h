#pragma once

#include "SpellWords.h"

#include <QString>

class RichTextBox;

namespace SpellEdits {
// Puts `replacement` in place of a word, in the word's own formatting, as one
// step of the history.
void replaceWord(RichTextBox &box, const SpellWords::Range &word, const QString &replacement);
// Replaces every word of the list (positions in the text as it is now) as one step.
void replaceWords(RichTextBox &box, QList<SpellWords::Range> words, const QString &replacement);
} // namespace SpellEdits

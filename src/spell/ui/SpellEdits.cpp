/*
 * Replaces misspelled words in the box's document, each in the format of its first character. All
 * the replacements of one call are grouped into a single history step.
 */
#include "SpellEdits.h"

#include "RichTextBox.h"
#include "UndoHistory.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace SpellEdits {

namespace {

void replaceOne(QTextDocument *document, const SpellWords::Range &word, const QString &replacement)
{
    QTextCursor cursor(document);
    // The format of the word's first character.
    cursor.setPosition(word.start + 1);
    const QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(word.start);
    cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement, format);
}

} // namespace

void replaceWord(RichTextBox &box, const SpellWords::Range &word, const QString &replacement)
{
    replaceWords(box, {word}, replacement);
    box.select(word.start + int(replacement.size()), 0);
}

void replaceWords(RichTextBox &box, QList<SpellWords::Range> words, const QString &replacement)
{
    if (words.isEmpty())
        return;
    // From the last, so the positions of the others still hold.
    std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) { return a.start > b.start; });
    // The step is held until the loop ends, so every replacement falls within this one step.
    UndoHistory::Step step(box.document());
    for (const SpellWords::Range &word : words)
        replaceOne(box.document(), word, replacement);
}

} // namespace SpellEdits

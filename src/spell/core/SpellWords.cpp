#include "SpellWords.h"

namespace SpellWords {

namespace {

bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

// A piece of text between blanks that is an address: nothing in it is checked.
bool isAddress(QStringView chunk)
{
    return chunk.contains(u"://") || chunk.startsWith(u"www.", Qt::CaseInsensitive) || chunk.contains(u'@');
}

// The end of the word that starts at `from`: word characters, with a joiner
// only between two of them.
qsizetype wordEnd(QStringView text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size()) {
        if (isWordCharacter(text[i])) {
            ++i;
        } else if (isJoiner(text[i]) && i + 1 < text.size() && isWordCharacter(text[i + 1]) && i > from) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool isCheckable(QStringView word)
{
    int letters = 0;
    bool lower = false;
    for (QChar c : word) {
        if (c.isDigit() || c.isNumber())
            return false;
        if (c.isLetter()) {
            ++letters;
            lower = lower || !c.isUpper();
        }
    }
    // A single letter is a preposition or a symbol; capitals only are an abbreviation.
    return letters > 1 && lower;
}

QList<Range> words(QStringView text, int offset)
{
    QList<Range> found;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i].isSpace() || text[i] == QChar::ParagraphSeparator))
            ++i;
        qsizetype chunkEnd = i;
        while (chunkEnd < n && !text[chunkEnd].isSpace() && text[chunkEnd] != QChar::ParagraphSeparator)
            ++chunkEnd;
        const QStringView chunk = text.mid(i, chunkEnd - i);
        if (!chunk.isEmpty() && !isAddress(chunk)) {
            qsizetype j = i;
            while (j < chunkEnd) {
                if (!isWordCharacter(text[j])) {
                    ++j;
                    continue;
                }
                const qsizetype end = wordEnd(text.first(chunkEnd), j);
                if (isCheckable(text.mid(j, end - j)))
                    found.append({offset + int(j), int(end - j)});
                j = end;
            }
        }
        i = chunkEnd;
    }
    return found;
}

Range wordAt(QStringView text, int position)
{
    if (position < 0 || position > text.size())
        return {position, 0};
    qsizetype start = position;
    // Back over word characters and joiners that stand between them.
    while (start > 0) {
        const QChar before = text[start - 1];
        if (isWordCharacter(before))
            --start;
        else if (isJoiner(before) && start > 1 && isWordCharacter(text[start - 2]) && start < text.size()
                 && isWordCharacter(text[start]))
            --start;
        else
            break;
    }
    if (start >= text.size() || !isWordCharacter(text[start]))
        return {position, 0};
    const qsizetype end = wordEnd(text, start);
    if (end < position)
        return {position, 0};
    return {int(start), int(end - start)};
}

} // namespace SpellWords

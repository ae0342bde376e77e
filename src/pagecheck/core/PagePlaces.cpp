/*
 * Converts the checker's line and column places into offsets in the page text, and finds the piece
 * of text to select there. position() walks line breaks and then characters, treating a surrogate
 * pair as one column. tokenAt() chooses a tag, an entity, a word or a single character by the
 * character found at that offset.
 */
#include "PagePlaces.h"

#include <algorithm>

namespace {

// A tag longer than this is not selected whole (a "<" never closed would
// otherwise take the rest of the page).
constexpr int kLongestTag = 4096;

// Besides letters and digits, this also accepts _, -, : and . so that names such as "xml:lang" and
// "data-id" stay whole. Combining marks are accepted so that decomposed accented letters do not
// split a word.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.' || c.isMark();
}

} // namespace

namespace PagePlaces {

int position(QStringView text, int line, int column)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (int current = 1; current < line; ++current) {
        while (i < n && text[i] != u'\n' && text[i] != u'\r')
            ++i;
        // A line number past the last line ends at the text's end.
        if (i >= n)
            return int(n);
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        ++i;
    }
    for (int current = 1; current < column && i < n && text[i] != u'\n' && text[i] != u'\r'; ++current) {
        // A surrogate pair is one column, so both of its units are skipped together.
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        ++i;
    }
    return int(i);
}

Range tokenAt(QStringView text, int position)
{
    const qsizetype n = text.size();
    // An offset outside the text is clamped into 0..n and gets length 0. For example, -3 becomes
    // {0, 0}.
    if (position < 0 || position >= n)
        return {std::max(0, std::min(position, int(n))), 0};
    const QChar first = text[position];
    if (first == u'<') {
        // The scan for '>' stops after kLongestTag characters.
        const qsizetype limit = std::min<qsizetype>(n, position + kLongestTag);
        bool quoted = false;
        QChar quote;
        for (qsizetype i = position + 1; i < limit; ++i) {
            const QChar c = text[i];
            if (quoted) {
                // Inside quotes, only the matching quote ends the quoted part. A '>' inside an
                // attribute value such as title="a>b" does not end the tag.
                quoted = c != quote;
            } else if (c == u'"' || c == u'\'') {
                quoted = true;
                quote = c;
            } else if (c == u'>') {
                return {position, int(i - position + 1)};
            } else if (c == u'<') {
                // An unquoted '<' means another tag begins, so this one is taken as unclosed.
                break;
            }
        }
        // No end in sight: the "<" and the name after it.
        qsizetype i = position + 1;
        // For "</p" or "<!DOCTYPE", the slash or bang is kept with the name.
        if (i < n && (text[i] == u'/' || text[i] == u'!'))
            ++i;
        while (i < n && isWordCharacter(text[i]))
            ++i;
        return {position, int(i - position)};
    }
    if (first == u'&') {
        // Covers "&nbsp;" (6 characters) and "&#160;". Without ';', the entity ends at the last
        // letter or digit. A lone '&' is 1 character long.
        qsizetype i = position + 1;
        if (i < n && text[i] == u'#')
            ++i;
        while (i < n && text[i].isLetterOrNumber())
            ++i;
        if (i < n && text[i] == u';')
            ++i;
        return {position, int(i - position)};
    }
    if (!isWordCharacter(first))
        return {position, first.isSpace() ? 0 : 1};
    qsizetype i = position;
    while (i < n && isWordCharacter(text[i]))
        ++i;
    return {position, int(i - position)};
}

} // namespace PagePlaces

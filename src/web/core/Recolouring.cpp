/*
 * Splits HTML or CSS text into Spans of kinds for recolouring; text covered by no span counts as
 * plain. Scanner makes a single forward pass and records spans through add, which drops empty
 * ranges and merges touching spans of the same kind. html runs htmlRange over the whole text, and
 * tag hands the contents of a STYLE element to cssRange; css runs cssRange over the whole text.
 */
#include "Recolouring.h"

namespace Recolouring {

namespace {

bool isNameChar(QChar c)
{
    // Unlike the name rule used for lower-casing, '.' counts as a name character here.
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':')
           || c == QLatin1Char('.');
}

class Scanner
{
public:
    explicit Scanner(const QString &text) : s(text), n(int(text.size())) {}

    void add(int start, int end, Kind kind)
    {
        if (end <= start)
            return;
        // Example: add(0, 3, Tag) followed by add(3, 5, Tag) leaves one span at 0 with length 5.
        if (!spans.isEmpty() && spans.last().kind == kind && spans.last().start + spans.last().length == start)
            spans.last().length += end - start;
        else
            spans.append({start, end - start, kind});
    }

    // Case-insensitive prefix test at position i.
    bool at(int i, QLatin1String what) const { return QStringView(s).mid(i).startsWith(what, Qt::CaseInsensitive); }

    // CSS from `i` up to `end`; returns where it stopped.
    void cssRange(int i, int end)
    {
        // Declarations are coloured only between braces; selectors outside braces get no span.
        bool inRule = false;
        while (i < end) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('/') && i + 1 < end && s.at(i + 1) == QLatin1Char('*')) {
                int close = s.indexOf(QLatin1String("*/"), i + 2);
                close = close < 0 || close + 2 > end ? end : close + 2;
                add(i, close, Kind::CssComment);
                i = close;
            } else if (c == QLatin1Char('{')) {
                inRule = true;
                ++i;
            } else if (c == QLatin1Char('}')) {
                inRule = false;
                ++i;
            } else if (inRule && !c.isSpace() && c != QLatin1Char(';')) {
                // property: value;
                int j = i;
                while (j < end && s.at(j) != QLatin1Char(':') && s.at(j) != QLatin1Char(';') && s.at(j) != QLatin1Char('}'))
                    ++j;
                if (j < end && s.at(j) == QLatin1Char(':')) {
                    // For "p{color: red;}", "color:" (positions 2 to 7, colon included) becomes
                    // CssProperty, and "red" (9 to 11) becomes CssValue once the spaces around it
                    // are skipped.
                    add(i, j + 1, Kind::CssProperty);
                    int v = j + 1;
                    while (v < end && s.at(v).isSpace())
                        ++v;
                    int e = v;
                    while (e < end && s.at(e) != QLatin1Char(';') && s.at(e) != QLatin1Char('}'))
                        ++e;
                    int trimmed = e;
                    while (trimmed > v && s.at(trimmed - 1).isSpace())
                        --trimmed;
                    add(v, trimmed, Kind::CssValue);
                    i = e;
                } else {
                    // Text with no ':' before ';' or '}' is skipped without a span.
                    i = j;
                }
            } else {
                ++i;
            }
        }
    }

    void htmlRange()
    {
        int i = 0;
        while (i < n) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('<') && at(i, QLatin1String("<!--"))) {
                int close = s.indexOf(QLatin1String("-->"), i + 4);
                // An unclosed comment colours the rest of the text.
                if (close < 0) {
                    add(i, n, Kind::Comment);
                    return;
                }
                add(i, close + 2, Kind::Comment); // the ">" stays plain
                i = close + 3;
            } else if (c == QLatin1Char('<') && i + 1 < n
                       && (s.at(i + 1).isLetter() || s.at(i + 1) == QLatin1Char('/') || s.at(i + 1) == QLatin1Char('!')
                           || s.at(i + 1) == QLatin1Char('?'))) {
                i = tag(i);
            } else if (c == QLatin1Char('&')) {
                int j = i + 1;
                // An entity has at most eleven letters, digits or '#' after "&" and must end in
                // ';', which stays out of the span: "&lt;" gives an Entity span over "&lt", while
                // "&amp " gives none.
                while (j < n && j - i < 12 && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('#')))
                    ++j;
                if (j < n && j > i + 1 && s.at(j) == QLatin1Char(';')) {
                    add(i, j, Kind::Entity);
                    i = j + 1;
                } else {
                    ++i;
                }
            } else {
                ++i;
            }
        }
    }

    // A tag from its "<"; returns the position after its ">".
    int tag(int i)
    {
        int j = i + 1;
        // Leading '/', '!' or '?' characters are skipped but included in the Tag span together
        // with the name.
        while (j < n && (s.at(j) == QLatin1Char('/') || s.at(j) == QLatin1Char('!') || s.at(j) == QLatin1Char('?')))
            ++j;
        const int nameStart = j;
        while (j < n && isNameChar(s.at(j)))
            ++j;
        const QString name = s.mid(nameStart, j - nameStart);
        // Only a start tag named STYLE, in any case, switches to CSS.
        const bool opensStyle = s.at(i + 1) != QLatin1Char('/') && name.compare(QLatin1String("STYLE"), Qt::CaseInsensitive) == 0;
        add(i, j, Kind::Tag);
        while (j < n && s.at(j) != QLatin1Char('>')) {
            const QChar c = s.at(j);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // A quoted value includes its quotes; an unclosed quote runs to the end of the
                // text.
                int close = s.indexOf(c, j + 1);
                close = close < 0 ? n : close + 1;
                add(j, close, Kind::Value);
                j = close;
            } else if (c.isSpace() && j + 1 < n && isNameChar(s.at(j + 1))) {
                // The Attribute span starts at the space before the name and includes the '='; an
                // unquoted value then runs up to a space or '>'.
                int e = j + 1;
                while (e < n && isNameChar(s.at(e)))
                    ++e;
                if (e < n && s.at(e) == QLatin1Char('='))
                    ++e;
                add(j, e, Kind::Attribute);
                if (e < n && s.at(e - 1) == QLatin1Char('=') && s.at(e) != QLatin1Char('"') && s.at(e) != QLatin1Char('\'')) {
                    int v = e;
                    while (v < n && !s.at(v).isSpace() && s.at(v) != QLatin1Char('>'))
                        ++v;
                    add(e, v, Kind::Value);
                    e = v;
                }
                j = e;
            } else if (c == QLatin1Char('?') || c == QLatin1Char('/')) {
                // Example: in "<BR/>", the "/" becomes a Tag span and the ">" stays plain.
                add(j, j + 1, Kind::Tag);
                ++j;
            } else {
                ++j;
            }
        }
        // The '>' gets no span; an unclosed tag stops at the end of the text.
        const int after = std::min(j + 1, n);
        if (opensStyle) {
            int close = int(s.indexOf(QLatin1String("</style"), after, Qt::CaseInsensitive));
            if (close < 0)
                close = n;
            cssRange(after, close);
            // Returning at "</style" lets htmlRange scan the end tag as an ordinary tag.
            return close;
        }
        return after;
    }

    const QString &s;
    const int n;
    QList<Span> spans;
};

} // namespace

QList<Span> html(const QString &text)
{
    Scanner scanner(text);
    scanner.htmlRange();
    return scanner.spans;
}

QList<Span> css(const QString &text)
{
    Scanner scanner(text);
    scanner.cssRange(0, int(text.size()));
    return scanner.spans;
}

} // namespace Recolouring

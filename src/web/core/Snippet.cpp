/*
 * Turns a snippet template into styled pieces by one of two routes: marked() when the template
 * carries any style mark, where each mark sets the style of the text after it, and derived()
 * otherwise, which reads the styles off the HTML characters themselves. Both hand their text to a
 * Builder that merges neighbouring pieces of one style, so each piece is one write. text() joins
 * the very pieces that pieces() returns, so the characters written are the same with colour on or
 * off. literal() keeps user text from opening a mark.
 */
#include "Snippet.h"

#include <algorithm>
#include <array>

namespace {

const QString kSelection = QStringLiteral("{S}");

struct Mark
{
    const char *name;
    PieceStyle style;
};
// No name here is a prefix of another ("{value}" and "{valueoff}" differ at the seventh
// character), so the order of the search does not change which mark matches.
constexpr std::array<Mark, 8> kMarks{{
    {"{tag}", PieceStyle::Tag},
    {"{attr}", PieceStyle::Attribute},
    {"{value}", PieceStyle::Value},
    {"{comment}", PieceStyle::Comment},
    {"{entity}", PieceStyle::Entity},
    {"{script}", PieceStyle::Script},
    {"{plain}", PieceStyle::Plain},
    {"{valueoff}", PieceStyle::ValueOff},
}};

class Builder
{
public:
    // The checks run in order: a textless ValueOff right after a ValueOff is dropped; text in the
    // last piece's style is appended to that piece, except ValueOff, which never merges; any other
    // empty text is dropped. For example, add(Tag, "<TD"), add(Plain, ""), add(Tag, " ") leaves
    // one Tag piece "<TD ".
    void add(PieceStyle style, const QString &text)
    {
        // A style switch without text is one piece however often it is named.
        if (style == PieceStyle::ValueOff && text.isEmpty() && !m_pieces.isEmpty() && m_pieces.last().style == style)
            return;
        if (!m_pieces.isEmpty() && m_pieces.last().style == style && style != PieceStyle::ValueOff) {
            m_pieces.last().text += text;
            return;
        }
        if (text.isEmpty() && style != PieceStyle::ValueOff)
            return;
        m_pieces.append({style, text});
    }
    QList<Piece> take() { return std::move(m_pieces); }

private:
    QList<Piece> m_pieces;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// Explicitly marked template: each mark sets the style of what follows.
QList<Piece> marked(const QString &templ, const QString &selection)
{
    Builder out;
    PieceStyle style = PieceStyle::Plain;
    QString run;
    for (qsizetype i = 0; i < templ.size();) {
        if (templ.at(i) == QLatin1Char('{')) {
            bool matched = false;
            for (const Mark &m : kMarks) {
                const QLatin1String name(m.name);
                if (QStringView(templ).mid(i).startsWith(name)) {
                    out.add(style, run);
                    run.clear();
                    style = m.style;
                    // The switch is written at once as an empty ValueOff piece, so it reaches the
                    // output even when no text follows it.
                    if (style == PieceStyle::ValueOff)
                        out.add(style, QString());
                    i += name.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
            if (QStringView(templ).mid(i).startsWith(kSelection)) {
                // The selection joins the run without being scanned, so braces in it never act as
                // marks.
                run += selection;
                i += kSelection.size();
                continue;
            }
        }
        run += templ.at(i++);
    }
    out.add(style, run);
    return out.take();
}

// The usual recipe, read off the snippet's own characters.
QList<Piece> derived(const QString &templ, const QString &selection)
{
    Builder out;
    const qsizetype n = templ.size();
    QString plain;
    const auto flushPlain = [&] {
        out.add(PieceStyle::Plain, plain);
        plain.clear();
    };
    const auto startsAt = [&](qsizetype i, QLatin1String what) { return QStringView(templ).mid(i).startsWith(what); };
    // Plain is flushed when a tag opens and only '>' ends inTag, so the plain buffer is empty
    // while inTag holds, and a selection there can go straight out as a Tag piece.
    bool inTag = false;
    for (qsizetype i = 0; i < n;) {
        if (startsAt(i, QLatin1String("{S}"))) {
            if (inTag)
                out.add(PieceStyle::Tag, selection);
            else
                plain += selection;
            i += 3;
            continue;
        }
        const QChar c = templ.at(i);
        if (!inTag) {
            if (startsAt(i, QLatin1String("<!--"))) {
                flushPlain();
                // The piece stops after "--" and leaves ">" to be read next as plain: "<!-- x -->"
                // finds "-->" at 7, gives "<!-- x --" and resumes at 9. Without a close, end = n -
                // 1 runs the piece to the end of the template.
                qsizetype end = templ.indexOf(QLatin1String("-->"), i);
                if (end < 0)
                    end = n - 1;
                QString comment = templ.mid(i, end + 2 - i);
                comment.replace(kSelection, selection);
                out.add(PieceStyle::Comment, comment);
                i = end + 2;
                continue;
            }
            if (c == QLatin1Char('<')) {
                // Blanks in front of a tag belong to its head ("   <TD").
                qsizetype blanks = 0;
                while (blanks < plain.size() && plain.at(plain.size() - 1 - blanks) == QLatin1Char(' '))
                    ++blanks;
                const QString head = plain.right(blanks);
                plain.chop(blanks);
                flushPlain();
                qsizetype j = i + 1;
                // The prefixes '/', '?', '%' and '!' join the name in the head, as in "</TD" and
                // "<!DOCTYPE".
                while (j < n && (templ.at(j) == QLatin1Char('/') || templ.at(j) == QLatin1Char('?')
                                 || templ.at(j) == QLatin1Char('%') || templ.at(j) == QLatin1Char('!')))
                    ++j;
                while (j < n && isNameChar(templ.at(j)))
                    ++j;
                out.add(PieceStyle::Tag, head + templ.mid(i, j - i));
                inTag = true;
                i = j;
                continue;
            }
            if (c == QLatin1Char('&')) {
                qsizetype j = i + 1;
                while (j < n && (isNameChar(templ.at(j)) || templ.at(j) == QLatin1Char('#')))
                    ++j;
                // Only a non-empty name closed by ';' is an entity: "&nbsp;" gives Entity "&nbsp"
                // and starts plain with ";", while a lone "&" stays plain.
                if (j < n && j > i + 1 && templ.at(j) == QLatin1Char(';')) {
                    flushPlain();
                    out.add(PieceStyle::Entity, templ.mid(i, j - i));
                    plain = QStringLiteral(";");
                    i = j + 1;
                    continue;
                }
            }
            plain += c;
            ++i;
            continue;
        }
        // Inside a tag head.
        if (c == QLatin1Char('>')) {
            plain += c;
            inTag = false;
            ++i;
        } else if (c == QLatin1Char('"')) {
            const qsizetype close = templ.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? n : close + 1;
            QString value = templ.mid(i, end - i);
            value.replace(kSelection, selection); // a selection can be a value: HREF="{S}"
            out.add(PieceStyle::Value, value);
            i = end;
        } else if (c == QLatin1Char(' ') && i + 1 < n && isNameChar(templ.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(templ.at(j)))
                ++j;
            if (j < n && templ.at(j) == QLatin1Char('='))
                ++j;
            out.add(PieceStyle::Attribute, templ.mid(i, j - i));
            i = j;
        } else {
            // Other characters in a tag count as tag text and merge with it: "<BR />" gives Tag
            // "<BR /" and Plain ">".
            out.add(PieceStyle::Tag, QString(c));
            ++i;
        }
    }
    flushPlain();
    return out.take();
}

} // namespace

namespace Snippet {

bool hasStyleMarks(const QString &templ)
{
    for (const Mark &m : kMarks)
        if (templ.contains(QLatin1String(m.name)))
            return true;
    return false;
}

// Only the '{' is replaced and the rest is copied: "{S}" becomes "&#123;S}", which the derived
// recipe writes as Entity "&#123" and Plain ";S}".
QString literal(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        const bool special = rest.startsWith(kSelection) || std::any_of(kMarks.cbegin(), kMarks.cend(), [&](const Mark &m) {
                                 return rest.startsWith(QLatin1String(m.name));
                             });
        if (special)
            out += QStringLiteral("&#123;");
        else
            out += text[i];
    }
    return out;
}

QString text(const QString &templ, const QString &selection)
{
    QString out;
    for (const Piece &p : pieces(templ, selection))
        out += p.text;
    return out;
}

QList<Piece> pieces(const QString &templ, const QString &selection)
{
    // A single mark anywhere sends the whole template to marked(); "{S}" is not a mark.
    return hasStyleMarks(templ) ? marked(templ, selection) : derived(templ, selection);
}

} // namespace Snippet

/*
 * Builds an HTML element as styled pieces from an Element description. head writes the indent, tag
 * and every attribute that is written; pieces adds, for a paired element, the inner tags opened in
 * order, the selection framed by `around`, and the closing tags in reverse order. font turns a
 * QFont and a colour into a FONT Element. Every piece goes through appendPiece, which drops empty
 * text and merges neighbours of one style.
 */
#include "ElementWriter.h"

#include "HexColor.h"
#include "Snippet.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace {

// An attribute that is not marked always and has an empty value is left out of the start tag.
bool written(const Element::Attribute &a)
{
    return a.always || !a.value.isEmpty();
}

} // namespace

void appendPiece(QList<Piece> &pieces, PieceStyle style, const QString &text)
{
    // Empty text never becomes a piece, so no piece list holds an empty entry.
    if (text.isEmpty())
        return;
    // For example, a plain ">" followed by plain selection text "hi" becomes one piece ">hi".
    if (!pieces.isEmpty() && pieces.last().style == style)
        pieces.last().text += text;
    else
        pieces.append({style, text});
}

namespace ElementWriter {

QString quoted(const QString &value)
{
    QString out = value;
    // Only '"' is replaced; '&' is not, so a typed "&quot;" stays as it is.
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QList<Piece> head(const Element &element)
{
    QList<Piece> out;
    appendPiece(out, PieceStyle::Tag, element.indent + QLatin1Char('<') + element.tag);
    for (const Element::Attribute &a : element.attributes) {
        if (!written(a))
            continue;
        if (a.bare) {
            appendPiece(out, PieceStyle::Attribute, QLatin1Char(' ') + a.name);
            continue;
        }
        appendPiece(out, PieceStyle::Attribute, QLatin1Char(' ') + a.name + QLatin1Char('='));
        appendPiece(out, PieceStyle::Value, quoted(a.value));
    }
    appendPiece(out, PieceStyle::Plain, QStringLiteral(">"));
    return out;
}

QList<Piece> pieces(const Element &element, const QString &selection)
{
    QList<Piece> out = head(element);
    if (!element.paired)
        return out;
    // Each piece goes through appendPiece, so merging carries on across the inner tags, the
    // selection and the closing tags.
    const auto tag = [&out](const QList<Piece> &pieces) {
        for (const Piece &piece : pieces)
            appendPiece(out, piece.style, piece.text);
    };
    for (const QString &inner : element.inner)
        tag({{PieceStyle::Tag, QLatin1Char('<') + inner}, {PieceStyle::Plain, QStringLiteral(">")}});
    // When both the selection and `around` are empty, nothing is appended here.
    appendPiece(out, PieceStyle::Plain, element.around + selection + element.around);
    // Inner tags close in reverse order: inner {B, I} around "x" gives <B><I>x</I></B> inside the
    // FONT pair.
    for (auto it = element.inner.crbegin(); it != element.inner.crend(); ++it)
        tag(end(*it));
    tag(end(element.tag));
    return out;
}

QList<Piece> end(const QString &tag)
{
    return {{PieceStyle::Tag, QStringLiteral("</") + tag}, {PieceStyle::Plain, QStringLiteral(">")}};
}

Element font(const QFont &font, const QColor &color, const QLocale &locale)
{
    Element e{QStringLiteral("FONT"), {}, {}, true};
    // An invalid colour, or any colour whose three channels are all zero, gets no COLOR attribute.
    if (color.isValid() && (color.red() || color.green() || color.blue()))
        e.attributes.append({QStringLiteral("COLOR"), HexColor(color)});
    // FACE is appended every time, but head skips it when the family is empty, since `always`
    // stays false.
    e.attributes.append({QStringLiteral("FACE"), font.family()});
    // A font sized in pixels reports a point size that is not positive, so SIZE is skipped. The
    // locale chooses the decimal separator, and 'g' keeps up to 6 significant digits, so 10.5
    // comes out as "10,5" under a German locale.
    if (font.pointSizeF() > 0)
        e.attributes.append({QStringLiteral("SIZE"), locale.toString(font.pointSizeF(), 'g', 6)});
    const std::pair<bool, const char *> effects[] = {
        {font.bold(), "B"}, {font.italic(), "I"}, {font.strikeOut(), "STRIKE"}, {font.underline(), "U"}};
    // The effect tags are appended in table order B, I, STRIKE, U, which is also the order in
    // which they are opened.
    for (const auto &[on, tag] : effects)
        if (on)
            e.inner.append(QLatin1String(tag));
    return e;
}

} // namespace ElementWriter

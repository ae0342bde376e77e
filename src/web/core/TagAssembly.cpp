/*
 * Builds the styled pieces that the SELECT, TABLE and list dialogs write around the content of
 * their box, and the pieces each toggle of the table dialog writes into the box. Start tags come
 * from TagForms forms through ElementWriter::head. The list start is the exception: list() builds
 * its Element directly from kListTypes. End tags are written by hand, as a tag-style "</NAME"
 * piece followed by a plain ">". TableRows holds the open or closed state of the row, cell and
 * header toggles, so the cell toggles return nothing until toggleRow has opened a row.
 */
#include "TagAssembly.h"

namespace TagAssembly {

namespace {

void plain(QList<Piece> &out, const QString &text)
{
    appendPiece(out, PieceStyle::Plain, text);
}

void tag(QList<Piece> &out, const QString &text)
{
    appendPiece(out, PieceStyle::Tag, text);
}

QList<Piece> headOf(const TagForm &form, const Fields &fields)
{
    // The forms of this file have no keys: they always make an element.
    return ElementWriter::head(*TagForms::element(form, fields));
}

// A start tag's line: blank before the break when colour coding is on.
QString lineEnd(bool colour)
{
    return colour ? QStringLiteral(" \n") : QStringLiteral("\n");
}

// Indexed by the dialog's choice: list() takes its tag and TYPE value from the chosen row, and
// index 1 (disc, UL) is kDefaultListType, used for any index out of range.
constexpr ListType kListTypes[] = {
    {"circle", "UL", "circle"},
    {"disc", "UL", "disc"},
    {"square", "UL", "square"},
    {"A, B, C, ...", "OL", "A"},
    {"a, b, c, ...", "OL", "a"},
    {"1, 2, 3, ...", "OL", "1"},
    {"I, II, III, ...", "OL", "I"},
    {"i, ii, iii, ...", "OL", "i"},
};

} // namespace

Framing select(const Fields &fields, bool colour)
{
    Framing f;
    f.before = headOf(TagForms::select(), fields);
    plain(f.before, lineEnd(colour));
    // The end tag is split so "</SELECT" gets tag style and ">" stays plain, the same split that
    // closing() uses.
    tag(f.after, QStringLiteral("</SELECT"));
    plain(f.after, QStringLiteral(">"));
    return f;
}

Framing table(const Fields &fields, bool colour)
{
    Framing f;
    f.before = headOf(TagForms::table(), fields);
    plain(f.before, lineEnd(colour));
    // CAPTION is written only when the caption text is filled. ElementWriter::pieces wraps that
    // text in the caption element, whose ALIGN comes from CaptionAlign.
    if (const QString &caption = fields[Field::Caption]; !caption.isEmpty()) {
        for (const Piece &piece : ElementWriter::pieces(*TagForms::element(TagForms::caption(), fields), caption))
            appendPiece(f.before, piece.style, piece.text);
        plain(f.before, lineEnd(colour));
    }
    // The row a table needs at least: one empty cell.
    f.empty = opening(TagForms::tableRow(), Fields(), QStringLiteral("\n"));
    // Both heads use empty Fields, so the empty row and cell carry no attributes, whatever the
    // dialog's fields hold.
    f.empty += opening(TagForms::tableCell(), Fields());
    f.empty += closing("TD");
    f.empty += closing("TR");
    tag(f.after, QStringLiteral("</TABLE"));
    plain(f.after, QStringLiteral(">"));
    return f;
}

std::span<const ListType> listTypes()
{
    return kListTypes;
}

Framing list(int type, const Fields &fields)
{
    // Any index outside the table falls back to kDefaultListType; for example, both -1 and 8 give
    // the disc UL.
    const ListType &t = kListTypes[type >= 0 && type < int(std::size(kListTypes)) ? type : kDefaultListType];
    // TYPE is always written from the table, and CLASS and STYLE follow only when filled, in that
    // order. For example, type 3 with CLASS "x" gives an OL with TYPE A, then CLASS x.
    Element e{QLatin1String(t.tag), {{QStringLiteral("TYPE"), QLatin1String(t.type)}}, {}, false};
    for (const auto &[name, field] : {std::pair{"CLASS", Field::Class}, std::pair{"STYLE", Field::Style}})
        if (!fields[field].isEmpty())
            e.attributes.append({QLatin1String(name), fields[field]});
    Framing f;
    f.before = ElementWriter::head(e);
    // Two breaks after the start tag, where select() and table() write one.
    plain(f.before, QStringLiteral("\n\n"));
    // An empty box becomes one item with no text, followed by an extra line break.
    f.empty = listItem(QString());
    plain(f.empty, QStringLiteral("\n"));
    tag(f.after, QStringLiteral("</") + QLatin1String(t.tag));
    plain(f.after, QStringLiteral(">\n"));
    return f;
}

QList<Piece> listItem(const QString &text)
{
    QList<Piece> out;
    // The item's indent and "<LI" form one tag-style piece, while the ">" and the text are plain.
    tag(out, QStringLiteral("   <LI"));
    plain(out, QLatin1Char('>') + text);
    out += closing("LI");
    return out;
}

QList<Piece> opening(const TagForm &form, const Fields &fields, const QString &after)
{
    QList<Piece> out = headOf(form, fields);
    plain(out, after);
    return out;
}

QList<Piece> closing(const char *tagName, const QString &before)
{
    QList<Piece> out;
    plain(out, before);
    tag(out, QStringLiteral("</") + QLatin1String(tagName));
    plain(out, QStringLiteral(">\n"));
    return out;
}

QString preview(const TagForm &form, const Fields &fields)
{
    QString text;
    for (const Piece &piece : headOf(form, fields))
        text += piece.text;
    // The head's pieces are flattened to text, and as many characters as the form's indent has are
    // cut from the front. An end tag is then added even for forms that are not paired; for
    // example, a TD head becomes "<TD ...></TD>".
    return text.mid(qstrlen(form.indent)) + QStringLiteral("</") + QLatin1String(form.tag) + QLatin1Char('>');
}

QList<Piece> TableRows::toggleRow(const Fields &row)
{
    // The flag flips first, so the call opens a row when none is open and closes it otherwise. On
    // close, m_total keeps the larger of itself and this row's count; for example, rows of 2, 3
    // and 1 cells leave m_total at 3.
    m_row = !m_row;
    if (m_row)
        return opening(TagForms::tableRow(), row, QStringLiteral("\n"));
    m_total = std::max(m_total, m_cells);
    m_cells = 0;
    return closing("TR");
}

QList<Piece> TableRows::toggle(bool &open, const TagForm &form, const char *tagName, const Fields &cell,
                               const QString &content)
{
    // Without an open row the flag is left as it was and no pieces come back.
    if (!m_row)
        return {};
    open = !open;
    if (open)
        return opening(form, cell);
    // Only a close counts a cell, and TD and TH closes add to the same counter. The content is
    // written plain, before the end tag.
    ++m_cells;
    return closing(tagName, content);
}

QList<Piece> TableRows::toggleCell(const Fields &cell, const QString &content)
{
    return toggle(m_cell, TagForms::tableCell(), "TD", cell, content);
}

QList<Piece> TableRows::toggleHeaderCell(const Fields &cell, const QString &content)
{
    return toggle(m_header, TagForms::tableHeaderCell(), "TH", cell, content);
}

int ruleShadowOffset(int thickness)
{
    struct Step
    {
        int upTo;
        int twips;
    };
    // The first step whose bound the thickness does not exceed gives the offset: 0 or less gives
    // 0, 1 gives 20, 2 to 4 give 30, 11 to 13 give 60, and anything above 13 falls through to 70.
    constexpr Step kSteps[] = {{0, 0}, {1, 20}, {4, 30}, {7, 40}, {10, 50}, {13, 60}};
    for (const Step &step : kSteps)
        if (thickness <= step.upTo)
            return step.twips;
    return 70;
}

} // namespace TagAssembly

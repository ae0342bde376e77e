#pragma once

#include "TagForms.h"

#include <QList>
#include <QString>

#include <span>

// The dialogs that assemble an element in a box of their own first (the
// options of a SELECT, the rows of a TABLE, the items of a list): what each
// click writes into the box, and what goes around the box's content when the
// dialog writes into the document. No widgets here.
namespace TagAssembly {

// What a dialog writes around the content of its box, and in place of an
// empty box.
struct Framing
{
    QList<Piece> before;
    QList<Piece> empty;
    QList<Piece> after;
};

// `colour`: colour coding is on, and the line after the start tag (and after
// the caption) then ends in a blank before its break.
Framing select(const Fields &fields, bool colour);
// The caption and its alignment are in `fields` (Caption, CaptionAlign).
Framing table(const Fields &fields, bool colour);

// The list types, in the order of the dialog's choices.
struct ListType
{
    const char *label; // "A, B, C, ..."
    const char *tag;   // "OL"
    const char *type;  // "A"
};
std::span<const ListType> listTypes();
constexpr int kDefaultListType = 1; // disc
Framing list(int type, const Fields &fields);
// One item: "   <LI>" + text + "</LI>" and a line break.
QList<Piece> listItem(const QString &text);

// A start tag as a toggle writes it: the form's head, then `after`.
QList<Piece> opening(const TagForm &form, const Fields &fields, const QString &after = QString());
// `before` plain, then "</TAG" in tag style and ">" with a line break plain.
QList<Piece> closing(const char *tag, const QString &before = QString());
// What a toggle's label shows: the start tag without indentation and its end tag.
QString preview(const TagForm &form, const Fields &fields);

// The three toggles of the table dialog and its two counters. A row opens and
// closes with TR; while a row is open, TD and TH open a cell and close it with
// the cell's content. Closing a row keeps the largest number of cells a row
// had so far.
class TableRows
{
public:
    bool rowOpen() const { return m_row; }
    bool cellOpen() const { return m_cell; }
    bool headerOpen() const { return m_header; }
    // TD and TH work only inside a row.
    bool cellsEnabled() const { return m_row; }
    int cells() const { return m_cells; }
    int totalCells() const { return m_total; }

    QList<Piece> toggleRow(const Fields &row);
    // Nothing while no row is open.
    QList<Piece> toggleCell(const Fields &cell, const QString &content);
    QList<Piece> toggleHeaderCell(const Fields &cell, const QString &content);

private:
    QList<Piece> toggle(bool &open, const TagForm &form, const char *tag, const Fields &cell, const QString &content);

    bool m_row = false;
    bool m_cell = false;
    bool m_header = false;
    int m_cells = 0;
    int m_total = 0;
};

// The rule preview: how far (in twips) the shadow line lies below the rule for
// a thickness from the list; 0 for no thickness.
int ruleShadowOffset(int thickness);

} // namespace TagAssembly

// The tables of a page: rows of cells, each cell a flow of its own, and
// tables nested in cells.
#include "PageGenerator.h"

using namespace Qt::StringLiterals;

// Where a paragraph at this table depth goes: the page, or the cell being
// read at that depth. Tables nested deeper end here; their markup goes into
// the cell that holds them.
PageFlow &PageGenerator::flowFor(int depth)
{
    closeTablesDeeperThan(depth);
    if (depth == 0)
        return m_body;
    while (int(m_tables.size()) < depth)
        m_tables.emplace_back();
    for (TableLevel &level : m_tables)
        level.inCell = true; // a cell of a nested table is inside a cell of each outer one
    return m_tables.back().cell;
}

// The depth of the cell being read; 0 outside tables.
int PageGenerator::cellDepth() const
{
    return !m_tables.empty() && m_tables.back().inCell ? int(m_tables.size()) : 0;
}

void PageGenerator::endCell(int depth)
{
    if (!m_para.isEmpty())
        endParagraph(depth);
    flowFor(depth);
    TableLevel &level = m_tables.back();
    QString html = level.cell.take();
    if (html.endsWith(u'\n'))
        html.chop(1);
    level.row += u"<td>"_s + html + u"</td>\n"_s;
    level.inCell = false;
}

void PageGenerator::endRow(int depth)
{
    if (!m_para.isEmpty())
        endCell(depth); // the row's last \cell is missing
    if (int(m_tables.size()) < depth)
        return; // a row end with no row
    closeTablesDeeperThan(depth);
    if (m_tables.back().inCell)
        endCell(depth);
    TableLevel &level = m_tables.back();
    if (level.row.isEmpty())
        return;
    level.table += u"<tr>\n"_s + level.row + u"</tr>\n"_s;
    level.row.clear();
}

void PageGenerator::closeTablesDeeperThan(int depth)
{
    while (int(m_tables.size()) > depth) {
        const int innermost = int(m_tables.size());
        if (m_tables.back().inCell || !m_tables.back().row.isEmpty())
            endRow(innermost);
        const QString rows = std::move(m_tables.back().table);
        m_tables.pop_back();
        if (rows.isEmpty())
            continue;
        const QString html = u"<table>\n"_s + rows + u"</table>\n"_s;
        if (m_tables.empty())
            m_body.block(html);
        else
            m_tables.back().cell.block(html);
    }
}


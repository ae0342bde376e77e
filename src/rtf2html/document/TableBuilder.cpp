/*
 * Builds QTextTable rows and cells as an imported document's paragraphs arrive. rowWord records
 * the current row definition. enterContext is called before each piece of content, with whether it
 * belongs to a table; it creates the table, moves to the next row or cell, or leaves the table.
 * cellEnded and rowEnded only set flags that the next enterContext acts on. Rows are made ahead in
 * batches, and those never used are removed on leaving the table or in finish.
 */
#include "TableBuilder.h"

#include "ImportState.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

using RtfCommands::Cmd;

bool TableBuilder::rowWord(Cmd cmd, int param)
{
    switch (cmd) {
    case Cmd::TRowD:
        // \trowd starts a new definition, so the edges and left offset of the previous row are
        // dropped.
        m_cellX.clear();
        m_rowLeft = 0;
        return true;
    case Cmd::TrLeft: m_rowLeft = param; return true;
    case Cmd::CellX: m_cellX.append(param); return true;
    default: return false;
    }
}

void TableBuilder::enterContext(bool inTable)
{
    if (inTable) {
        if (!m_table) {
            // Column count and widths come from the definition that is current when the first
            // table content arrives. A table with no \cellx gets one column.
            const int columns = std::max<int>(1, int(m_cellX.size()));
            QTextTableFormat format;
            format.setCellSpacing(0);
            format.setCellPadding(4);
            format.setBorder(1);
            format.setBorderCollapse(true);
            if (!m_cellX.isEmpty()) {
                QList<QTextLength> widths;
                int left = m_rowLeft;
                for (const int x : std::as_const(m_cellX)) {
                    // Each width is the distance from the previous edge, the first one from
                    // \trleft. \trleft0\cellx3000\cellx4500 gives 3000 and 1500 twips, converted
                    // to pixels with a minimum of 8.
                    widths.append(QTextLength(QTextLength::FixedLength,
                                              std::max(8.0, (x - left) / RtfImport::kTwipsPerPixel)));
                    left = x;
                }
                format.setColumnWidthConstraints(widths);
            }
            // The table ends the paragraph before it; an empty one that
            // \par opened for it would stay as a blank line.
            const QTextBlock previous = m_cursor.block().previous();
            // The empty block is removed only when its previous block is in the same frame, so the
            // deletion joins two blocks of one frame.
            if (m_cursor.block().length() <= 1 && previous.isValid()
                && QTextCursor(previous).currentFrame() == m_cursor.currentFrame())
                m_cursor.deletePreviousChar();
            m_table = m_cursor.insertTable(1, columns, format);
            m_row = 0;
            m_column = 0;
            m_rowDone = false;
            m_cellPending = false;
        } else if (m_rowDone) {
            // Rows come in batches: each change of the table's shape costs
            // a pass over all its cells.
            if (m_row + 1 >= m_table->rows())
                m_table->appendRows(std::min(m_table->rows(), 1024));
            ++m_row;
            m_column = 0;
            m_rowDone = false;
            m_cellPending = false;
            // A later row with more \cellx edges widens the table.
            if (m_table->columns() < m_cellX.size())
                appendColumns(int(m_cellX.size()) - m_table->columns());
            m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
        } else if (m_cellPending) {
            m_cellPending = false;
            ++m_column;
            if (m_column >= m_table->columns())
                appendColumns(1);
            m_cursor = m_table->cellAt(m_row, m_column).firstCursorPosition();
        }
    } else if (m_table) {
        trimTable();
        // The cursor moves to the position just after the table, where the following content goes.
        m_cursor.setPosition(m_table->lastPosition() + 1);
        m_table = nullptr;
    }
}

void TableBuilder::rowEnded()
{
    if (!m_table)
        return;
    m_cellPending = false;
    m_rowDone = true;
}

void TableBuilder::finish()
{
    if (m_table)
        trimTable();
}

void TableBuilder::trimTable()
{
    if (m_table->rows() > m_row + 1)
        m_table->removeRows(m_row + 1, m_table->rows() - m_row - 1);
}

void TableBuilder::appendColumns(int count)
{
    QTextTableFormat format = m_table->format();
    // Fixed widths are cleared first, so the columns take automatic widths once the table grows.
    format.clearColumnWidthConstraints();
    m_table->setFormat(format);
    m_table->appendColumns(count);
}

#pragma once

#include "RtfCommands.h"

#include <QList>

class QTextCursor;
class QTextTable;

// Tables of an imported document. RTF has no table object, only paragraphs
// marked \intbl, \cell and \row marks, and a row definition (\trowd, \cellxN)
// before each row; this turns them into QTextTable rows and cells as the
// content arrives, moving the shared cursor into and out of the table.
class TableBuilder
{
public:
    explicit TableBuilder(QTextCursor &cursor) : m_cursor(cursor) {}

    // Row definition words; false when cmd is none.
    bool rowWord(RtfCommands::Cmd cmd, int param);
    // Moves the cursor into or out of the table the next content belongs to.
    void enterContext(bool inTable);
    // After \cell: the next content goes to the following cell. The move waits
    // for that content, so the \cell before \row opens nothing.
    void cellEnded() { m_cellPending = true; }
    void rowEnded();
    // True while a row is open, so the document's last paragraph stays in it.
    bool inRow() const { return m_table && !m_rowDone; }
    // Rows made ahead of need go when the document ends.
    void finish();

private:
    void trimTable();
    void appendColumns(int count);

    QTextCursor &m_cursor;
    QTextTable *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_rowDone = false;
    bool m_cellPending = false;
    QList<int> m_cellX; // right edges of the row's cells, in twips
    int m_rowLeft = 0;
};

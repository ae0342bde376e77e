#pragma once

#include "ImportState.h"
#include "RtfCommands.h"
#include "RtfLists.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTextList>

class QTextCursor;

// Lists of an imported document: the list table and its overrides (\lsN), the
// old paragraph numbering (\pn), and the rendered number text (\listtext) as
// the last hint. Items of one list stay one QTextList across other paragraphs.
class ListBuilder
{
public:
    // Words inside \listtable; a \list group gets the List kind.
    void listTableWord(RtfCommands::Cmd cmd, int param, RtfImport::GroupState &state);
    // Words inside \listoverridetable.
    void overrideWord(RtfCommands::Cmd cmd, int param) { m_table.overrideWord(cmd, param); }
    // A \list group closed: its levels are defined.
    void listClosed() { m_table.listClosed(); }

    void listTextOpened();
    void listText(QStringView text) { m_listText += text; }

    // Gives the cursor's block its format and its list, if the paragraph is in one.
    void finishBlock(QTextCursor &cursor, const RtfImport::Para &para);
    // The empty paragraph after the last \par belongs to no list.
    void forgetListText();

private:
    QTextList *newList(QTextCursor &cursor, QTextListFormat::Style style, int level);

    RtfLists::Table m_table;
    QHash<int, QPointer<QTextList>> m_lists; // \ls and level -> the list made for it
    QPointer<QTextList> m_legacy[9];         // old-style lists by level
    bool m_sawListText = false;
    QString m_listText;
};

/*
 * Decides, as each paragraph ends, whether its block joins a list and which one. The style comes
 * from the list-table entry for \ls and \ilvl, else from old \pn numbering, else from the label
 * seen in \listtext, and for \ls paragraphs finally a disc. Lists from \ls are kept in a hash by
 * list and level, so later items rejoin the same QTextList even after other paragraphs. Lists from
 * \pn or \listtext are kept per level and end at a paragraph outside any list.
 */
#include "ListBuilder.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

using RtfCommands::Cmd;

// Undefined, the result for None, is what finishBlock reads as "not in a list".
QTextListFormat::Style qtStyle(RtfLists::Style style)
{
    switch (style) {
    case RtfLists::Style::None: return QTextListFormat::ListStyleUndefined;
    case RtfLists::Style::Bullet: return QTextListFormat::ListDisc;
    case RtfLists::Style::Decimal: return QTextListFormat::ListDecimal;
    case RtfLists::Style::LowerAlpha: return QTextListFormat::ListLowerAlpha;
    case RtfLists::Style::UpperAlpha: return QTextListFormat::ListUpperAlpha;
    case RtfLists::Style::LowerRoman: return QTextListFormat::ListLowerRoman;
    case RtfLists::Style::UpperRoman: return QTextListFormat::ListUpperRoman;
    }
    return QTextListFormat::ListStyleUndefined;
}

} // namespace

void ListBuilder::listTableWord(Cmd cmd, int p, RtfImport::GroupState &state)
{
    // Marks the group so that its closing calls listClosed.
    if (cmd == Cmd::List)
        state.kind = RtfImport::GroupState::Kind::List;
    m_table.listTableWord(cmd, p);
}

void ListBuilder::listTextOpened()
{
    // Records that a \listtext group was seen, even if it holds no text.
    m_sawListText = true;
    m_listText.clear();
}

void ListBuilder::forgetListText()
{
    m_sawListText = false;
}

void ListBuilder::finishBlock(QTextCursor &cursor, const RtfImport::Para &para)
{
    QTextBlockFormat format = para.block;
    QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
    int level = 0;
    bool legacy = false;
    // A positive \ls wins. Its style falls back through the table, \pn and \listtext, then to a
    // disc, so such a paragraph always lands in a list.
    if (para.ls > 0) {
        level = para.ilvl;
        if (const RtfLists::Table::Level *def = m_table.level(para.ls, level))
            style = qtStyle(def->style);
        else if (para.numbering.style != RtfLists::Style::None)
            style = qtStyle(para.numbering.style);
        else if (m_sawListText)
            style = qtStyle(RtfLists::styleOfLabel(m_listText));
        else
            style = QTextListFormat::ListDisc;
    } else if (para.numbering.style != RtfLists::Style::None) {
        style = qtStyle(para.numbering.style);
        // A \pn level of zero falls back to \ilvl.
        level = para.numbering.level ? para.numbering.level : para.ilvl;
        legacy = true;
    } else if (m_sawListText) {
        style = qtStyle(RtfLists::styleOfLabel(m_listText));
        legacy = true;
    }
    if (style != QTextListFormat::ListStyleUndefined) {
        // The list's own indent replaces the paragraph's hanging indent.
        format.setLeftMargin(0);
        format.setTextIndent(0);
    }
    cursor.setBlockFormat(format);
    if (style != QTextListFormat::ListStyleUndefined) {
        // Clamped because m_legacy has nine slots and newList turns the level into an indent.
        level = std::clamp(level, 0, 8);
        if (legacy) {
            // An item at one level ends every deeper legacy list. So after "1.", "a.", "b." and
            // then "2.", the next deeper item starts again at "a." rather than going on to "c.".
            for (int l = level + 1; l < 9; ++l)
                m_legacy[l] = nullptr;
            // A QPointer becomes null if its list was deleted, which also starts a new list.
            if (!m_legacy[level] || m_legacy[level]->format().style() != style)
                m_legacy[level] = newList(cursor, style, level);
            else
                m_legacy[level]->add(cursor.block());
        } else {
            // The key packs list id and level: \ls2 at level 1 gives 33. Since the level is at
            // most 8, keys of different ids never collide.
            const int key = para.ls * 16 + level;
            QTextList *list = m_lists.value(key);
            if (list)
                list->add(cursor.block());
            else
                m_lists.insert(key, newList(cursor, style, level));
        }
    } else {
        // A paragraph outside any list ends all legacy lists, while the \ls lists in m_lists are
        // kept.
        for (auto &l : m_legacy)
            l = nullptr;
    }
    // The \listtext hint applies to this paragraph only.
    m_sawListText = false;
    m_listText.clear();
}

// A new list whose first item is the cursor's block.
QTextList *ListBuilder::newList(QTextCursor &cursor, QTextListFormat::Style style, int level)
{
    // Bullets cycle through disc, circle and square by level, so level 4 gives a circle.
    if (style == QTextListFormat::ListDisc) {
        static constexpr QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                             QTextListFormat::ListSquare};
        style = bullets[level % 3];
    }
    QTextListFormat format;
    format.setStyle(style);
    // Qt indents start at 1, so level 0 gets indent 1.
    format.setIndent(level + 1);
    return cursor.createList(format);
}

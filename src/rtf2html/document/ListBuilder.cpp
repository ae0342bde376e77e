#include "ListBuilder.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

using RtfCommands::Cmd;

QTextListFormat::Style styleOfNfc(int nfc)
{
    switch (nfc) {
    case 0: case 5: case 6: case 7: case 22: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 255: return QTextListFormat::ListStyleUndefined;
    default: return QTextListFormat::ListDisc;
    }
}

// The style a rendered bullet or number text suggests.
QTextListFormat::Style styleOfListText(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.isDigit())
            return QTextListFormat::ListDecimal;
        if (ch.isLetter() && ch.unicode() < 0x80)
            return ch.isUpper() ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha;
    }
    return QTextListFormat::ListDisc;
}

} // namespace

void ListBuilder::listTableWord(Cmd cmd, int p, RtfImport::GroupState &state)
{
    switch (cmd) {
    case Cmd::List:
        state.kind = RtfImport::GroupState::Kind::List;
        m_listId = 0;
        m_listLevels.clear();
        break;
    case Cmd::ListLevel: m_listLevels.append(0); break;
    case Cmd::ListId: m_listId = p; break;
    case Cmd::LevelNfc:
        if (!m_listLevels.isEmpty())
            m_listLevels.last() = p;
        break;
    default: break;
    }
}

void ListBuilder::overrideWord(Cmd cmd, int p)
{
    switch (cmd) {
    case Cmd::ListOverride:
    case Cmd::ListId: m_listId = cmd == Cmd::ListId ? p : 0; break;
    case Cmd::Ls: m_overrides.insert(p, m_listId); break;
    default: break;
    }
}

void ListBuilder::numberingWord(Cmd cmd, int p, RtfImport::Para &para)
{
    switch (cmd) {
    case Cmd::PnLvlBlt:
        para.pnStyle = QTextListFormat::ListDisc;
        para.pnLevel = 0;
        break;
    case Cmd::PnLvlBody:
        if (para.pnStyle == QTextListFormat::ListStyleUndefined || para.pnStyle == QTextListFormat::ListDisc)
            para.pnStyle = QTextListFormat::ListDecimal;
        para.pnLevel = 0;
        break;
    case Cmd::PnLvl:
        if (para.pnStyle == QTextListFormat::ListStyleUndefined)
            para.pnStyle = QTextListFormat::ListDecimal;
        para.pnLevel = std::clamp(p - 1, 0, 8);
        break;
    case Cmd::PnLvlCont: para.pnStyle = QTextListFormat::ListStyleUndefined; break;
    case Cmd::PnDec: para.pnStyle = QTextListFormat::ListDecimal; break;
    case Cmd::PnLcLtr: para.pnStyle = QTextListFormat::ListLowerAlpha; break;
    case Cmd::PnUcLtr: para.pnStyle = QTextListFormat::ListUpperAlpha; break;
    case Cmd::PnLcRm: para.pnStyle = QTextListFormat::ListLowerRoman; break;
    case Cmd::PnUcRm: para.pnStyle = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
}

void ListBuilder::listClosed()
{
    if (m_listId != 0)
        m_listDefs.insert(m_listId, m_listLevels);
}

void ListBuilder::listTextOpened()
{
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
    if (para.ls > 0) {
        level = para.ilvl;
        const auto it = m_overrides.constFind(para.ls);
        const auto def = m_listDefs.constFind(it == m_overrides.constEnd() ? -1 : it.value());
        if (def != m_listDefs.constEnd() && level < def->size())
            style = styleOfNfc(def->at(level));
        else if (para.pnStyle != QTextListFormat::ListStyleUndefined)
            style = para.pnStyle;
        else if (m_sawListText)
            style = styleOfListText(m_listText);
        else
            style = QTextListFormat::ListDisc;
    } else if (para.pnStyle != QTextListFormat::ListStyleUndefined) {
        style = para.pnStyle;
        level = para.pnLevel ? para.pnLevel : para.ilvl;
        legacy = true;
    } else if (m_sawListText) {
        style = styleOfListText(m_listText);
        legacy = true;
    }
    if (style != QTextListFormat::ListStyleUndefined) {
        // The list's own indent replaces the paragraph's hanging indent.
        format.setLeftMargin(0);
        format.setTextIndent(0);
    }
    cursor.setBlockFormat(format);
    if (style != QTextListFormat::ListStyleUndefined) {
        level = std::clamp(level, 0, 8);
        if (legacy) {
            for (int l = level + 1; l < 9; ++l)
                m_legacy[l] = nullptr;
            if (!m_legacy[level] || m_legacy[level]->format().style() != style)
                m_legacy[level] = newList(cursor, style, level);
            else
                m_legacy[level]->add(cursor.block());
        } else {
            const int key = para.ls * 16 + level;
            QTextList *list = m_lists.value(key);
            if (list)
                list->add(cursor.block());
            else
                m_lists.insert(key, newList(cursor, style, level));
        }
    } else {
        for (auto &l : m_legacy)
            l = nullptr;
    }
    m_sawListText = false;
    m_listText.clear();
}

// A new list whose first item is the cursor's block.
QTextList *ListBuilder::newList(QTextCursor &cursor, QTextListFormat::Style style, int level)
{
    if (style == QTextListFormat::ListDisc) {
        static constexpr QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                             QTextListFormat::ListSquare};
        style = bullets[level % 3];
    }
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(level + 1);
    return cursor.createList(format);
}

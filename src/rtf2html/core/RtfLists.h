#pragma once

#include "RtfCommands.h"

#include <QHash>
#include <QList>
#include <QStringView>

// What RTF says about lists, in terms of no particular output: the list table
// with its overrides (\lsN, \ilvlN), the old paragraph numbering (\pn), and
// the rendered label (\listtext, \pntext) as the last hint.
namespace RtfLists {

enum class Style : unsigned char { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

constexpr bool isOrdered(Style s)
{
    return s != Style::None && s != Style::Bullet;
}

// \levelnfcN: 255 is a level without a number (no list item at all).
Style styleOfNfc(int nfc);

// A paragraph's old-style numbering, from the words of its \pn group.
struct Numbering
{
    Style style = Style::None;
    int level = 0; // 0-based
    int start = 1;
};
void numberingWord(RtfCommands::Cmd cmd, int param, Numbering &numbering);

// The style a rendered label suggests ("3." decimal, "b)" letters, "iv." roman, else a bullet).
Style styleOfLabel(QStringView label);
// The number a label shows in the given style ("2.3." -> 3, "c)" -> 3, "iv." -> 4); -1 when none.
int numberOfLabel(QStringView label, Style style);

// The list table and its overrides.
class Table
{
public:
    struct Level
    {
        Style style = Style::Decimal;
        int startAt = 1;
    };

    // Words inside \listtable; a \list word starts a list definition, which
    // listClosed() keeps when its group ends.
    void listTableWord(RtfCommands::Cmd cmd, int param);
    void listClosed();
    // Words inside \listoverridetable.
    void overrideWord(RtfCommands::Cmd cmd, int param);

    // The definition of level ilvl of the list \lsN names; null when there is none.
    const Level *level(int ls, int ilvl) const;

private:
    QHash<int, QList<Level>> m_lists; // \listid -> its levels
    QHash<int, int> m_overrides;      // \ls -> \listid
    int m_listId = 0;
    QList<Level> m_levels;
};

} // namespace RtfLists

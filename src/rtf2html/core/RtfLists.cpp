/*
 * Turns list-related RTF words into values free of any output format. Table collects \listtable
 * definitions per \listid and the \ls-to-\listid links of the override table as the parser feeds
 * it words, and level() joins the two afterwards. numberingWord builds a Numbering from old \pn
 * words, and styleOfLabel with numberOfLabel read a style and number back from a rendered label.
 */
#include "RtfLists.h"

#include <algorithm>

namespace RtfLists {

using RtfCommands::Cmd;

Style styleOfNfc(int nfc)
{
    switch (nfc) {
    // Only the codes listed give digits or letters; every other code, known or not, becomes a
    // bullet.
    case 0: case 5: case 6: case 7: case 22: return Style::Decimal;
    case 1: return Style::UpperRoman;
    case 2: return Style::LowerRoman;
    case 3: return Style::UpperAlpha;
    case 4: return Style::LowerAlpha;
    case 255: return Style::None;
    default: return Style::Bullet;
    }
}

void numberingWord(Cmd cmd, int p, Numbering &n)
{
    switch (cmd) {
    case Cmd::PnLvlBlt:
        n.style = Style::Bullet;
        n.level = 0;
        break;
    case Cmd::PnLvlBody:
        // Keeps an ordered style set earlier and only replaces None or Bullet.
        if (!isOrdered(n.style))
            n.style = Style::Decimal;
        n.level = 0;
        break;
    case Cmd::PnLvl:
        if (n.style == Style::None)
            n.style = Style::Decimal;
        // \pnlvlN counts from 1; clamp maps it to 0..8, so \pnlvl0 gives 0 and \pnlvl12 gives 8.
        n.level = std::clamp(p - 1, 0, 8);
        break;
    case Cmd::PnLvlCont: n.style = Style::None; break;
    case Cmd::PnDec: n.style = Style::Decimal; break;
    case Cmd::PnLcLtr: n.style = Style::LowerAlpha; break;
    case Cmd::PnUcLtr: n.style = Style::UpperAlpha; break;
    case Cmd::PnLcRm: n.style = Style::LowerRoman; break;
    case Cmd::PnUcRm: n.style = Style::UpperRoman; break;
    case Cmd::PnStart: n.start = std::max(p, 0); break;
    default: break;
    }
}

namespace {

bool isRomanLetter(char16_t c)
{
    switch (c | 0x20) {
    case 'i': case 'v': case 'x': case 'l': case 'c': case 'd': case 'm': return true;
    default: return false;
    }
}

bool isAsciiLetter(char16_t c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// The last run of ASCII letters in the label; after with what follows it.
QStringView lastLetters(QStringView label, QStringView *after = nullptr)
{
    qsizetype end = label.size();
    while (end > 0 && !isAsciiLetter(label[end - 1].unicode()))
        --end;
    if (after)
        *after = label.sliced(end);
    qsizetype begin = end;
    while (begin > 0 && isAsciiLetter(label[begin - 1].unicode()))
        --begin;
    return label.sliced(begin, end - begin);
}

int romanValue(QStringView letters)
{
    int total = 0;
    int previous = 0;
    // Reads right to left, subtracting a letter smaller than the largest seen so far: "xiv" gives
    // 5, then 5 - 1 = 4, then 4 + 10 = 14.
    for (qsizetype i = letters.size(); i-- > 0;) {
        int v = 0;
        switch (letters[i].unicode() | 0x20) {
        case 'i': v = 1; break;
        case 'v': v = 5; break;
        case 'x': v = 10; break;
        case 'l': v = 50; break;
        case 'c': v = 100; break;
        case 'd': v = 500; break;
        case 'm': v = 1000; break;
        default: return -1;
        }
        total += v < previous ? -v : v;
        previous = std::max(previous, v);
        // The cap keeps long letter runs from overflowing int; any letter outside the roman set
        // also gives -1.
        if (total > 100000)
            return -1;
    }
    return total > 0 ? total : -1;
}

} // namespace

Style styleOfLabel(QStringView label)
{
    for (QChar c : label) {
        if (c.isDigit())
            return Style::Decimal;
    }
    QStringView after;
    const QStringView letters = lastLetters(label, &after);
    // "a." and "b)" count; a lone "o" is the bullet some fonts draw.
    if (letters.isEmpty() || !(after.startsWith(u'.') || after.startsWith(u')')))
        return Style::Bullet;
    const bool upper = letters[0].isUpper();
    // "i." and "ii." open roman lists; a lone "c." or "v." is more likely a letter.
    const bool roman = std::all_of(letters.begin(), letters.end(), [](QChar c) { return isRomanLetter(c.unicode()); })
        && (letters.size() > 1 || (letters[0].unicode() | 0x20) == 'i');
    if (roman)
        return upper ? Style::UpperRoman : Style::LowerRoman;
    return upper ? Style::UpperAlpha : Style::LowerAlpha;
}

int numberOfLabel(QStringView label, Style style)
{
    switch (style) {
    case Style::Decimal: {
        // The last run of digits, at most nine so toInt cannot overflow: "2.3." gives 3.
        qsizetype end = label.size();
        while (end > 0 && !label[end - 1].isDigit())
            --end;
        qsizetype begin = end;
        while (begin > 0 && label[begin - 1].isDigit() && end - begin < 9)
            --begin;
        return begin < end ? label.sliced(begin, end - begin).toInt() : -1;
    }
    case Style::LowerAlpha:
    case Style::UpperAlpha: {
        const QStringView letters = lastLetters(label);
        // Letters count as bijective base 26: "c" is 3, "aa" is 27; four letters at most keep the
        // value small.
        if (letters.isEmpty() || letters.size() > 4)
            return -1;
        int n = 0;
        for (QChar c : letters)
            n = n * 26 + ((c.unicode() | 0x20) - 'a' + 1);
        return n;
    }
    case Style::LowerRoman:
    case Style::UpperRoman: return romanValue(lastLetters(label));
    default: return -1;
    }
}

void Table::listTableWord(Cmd cmd, int p)
{
    switch (cmd) {
    case Cmd::List:
        m_listId = 0;
        m_levels.clear();
        break;
    // Levels are numbered by the order of their \listlevel words, and \levelnfc and \levelstartat
    // change the last one.
    case Cmd::ListLevel: m_levels.append(Level{}); break;
    case Cmd::ListId: m_listId = p; break;
    case Cmd::LevelNfc:
        if (!m_levels.isEmpty())
            m_levels.last().style = styleOfNfc(p);
        break;
    case Cmd::LevelStartAt:
        if (!m_levels.isEmpty())
            m_levels.last().startAt = std::max(p, 0);
        break;
    default: break;
    }
}

void Table::listClosed()
{
    // A list without a nonzero \listid is dropped, and a later list with the same id replaces the
    // earlier one.
    if (m_listId != 0)
        m_lists.insert(m_listId, m_levels);
    m_listId = 0;
    m_levels.clear();
}

void Table::overrideWord(Cmd cmd, int p)
{
    switch (cmd) {
    case Cmd::ListOverride:
    // \listoverride clears the id and \listid sets it; \lsN then links N to the id last set, a
    // repeated N replacing its earlier link.
    case Cmd::ListId: m_listId = cmd == Cmd::ListId ? p : 0; break;
    case Cmd::Ls: m_overrides.insert(p, m_listId); break;
    default: break;
    }
}

const Table::Level *Table::level(int ls, int ilvl) const
{
    // An unknown ls, an id with no list, or an ilvl outside its levels gives null; the pointer
    // points into m_lists and holds only until the table changes.
    const auto over = m_overrides.constFind(ls);
    if (over == m_overrides.cend())
        return nullptr;
    const auto list = m_lists.constFind(over.value());
    if (list == m_lists.cend() || ilvl < 0 || ilvl >= list->size())
        return nullptr;
    return &list->at(ilvl);
}

} // namespace RtfLists

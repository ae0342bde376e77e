/*
 * Builds the HTML of a sequence of blocks, keeping a stack of open lists (one entry per level) and
 * a table of the last number written for each list and level. Paragraphs and plain blocks close
 * every open list first; an item closes or opens lists until the stack reaches its depth and then
 * writes itself inside the innermost one. take closes what is still open, forgets the numbers and
 * hands the text back, so the next use starts empty.
 */
#include "PageFlow.h"

#include <utility>

using RtfLists::Style;

namespace {

qint64 key(int list, int level)
{
    // List number in the high bits, level in the low eight, so levels up to 255 never collide with
    // another list's keys.
    return (qint64(list) << 8) | level;
}

const char16_t *typeOf(Style style)
{
    switch (style) {
    case Style::LowerAlpha: return u"a";
    case Style::UpperAlpha: return u"A";
    case Style::LowerRoman: return u"i";
    case Style::UpperRoman: return u"I";
    // Other styles get no type attribute and keep the browser's default marker.
    default: return nullptr;
    }
}

} // namespace

void PageFlow::paragraph(QStringView style, QStringView content)
{
    closeLists(0);
    m_html += u"<p";
    appendStyle(style);
    m_html += u'>';
    m_html += content;
    m_html += u"</p>\n";
}

void PageFlow::block(QStringView html)
{
    closeLists(0);
    m_html += html;
}

void PageFlow::item(const Item &item, QStringView style, QStringView content)
{
    const size_t depth = size_t(item.level) + 1;
    closeLists(depth);
    // Same depth but another list or style: the old list is closed so the item starts a list of
    // its own.
    if (m_open.size() == depth && (m_open.back().list != item.list || m_open.back().style != item.style))
        closeLists(depth - 1);
    // A level reached without the ones above it hangs in unmarked items.
    while (m_open.size() + 1 < depth) {
        openList(item.list, Style::Bullet, 1);
        m_html += u"<li style=\"list-style-type: none\">";
        m_open.back().fresh = false;
    }
    const bool ordered = RtfLists::isOrdered(item.style);
    if (m_open.size() < depth) {
        // A list interrupted by other blocks goes on counting where it stopped.
        const auto last = m_numbers.constFind(key(item.list, item.level));
        // Example: items 1 and 2 were written and a paragraph closed the list; the next item finds
        // 2 and opens with start 3, unless its label shows a number.
        int start = last != m_numbers.cend() ? last.value() + 1 : item.start;
        if (ordered && item.shown >= 0)
            start = item.shown;
        openList(item.list, item.style, start);
    }
    Open &list = m_open.back();
    // The previous item is left open until here so that a deeper list can go inside it.
    if (!list.fresh)
        m_html += u"</li>\n";
    m_html += u"<li";
    // A label number out of step with the count is written as value, and counting goes on from it.
    if (ordered && item.shown >= 0 && item.shown != list.next) {
        m_html += QStringLiteral(" value=\"%1\"").arg(item.shown);
        list.next = item.shown;
    }
    appendStyle(style);
    m_html += u'>';
    m_html += content;
    list.fresh = false;
    if (ordered) {
        // The number just written is stored, so a reopened list starts one above it.
        m_numbers.insert(key(item.list, item.level), list.next);
        ++list.next;
    }
    // A new item of a level starts its sublevels' numbers again.
    for (int level = item.level + 1; level < 9; ++level)
        m_numbers.remove(key(item.list, level));
}

void PageFlow::appendStyle(QStringView style)
{
    if (style.isEmpty())
        return;
    m_html += u" style=\"";
    m_html += style;
    m_html += u'"';
}

void PageFlow::openList(int list, Style style, int start)
{
    if (!m_open.empty())
        m_html += u'\n'; // inside the open item of the level above
    if (RtfLists::isOrdered(style)) {
        m_html += u"<ol";
        if (const char16_t *type = typeOf(style)) {
            m_html += u" type=\"";
            m_html += QStringView(type);
            m_html += u'"';
        }
        if (start != 1)
            m_html += QStringLiteral(" start=\"%1\"").arg(start);
        m_html += u">\n";
    } else {
        m_html += u"<ul>\n";
    }
    m_open.push_back(Open{list, style, start, true});
}

void PageFlow::closeLists(size_t keep)
{
    while (m_open.size() > keep) {
        const Open &list = m_open.back();
        if (!list.fresh)
            m_html += u"</li>\n";
        m_html += RtfLists::isOrdered(list.style) ? u"</ol>" : u"</ul>";
        m_open.pop_back();
        // The newline follows only the outermost list; inner closers stay inside their parent
        // item.
        m_html += m_open.empty() ? u"\n" : u"";
    }
}

QString PageFlow::take()
{
    closeLists(0);
    // The numbers are cleared too, so the next flow does not continue lists of this one.
    m_numbers.clear();
    return std::exchange(m_html, QString());
}

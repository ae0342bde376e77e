/*
 * Shared text helpers for the HTML writers: escaping of text, colour-table entries as CSS hex
 * colours, twips as pixels, and screening of link targets. Each is a free function without state,
 * so they can be called in any order.
 */
#include "HtmlText.h"

#include <cmath>

namespace HtmlText {

void appendEscaped(QString &out, QStringView text, Entities entities, bool firstBlankAsNbsp)
{
    qsizetype i = 0;
    // Only the first character can become &nbsp;, so a leading blank survives the browser's
    // whitespace collapsing; later blanks stay as they are.
    if (firstBlankAsNbsp && !text.isEmpty() && text[0] == u' ') {
        out += u"&nbsp;";
        i = 1;
    }
    const bool named = entities == Entities::Named;
    qsizetype runStart = i;
    // Text is copied in runs: a character that needs no change only extends the run (continue),
    // and the run is flushed just before each replacement, an empty one dropping the character.
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t *entity = nullptr;
        switch (c) {
        case u'&': entity = u"&amp;"; break;
        case u'<': entity = u"&lt;"; break;
        case u'>': entity = u"&gt;"; break;
        case u'"': entity = u"&quot;"; break;
        case 0x00A9:
            if (!named)
                continue;
            entity = u"&copy;";
            break;
        case 0x00AE:
            if (!named)
                continue;
            entity = u"&reg;";
            break;
        default:
            if ((c >= 0x20 && (c < 0x7F || c > 0x9F)) || c == u'\t')
                continue;
            // Other control characters (C1 ones too: a byte the code page leaves
            // undefined) have no place in a page.
            entity = u"";
        }
        out += text.mid(runStart, i - runStart);
        out += QStringView(entity);
        runStart = i + 1;
    }
    out += text.mid(runStart);
}

QString colourName(const std::vector<RtfColour> &colours, int index)
{
    // Index 0 and indexes past the table give no colour, e.g. index 3 in a table of three entries.
    if (index <= 0 || index >= int(colours.size()) || colours[size_t(index)].isAuto())
        return QString();
    const RtfColour &c = colours[size_t(index)];
    // Each channel is clamped to 0..255 and written as two upper-case hex digits: red 255, green
    // 128, blue 0 give #FF8000.
    auto hex = [](int v) { return QStringLiteral("%1").arg(qBound(0, v, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    return u'#' + hex(qMax(c.red, 0)) + hex(qMax(c.green, 0)) + hex(qMax(c.blue, 0));
}

int twipsToPixels(int twips)
{
    // At 15 twips per pixel (1440 twips to 96 pixels an inch), 1440 twips give 96 and 22 give 1;
    // halfway cases follow the current rounding mode, to even by default.
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

QString liveLink(QStringView target)
{
    QString url;
    url.reserve(target.size());
    for (QChar c : target) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            url += c;
    }
    // Leading and trailing C0 controls and blanks are no part of a URL either.
    qsizetype from = 0, to = url.size();
    while (from < to && url[from].unicode() <= 0x20)
        ++from;
    while (to > from && url[to - 1].unicode() <= 0x20)
        --to;
    url = url.mid(from, to - from);
    if (url.isEmpty())
        return url;
    // Any control character still inside the address refuses the whole link.
    for (QChar c : url) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    }
    // A scheme is letters, digits, "+", "-" and "." up to the first ":", before
    // any "/", "?" or "#"; without one the link is relative.
    qsizetype colon = -1;
    // The scan stops at the first /, ? or #, so docs/a:b.htm has no scheme and is returned as a
    // relative link.
    for (qsizetype i = 0; i < url.size(); ++i) {
        const QChar c = url[i];
        if (c == u':') {
            colon = i;
            break;
        }
        if (c == u'/' || c == u'?' || c == u'#')
            break;
    }
    if (colon < 0)
        return url;
    // The scheme is compared lower-cased, but the link keeps its own case, so MAILTO:x passes
    // unchanged.
    const QString scheme = url.left(colon).toLower();
    static const QLatin1StringView allowed[] = {QLatin1StringView("http"), QLatin1StringView("https"),
                                                QLatin1StringView("mailto"), QLatin1StringView("ftp")};
    for (QLatin1StringView s : allowed) {
        if (scheme == s)
            return url;
    }
    return QString();
}

} // namespace HtmlText

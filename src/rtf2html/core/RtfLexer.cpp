/*
 * Cuts UTF-16 RTF input into tokens one call at a time, keeping only the read position, the length
 * of pending \bin data and a buffer for a lower-cased word between calls. Each next() first hands
 * over pending binary data, then skips line breaks and picks the token by its first character: a
 * brace, a text run or a backslash sequence.
 */
#include "RtfLexer.h"

#include <limits>

namespace {

bool isLetter(char16_t u)
{
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isDigit(char16_t u)
{
    return u >= '0' && u <= '9';
}

int hexValue(char16_t u)
{
    if (isDigit(u))
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isLineBreak(char16_t u)
{
    return u == '\r' || u == '\n';
}

} // namespace

RtfToken RtfLexer::next()
{
    const qsizetype n = m_in.size();
    const char16_t *in = m_in.utf16();
    RtfToken t;

    // Binary data is cut before anything else, blind to braces and backslashes; qMin stops at the
    // end of input when \bin promised more than there is.
    if (m_binary > 0) {
        t.kind = RtfToken::Binary;
        t.begin = m_pos;
        m_pos += qMin(m_binary, n - m_pos);
        m_binary = 0;
        t.end = m_pos;
        t.text = m_in.sliced(t.begin, t.end - t.begin);
        return t;
    }

    while (m_pos < n && isLineBreak(in[m_pos]))
        ++m_pos;
    t.begin = m_pos;
    if (m_pos >= n) {
        t.end = m_pos;
        return t;
    }

    const char16_t c = in[m_pos];
    if (c == '{' || c == '}') {
        t.kind = c == '{' ? RtfToken::GroupOpen : RtfToken::GroupClose;
        t.end = ++m_pos;
        return t;
    }

    if (c != '\\') {
        // A text run stops at any character that could start another token and at line breaks.
        qsizetype e = m_pos + 1;
        while (e < n) {
            const char16_t u = in[e];
            if (u == '{' || u == '}' || u == '\\' || isLineBreak(u))
                break;
            ++e;
        }
        t.kind = RtfToken::Text;
        t.text = m_in.sliced(m_pos, e - m_pos);
        t.end = m_pos = e;
        return t;
    }

    // A backslash: control word, hex byte or control symbol.
    if (m_pos + 1 >= n) {
        t.kind = RtfToken::Symbol;
        t.end = m_pos = n;
        return t;
    }
    const char16_t d = in[m_pos + 1];
    if (isLetter(d)) {
        const qsizetype nameStart = m_pos + 1;
        qsizetype e = nameStart + 1;
        // m_lower is written only when an upper-case letter occurs, so all-lower names stay views
        // into the input.
        bool upper = d <= 'Z';
        while (e < n && isLetter(in[e])) {
            upper = upper || in[e] <= 'Z';
            ++e;
        }
        t.kind = RtfToken::Word;
        t.name = m_in.sliced(nameStart, e - nameStart);
        if (upper) {
            m_lower = t.name.toString().toLower();
            t.name = m_lower;
        }
        // A minus counts only before a digit, so in \li-x the '-' is left for a text token.
        const bool negative = e + 1 < n && in[e] == '-' && isDigit(in[e + 1]);
        if (negative)
            ++e;
        if (e < n && isDigit(in[e])) {
            qint64 value = 0;
            bool overflow = false;
            while (e < n && isDigit(in[e])) {
                value = value * 10 + (in[e] - '0');
                // The limit is INT_MAX + 1 so a negative number down to INT_MIN still fits; beyond
                // it the digits are still consumed, so \fs99999999999 yields fs with no parameter.
                if (value > qint64(std::numeric_limits<int>::max()) + 1) {
                    overflow = true;
                    value = 0;
                }
                ++e;
            }
            if (negative)
                value = -value;
            // A number no int holds is no parameter at all.
            if (!overflow && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                t.hasParam = true;
                t.param = int(value);
            }
        }
        if (e < n && in[e] == ' ')
            ++e;
        t.end = m_pos = e;
        if (t.name == u"bin" && t.hasParam && t.param > 0)
            m_binary = t.param;
        return t;
    }
    if (d == '\'') {
        qsizetype e = m_pos + 2;
        int value = 0;
        int digits = 0;
        // At most two hex digits: \'4x gives 4 with x left as text, and \'zz gives -1 with only
        // the backslash and quote consumed.
        while (digits < 2 && e < n && hexValue(in[e]) >= 0) {
            value = value * 16 + hexValue(in[e]);
            ++e;
            ++digits;
        }
        t.kind = RtfToken::Hex;
        t.param = digits > 0 ? value : -1;
        t.end = m_pos = e;
        return t;
    }
    if (isLineBreak(d)) {
        // A backslash before a line break is a paragraph mark.
        t.kind = RtfToken::Word;
        t.name = u"par";
        t.end = m_pos = m_pos + 2;
        return t;
    }
    t.kind = RtfToken::Symbol;
    t.param = d;
    t.end = m_pos = m_pos + 2;
    return t;
}

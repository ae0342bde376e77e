#include "XSARTF.h"

namespace {

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QString XSARTF::failureMessage()
{
    return QStringLiteral("File:  lengthy, no-standard RTF or other error!!!\r\n"
                          "I am sorry document not convert to HTML code.");
}

bool XSARTF::openRTF(const QString &text)
{
    // Old rich-edit controls repeat the bullet and tab as text after \pard.
    static const QString bulletTwice = QStringLiteral("\\par {\\pntext\\f3\\'B7\\tab}\\pard\\'b7\\tab");
    m_text = text;
    if (m_text.contains(bulletTwice))
        m_text.replace(bulletTwice, QStringLiteral("\\par {\\pntext\\f3\\'B7\\tab}\\pard"));
    m_opened = true;
    return true;
}

qsizetype XSARTF::findTokenEnd(QStringView text, qsizetype s)
{
    const qsizetype n = text.size();
    const QChar c = text[s];
    if (c == u'{' || c == u'}')
        return s + 1;
    if (c == u'\\') {
        if (s + 1 >= n)
            return s + 1;
        const QChar d = text[s + 1];
        if (isLetter(d)) {
            qsizetype e = s + 2;
            while (e < n && isLetter(text[e]))
                ++e;
            if (e + 1 < n && text[e] == u'-' && isDigit(text[e + 1]))
                ++e;
            while (e < n && isDigit(text[e]))
                ++e;
            if (e < n && text[e] == u' ')
                ++e;
            return e;
        }
        if (d == u'\'') {
            qsizetype e = s + 2;
            for (int k = 0; k < 2 && e < n && isHex(text[e]); ++k)
                ++e;
            return e;
        }
        return s + 2; // control symbol: \\ \{ \} \~ \- \_ \* and backslash + line break
    }
    qsizetype e = s + 1;
    while (e < n) {
        const char16_t u = text[e].unicode();
        if (u == '{' || u == '}' || u == '\\' || u == '\r' || u == '\n')
            break;
        ++e;
    }
    return e;
}

int XSARTF::classify(QStringView raw)
{
    if (raw.size() == 1 && raw[0] == u'{')
        return tkGroupOpen;
    if (raw.size() == 1 && raw[0] == u'}')
        return tkGroupClose;
    if (!raw.isEmpty() && raw[0] == u'\\')
        return raw.size() > 1 && raw[1] == u'\'' ? tkHexChar : tkControl;
    return tkText;
}

QStringView XSARTF::cleanToken(QStringView raw, int kind)
{
    if (kind != tkControl)
        return raw;
    if (raw.size() == 2 && isLineBreak(raw[1]))
        return u"\\par";
    if (raw.size() > 2 && raw.back() == u' ')
        raw.chop(1);
    return raw;
}

bool XSARTF::fail(const QString &detail)
{
    if (m_error.isEmpty())
        m_error = detail;
    return false;
}

bool XSARTF::collectSection(QStringView token, int kind, qsizetype at, qsizetype end)
{
    if (kind == tkGroupOpen) {
        m_groupStarts.push_back(at);
        return true;
    }
    if (kind == tkGroupClose) {
        if (m_groupStarts.empty())
            return fail(QStringLiteral("unbalanced \"}\" at offset %1").arg(at));
        const qsizetype from = m_groupStarts.back();
        m_groupStarts.pop_back();
        if (onNextSection && !onNextSection(QStringView(m_text).mid(from, end - from)))
            return fail(QStringLiteral("stopped at offset %1").arg(at));
        return true;
    }
    if (!m_groupStarts.empty())
        return true; // gathered into the open group
    if (onNextToken && !onNextToken(token, kind))
        return fail(QStringLiteral("stopped at offset %1").arg(at));
    return true;
}

bool XSARTF::deliver(QStringView raw, qsizetype at, int kind)
{
    if (kind < 0)
        kind = classify(raw);
    QStringView token = cleanToken(raw, kind);
    if (kind == tkControl) {
        for (QChar c : token) {
            if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
                m_lower = token.toString().toLower();
                token = m_lower;
                break;
            }
        }
    }
    if (!m_section)
        return collectSection(token, kind, at, at + raw.size());
    if (onNextToken && !onNextToken(token, kind))
        return fail(QStringLiteral("stopped at offset %1").arg(at));
    return true;
}

bool XSARTF::start()
{
    if (!m_opened)
        return false;
    m_error.clear();
    m_groupStarts.clear();
    const QStringView text(m_text);
    const qsizetype n = text.size();
    qsizetype s = 0;
    while (s < n) {
        if (isLineBreak(text[s])) {
            ++s;
            continue;
        }
        const qsizetype e = findTokenEnd(text, s);
        const QStringView raw = text.mid(s, e - s);
        if (!deliver(raw, s))
            return false;
        s = e;
        // \binN: the next N characters are data, whatever they hold.
        if (raw.size() > 4 && raw.startsWith(u"\\bin") && isDigit(raw[4])) {
            const qsizetype count = qMin<qsizetype>(cleanToken(raw, tkControl).mid(4).toLongLong(), n - s);
            if (count > 0) {
                if (!deliver(text.mid(s, count), s, tkText))
                    return false;
                s += count;
            }
        }
    }
    return true;
}

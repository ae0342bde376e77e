/*
 * Runs RtfLexer over the text stored by openRTF() and hands each token to the owner's callbacks.
 * start() maps lexer kinds to TokenKind and normalises control words. deliver() either passes each
 * token on or, outside section mode, lets collectSection() track brace offsets so that each group
 * is reported as one slice of the text. Any callback returning false ends the scan, and fail()
 * keeps the first reason for errorDetail().
 */
#include "XSARTF.h"

#include "RtfLexer.h"
#include "RtfParser.h"

QString XSARTF::failureMessage()
{
    return QStringLiteral("File:  lengthy, no-standard RTF or other error!!!\r\n"
                          "I am sorry document not convert to HTML code.");
}

bool XSARTF::openRTF(const QString &text)
{
    // This always succeeds; start() refuses to run until it has been called.
    m_text = text;
    RtfParser::dropRepeatedBullet(m_text);
    m_opened = true;
    return true;
}

bool XSARTF::fail(const QString &detail)
{
    // Only the first failure is kept, so later ones do not overwrite the cause.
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
        // The slice runs from the opening brace to the end of the closing one, so it includes both
        // braces. Inner groups close first and are therefore reported before the groups that hold
        // them.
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

bool XSARTF::deliver(QStringView token, int kind, qsizetype at, qsizetype end)
{
    if (!m_section)
        return collectSection(token, kind, at, end);
    if (onNextToken && !onNextToken(token, kind))
        return fail(QStringLiteral("stopped at offset %1").arg(at));
    return true;
}

bool XSARTF::start()
{
    if (!m_opened)
        return false;
    // State from an earlier run is cleared, so a second start() rescans from the beginning.
    m_error.clear();
    m_groupStarts.clear();
    const QStringView text(m_text);
    RtfLexer lexer(text);
    for (RtfToken t = lexer.next(); t.kind != RtfToken::End; t = lexer.next()) {
        QStringView raw = text.sliced(t.begin, t.end - t.begin);
        int kind = tkText;
        switch (t.kind) {
        case RtfToken::GroupOpen: kind = tkGroupOpen; break;
        case RtfToken::GroupClose: kind = tkGroupClose; break;
        case RtfToken::Hex: kind = tkHexChar; break;
        case RtfToken::Binary: kind = tkBinary; break;
        case RtfToken::Symbol: kind = tkControl; break;
        case RtfToken::Word:
            kind = tkControl;
            if (raw.size() == 2 && (raw[1] == u'\r' || raw[1] == u'\n')) {
                raw = u"\\par"; // a backslash before a line break
                break;
            }
            if (raw.back() == u' ')
                raw.chop(1);
            for (QChar c : raw) {
                if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
                    // The lower-cased copy lives in m_lower, so raw stays valid until the next
                    // token, which matches the rule that token text lasts only for the call.
                    m_lower = raw.toString().toLower();
                    raw = m_lower;
                    break;
                }
            }
            break;
        default: break;
        }
        if (!deliver(raw, kind, t.begin, t.end))
            return false;
    }
    return true;
}

#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// RTF reader: cuts an RTF text into tokens and hands them to its owner.
// With section() false, groups are gathered and reported whole when they close
// (innermost first) and only tokens outside every group arrive one by one; with
// section() true every token arrives through onNextToken. Knows nothing of HTML.
class XSARTF
{
public:
    enum TokenKind { tkGroupOpen = 0, tkGroupClose = 1, tkControl = 2, tkHexChar = 3, tkText = 4 };

    // Token text is valid only during the call. Control words arrive lower-cased
    // and without their delimiter; other kinds arrive as cut. Returning false
    // stops the scan as a failure.
    std::function<bool(QStringView strToken, int lngToken)> onNextToken;
    std::function<bool(QStringView strSection)> onNextSection;

    bool openRTF(const QString &text);
    bool section() const { return m_section; }
    void setSection(bool blnValue) { m_section = blnValue; }
    bool start();

    // Set when start() failed: the message for the user and what went wrong.
    QString errorMessage() const { return m_error.isEmpty() ? QString() : failureMessage(); }
    QString errorDetail() const { return m_error; }
    static QString failureMessage();

    // Offset one past the token that begins at s (s < text.size()); line breaks
    // before s must already be skipped. A control word takes one delimiting blank.
    static qsizetype findTokenEnd(QStringView text, qsizetype s);
    // Kind of a raw token, and the form it is delivered in (control words
    // without their blank; lower case is applied by the caller).
    static int classify(QStringView raw);
    static QStringView cleanToken(QStringView raw, int kind);

private:
    bool deliver(QStringView raw, qsizetype at, int kind = -1);
    bool collectSection(QStringView token, int kind, qsizetype at, qsizetype end);
    bool fail(const QString &detail);

    QString m_text;
    bool m_opened = false;
    bool m_section = false;
    std::vector<qsizetype> m_groupStarts; // offsets of the open groups' braces
    QString m_lower;                      // scratch for lower-casing
    QString m_error;
};

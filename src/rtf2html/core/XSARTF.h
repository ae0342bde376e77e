#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// RTF reader: cuts an RTF text into tokens (with RtfLexer) and hands them to its
// owner. With section() false, groups are gathered and reported whole when they
// close (innermost first) and only tokens outside every group arrive one by one;
// with section() true every token arrives through onNextToken. Knows nothing of HTML.
class XSARTF
{
public:
    enum TokenKind { tkGroupOpen = 0, tkGroupClose = 1, tkControl = 2, tkHexChar = 3, tkText = 4, tkBinary = 5 };

    // Token text is valid only during the call. Control words arrive lower-cased
    // and without their delimiter; \binN data arrives whole as one tkBinary;
    // other kinds arrive as cut. Returning false stops the scan as a failure.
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

private:
    bool deliver(QStringView token, int kind, qsizetype at, qsizetype end);
    bool collectSection(QStringView token, int kind, qsizetype at, qsizetype end);
    bool fail(const QString &detail);

    QString m_text;
    bool m_opened = false;
    bool m_section = false;
    std::vector<qsizetype> m_groupStarts; // offsets of the open groups' braces
    QString m_lower;                      // scratch for lower-casing
    QString m_error;
};

#pragma once

#include <QString>
#include <QStringView>

// One token of an RTF text. Views point into the lexer's input (a lower-cased
// control word into the lexer itself) and stay valid until the next call.
struct RtfToken
{
    enum Kind : unsigned char {
        End,        // no more input
        GroupOpen,  // {
        GroupClose, // }
        Word,       // \name or \nameN: name (lower case), hasParam, param
        Symbol,     // \ and one other character: param is that character (0 at the end of input)
        Hex,        // \'hh: param is the byte, -1 when no hex digit followed
        Text,       // literal characters, never a line break
        Binary,     // the N characters that follow \binN
    };

    Kind kind = End;
    bool hasParam = false;
    int param = 0;
    QStringView name; // Word
    QStringView text; // Text and Binary
    qsizetype begin = 0; // raw extent in the input, a word's delimiting blank included
    qsizetype end = 0;
};

// Cuts an RTF text into tokens by RTF's own rules: \\, \{ and \} are symbols,
// a control word ends at its first non-letter and takes one blank as its
// delimiter, line breaks are not text (a backslash before one is \par), and
// \binN's data is handed over whole, whatever it holds, wherever it stands.
class RtfLexer
{
public:
    explicit RtfLexer(QStringView input) : m_in(input) {}

    RtfToken next();
    qsizetype position() const { return m_pos; }

private:
    QStringView m_in;
    qsizetype m_pos = 0;
    qsizetype m_binary = 0; // characters of \bin data waiting to be handed over
    QString m_lower;
};

#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How a plain-text file was stored, so an unchanged file saves byte for byte.
struct TextFormat
{
    // Windows1250Bom: a byte-order mark in front of bytes that are no UTF-8;
    // the mark is kept on saving, it is no text.
    enum class Encoding { Utf8, Utf8Bom, Windows1250, Windows1250Bom };
    enum class LineEnding { LF, CRLF, CR };

    Encoding encoding = Encoding::Utf8;
    LineEnding lineEnding = LineEnding::LF;

    friend bool operator==(const TextFormat &, const TextFormat &) = default;
};

struct DecodedText
{
    QString text;          // line breaks are '\n', one character each
    TextFormat format;
    bool binary = false;   // the bytes hold NUL characters: not a text file
};

// The one rule for every text file the program reads and writes (documents,
// settings, link lists, style sheets, FTP names, files of the file panel):
// UTF-8 when the bytes are valid UTF-8, else legacy Windows-1250 text. A
// byte-order mark in front is taken off and remembered in either case, so the
// file saves back as it was. Characters Windows-1250 cannot hold are reported
// before anything is written (fits(), firstUnfit(), encodeText()).
namespace TextFile {

// The bytes as text, line breaks untouched; the encoding they were read in.
TextFormat::Encoding decodeText(QByteArrayView bytes, QString &text);
inline QString decodeText(QByteArrayView bytes)
{
    QString text;
    decodeText(bytes, text);
    return text;
}

// The text in the encoding, line breaks untouched; for Windows-1250 each
// character it cannot hold is a '?' in the bytes and counted in `unfit`.
CodePage::Encoded encodeText(QStringView text, TextFormat::Encoding encoding);

// The UTF-8 encoding that takes the place of a legacy one when the text does
// not fit it; the byte-order mark stays as it was.
TextFormat::Encoding utf8Of(TextFormat::Encoding encoding);

// decodeText() for a whole file: line breaks become '\n', and the line-ending
// style is the one the file uses most (LF when it has no break).
DecodedText decode(const QByteArray &bytes);

// The inverse of decode: '\n' (and any '\r\n' or '\r' left in text) becomes the
// format's line ending; characters that Windows-1250 cannot hold become '?'
// (ask fits() first when that would lose something the user typed).
QByteArray encode(const QString &text, const TextFormat &format);

// Index of the first character of text that the format's encoding cannot hold,
// -1 when encode() would keep every character.
qsizetype firstUnfit(const QString &text, const TextFormat &format);
inline bool fits(const QString &text, const TextFormat &format)
{
    return firstUnfit(text, format) < 0;
}

} // namespace TextFile

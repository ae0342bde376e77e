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

// decode() for a file that comes in slice by slice, so a big file is never
// held as bytes and as text at once. The first slice holds the file's first
// three bytes (when it has them), where a byte-order mark would be; a UTF-8
// slice ends before a lead byte (see utf8SliceEnd()) or at the end of the file.
class SliceDecoder
{
public:
    explicit SliceDecoder(bool legacy)
        : m_legacy(legacy)
    {
    }

    // The slice's text with '\n' breaks. False when the bytes are no UTF-8:
    // the file is legacy text then, to be read again from its start.
    bool decode(QByteArrayView bytes, QString &text);
    // What the last slice held back: a '\r' that may have been half of a CRLF.
    QString finish();
    // The encoding and style the file uses (the style used most), as decode() finds them.
    TextFormat format() const;

    struct Breaks
    {
        qsizetype crlf = 0, lf = 0, cr = 0;
    };

private:
    bool m_legacy;
    bool m_started = false;
    bool m_bom = false;
    bool m_heldCarriageReturn = false;
    Breaks m_breaks;
};

// Where a slice of the bytes read so far should end so that no character is
// cut: before a lead byte whose character may go on in bytes not read yet.
qsizetype utf8SliceEnd(QByteArrayView bytes);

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

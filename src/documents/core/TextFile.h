#pragma once

#include <QByteArray>
#include <QString>

// How a plain-text file was stored, so an unchanged document saves byte for byte.
struct TextFormat
{
    enum class Encoding { Utf8, Utf8Bom, Windows1250 };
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

namespace TextFile {

// UTF-8 (with or without BOM) when the bytes are valid UTF-8, else Windows-1250.
// The line-ending style is the one the file uses most (LF when it has no break).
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

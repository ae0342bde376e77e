/*
 * Lists the encodings and line endings in menu order and turns a TextFormat into its display name.
 * Both the lists and the lookups are backed by two fixed tables.
 */
#include "TextFormatNames.h"

namespace TextFormatNames {

namespace {

using E = TextFormat::Encoding;
using L = TextFormat::LineEnding;

// Table order is menu order, because encodings() and lineEndings() copy these arrays as they
// stand.
constexpr EncodingRow kEncodings[] = {
    {E::Utf8, "UTF-8"},
    {E::Utf8Bom, "UTF-8 s BOM"},
    {E::Windows1250, "Windows-1250"},
    {E::Windows1250Bom, "Windows-1250 s BOM"},
};

constexpr LineEndingRow kLineEndings[] = {
    {L::LF, "LF"},
    {L::CRLF, "CRLF"},
    {L::CR, "CR"},
};

} // namespace

QList<EncodingRow> encodings()
{
    return {std::begin(kEncodings), std::end(kEncodings)};
}

QList<LineEndingRow> lineEndings()
{
    return {std::begin(kLineEndings), std::end(kLineEndings)};
}

QString encodingName(TextFormat::Encoding encoding)
{
    for (const EncodingRow &row : kEncodings)
        if (row.encoding == encoding)
            return QString::fromUtf8(row.name);
    // Reached only for a value the table lacks; the empty name then shows up as the empty part of
    // label().
    return QString();
}

QString lineEndingName(TextFormat::LineEnding lineEnding)
{
    for (const LineEndingRow &row : kLineEndings)
        if (row.lineEnding == lineEnding)
            return QString::fromUtf8(row.name);
    return QString();
}

QString label(const TextFormat &format)
{
    // For example, Utf8Bom with CRLF gives "UTF-8 s BOM · CRLF".
    return encodingName(format.encoding) + QStringLiteral(" · ") + lineEndingName(format.lineEnding);
}

} // namespace TextFormatNames

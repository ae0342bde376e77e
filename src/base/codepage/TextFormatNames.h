#pragma once

#include "TextFile.h"

#include <QList>
#include <QString>

// What the user reads about how a text file is stored: the names of its
// encoding and line ending, in the status bar and in the menu that picks them.
namespace TextFormatNames {

struct EncodingRow
{
    TextFormat::Encoding encoding;
    const char *name;
};
struct LineEndingRow
{
    TextFormat::LineEnding lineEnding;
    const char *name;
};

// Every encoding and line ending a document can be saved in, in menu order.
QList<EncodingRow> encodings();
QList<LineEndingRow> lineEndings();

QString encodingName(TextFormat::Encoding encoding);
QString lineEndingName(TextFormat::LineEnding lineEnding);
// "UTF-8 · LF", "Windows-1250 · CRLF".
QString label(const TextFormat &format);

} // namespace TextFormatNames

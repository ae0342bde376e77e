#pragma once

#include <QByteArray>

class QTextDocument;

namespace RtfText {

// Reads RTF into an empty document in one pass: text, character and paragraph
// formats, lists, tables, pictures and hyperlinks.
void readInto(const QByteArray &rtf, QTextDocument *document);

// One byte of a single-byte Windows code page; code pages without a table here
// fall back to Windows-1252.
QChar decodeAnsiByte(unsigned char byte, int codePage);

} // namespace RtfText

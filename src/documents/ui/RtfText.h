#pragma once

#include <QByteArray>

class QTextDocument;

// Rich text files for the editor: reads the text, character formatting (font,
// size, colour, bold, italic, underline, strike) and paragraph alignment and
// indents of an RTF file into a document, and writes a document back as RTF 1.x
// with \uN escapes and an ANSI (Windows-1250) fallback.
namespace RtfText {

bool looksLikeRtf(const QByteArray &bytes);
void read(const QByteArray &rtf, QTextDocument *document);
QByteArray write(const QTextDocument *document);

} // namespace RtfText

#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

// Rich text files and the RTF clipboard: reads text, character formats (font,
// size, colour, bold, italic, underline, strike, super/subscript), paragraph
// alignment and indents, lists, tables, pictures and hyperlinks, and writes a
// document back as RTF 1.x with \uN escapes and a Windows-1250 fallback.
namespace RtfText {

// Replaces the document's content.
void read(const QByteArray &rtf, QTextDocument *document);
QByteArray write(const QTextDocument *document);

// The cursor's selection as a stand-alone RTF file (copy and cut).
QByteArray writeSelection(const QTextCursor &cursor);
// Pastes RTF at the cursor, replacing its selection; pictures come along.
void insert(const QByteArray &rtf, QTextCursor &cursor);

} // namespace RtfText

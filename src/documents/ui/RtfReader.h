#pragma once

#include <QByteArray>

class QTextDocument;

namespace RtfText {

// Reads RTF into an empty document in one pass: text, character and paragraph
// formats, lists, tables, pictures and hyperlinks.
void readInto(const QByteArray &rtf, QTextDocument *document);

} // namespace RtfText

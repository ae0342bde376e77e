#pragma once

#include <QByteArray>

class QTextDocument;

// The whole document as an RTF 1.x file that word processors read back:
// Windows-1250 as the declared page, \uN for every other character with a
// one-byte fallback, a font and a colour table, lists with both the list
// table and the old numbering, tables, PNG pictures and hyperlink fields.
QByteArray writeRtf(const QTextDocument *document);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes <-> characters for the legacy code pages our files use: Windows-1250
// for plain text, and whatever page an RTF file declares (\ansicpgN, \fcharsetN).
//
// Policy, the same for every page and every caller:
// - A byte that a single-byte page leaves undefined decodes to the C1 control of
//   the same value (0x81 -> U+0081) and that control encodes back to the byte.
//   A file decoded and encoded again is therefore the same file, byte for byte,
//   and no byte ever turns into U+FFFD.
// - A character the page has no byte for is never dropped or replaced silently:
//   encode() writes '?' in its place and reports it, and fits() / firstUnfit()
//   answer beforehand, so a caller can ask the user before anything is lost.
// - Double-byte pages (932, 936, 949, 950) are read through Qt's converters,
//   which replace invalid sequences as they see fit; we never write them.
namespace CodePage {

// True for the pages we hold as tables (the Windows 125x pages, 874, 437, 850, 10000).
bool isSingleByte(int codePage);
// True when a lead byte of this page starts a two-byte character.
bool isDoubleByte(int codePage);
// RTF's \fcharsetN -> code page; 0 when the charset says nothing (use the document's).
int fromCharset(int charset);

// Appends the decoded bytes to out. A page we know nothing of is read as Windows-1252.
void decode(int codePage, QByteArrayView bytes, QString &out);
QString decode(int codePage, QByteArrayView bytes);

struct Encoded
{
    QByteArray bytes;
    qsizetype unfit = 0;       // characters the page cannot hold, each written as '?'
    qsizetype firstUnfit = -1; // index in the text of the first of them
    bool fits() const { return unfit == 0; }
};

// Encodes for a single-byte page (unknown pages as Windows-1252). For a page
// we cannot write, every character above ASCII is reported as not fitting.
// A surrogate pair is one character: one '?', counted once.
Encoded encode(int codePage, QStringView text);

// Index of the first character the page cannot hold, -1 when all of them fit.
qsizetype firstUnfit(int codePage, QStringView text);
inline bool fits(int codePage, QStringView text)
{
    return firstUnfit(codePage, text) < 0;
}

} // namespace CodePage

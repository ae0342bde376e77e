#pragma once

#include <QByteArrayView>
#include <QString>

// Byte -> character for the code pages RTF files declare (\ansicpgN, \fcharsetN).
// Common single-byte pages come from our own tables; anything else (the
// double-byte Asian pages) goes through Qt's converters when they know it.
namespace RtfCodePage {

// Appends the decoded bytes to out. Unknown pages fall back to Windows-1252.
void decode(int codePage, QByteArrayView bytes, QString &out);

// True when a lead byte of this page starts a two-byte character.
bool isDoubleByte(int codePage);

// \fcharsetN -> code page; 0 when the charset says nothing (use the document's).
int fromCharset(int charset);

} // namespace RtfCodePage

#pragma once

#include <QByteArray>
#include <QString>

// Single-byte Windows code pages, by table. Only the pages the editor reads and
// writes itself are here; the RTF reader adds its own by number.
namespace CodePage {

QString decodeWindows1250(const QByteArray &bytes);
// Characters the page cannot hold become '?'.
QByteArray encodeWindows1250(const QString &text);

} // namespace CodePage

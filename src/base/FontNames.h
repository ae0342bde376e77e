#pragma once

#include <QString>
#include <QStringList>

// Font families as a page or a document names them. The font database tells
// two makers' fonts of one family apart with the maker in brackets
// ("Z003 [UKWN]"); FACE= and a document's font name want the family alone.
namespace FontNames {

// "Z003 [UKWN]" -> "Z003"; a name without a maker comes back as it is.
QString family(const QString &listed);

// The families of a font list, in its order, without makers and each once.
QStringList families(const QStringList &listed);

} // namespace FontNames

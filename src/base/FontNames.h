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

// What kind of family stands in when the one asked for is not installed.
enum class Fallback { Any, Monospace };

// The installed family nearest to `name`, as the system's font configuration
// substitutes it ("Arial" -> a family with Arial's metrics). A " CE" suffix is
// a code-page alias of the family before it and is dropped first. Empty when
// the font configuration answers nothing.
QString installed(const QString &name, Fallback fallback = Fallback::Any);

// Makes every font of `name` draw with installed(name) when no family of that
// name is installed, so a document keeps the name while its text shows in a
// font that exists. Call it before the first text in the font is laid out.
void useInstalled(const QString &name, Fallback fallback = Fallback::Any);

// The installed family a font of `name` really draws with (after the
// substitutions above), as a font list names it.
QString drawnWith(const QString &name);

} // namespace FontNames

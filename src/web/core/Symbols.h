#pragma once

#include "Snippet.h"

#include <QChar>
#include <QString>

// The character grid of the two symbol pickers: one cell for each 8-bit code
// from 33 to 255, in rows of 24, showing the character of the system's code
// page (Windows-1250).
namespace Symbols {

inline constexpr int kFirst = 33;
inline constexpr int kLast = 255;
inline constexpr int kColumns = 24;

// The character of a code; null for the codes Windows-1250 leaves undefined
// (129, 131, 136, 144, 152) and for DEL (127): control characters, whose
// cells stay empty and cannot be taken.
QChar character(int code);
bool isDefined(int code);
// The cell's label: "&" doubled, so that it is not read as an access key.
QString cellText(int code);
// "ASCII: 232 Unicode: 269"; "ASCII: 129" alone for an undefined code.
QString codes(int code);

// The numeric reference the HTML picker writes: "&#0" and the code point in
// decimal, ";" ("&#033;", "&#0233;", "&#0269;").
QString htmlReference(QChar c);
// The same in its looks: the number in the entity colour, the ";" plain.
QList<Piece> htmlReferencePieces(QChar c);

} // namespace Symbols

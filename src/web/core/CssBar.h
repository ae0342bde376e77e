#pragma once

#include "Snippet.h"

#include <span>

// The CSS tool bar: seven buttons, each with a drop-down menu of ready-made
// declarations.
struct CssBarRow
{
    enum class Writes {
        Nothing,
        Declaration, // "property: value;"
        Keyword,     // a value alone, completing a declaration typed before it
    };
    const char *parentKey; // the button whose menu holds the entry; nullptr for a button
    const char *key;
    const char *caption;   // a button's tool tip, an entry's menu text
    Writes writes;
    const char *text;
    bool separatorAfter = false;
};

namespace CssBar {

std::span<const CssBarRow> rows();

// What a row writes, in its looks: the property bold in the property colour,
// the blank and the value in the value colour, the ";" plain; a keyword in the
// value colour, then plain. Nothing for a row that writes nothing.
QList<Piece> pieces(const CssBarRow &row);

} // namespace CssBar

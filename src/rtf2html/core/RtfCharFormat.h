#pragma once

#include "RtfCommands.h"

class RtfParser;

// The character formatting an RTF group sets, as every reader of RTF
// understands it: the HTML fragment, the HTML page and the editor's import
// all take the meaning of a character-format word from apply() and only
// decide how to show the result.
struct RtfCharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    signed char script = 0; // 1 superscript, -1 subscript
    int font = -1;          // index into the font table, -1: the document's default
    int size = 0;           // half-points, 0 = not set
    int colour = 0;         // index into the colour table, 0: automatic
    int highlight = 0;      // index into the colour table, 0: none

    // What a word changed, so a reader that keeps its own format object can
    // carry the one property over.
    enum class Changed : unsigned char {
        Nothing, // not a character-format word
        All,     // \plain: everything back to the defaults
        Bold, Italic, Underline, Strike, Hidden, Script, Font, Size, Colour, Highlight,
    };

    // Applies a character-format word. A font missing from the parser's font
    // table changes nothing; \fsN needs a positive N.
    Changed apply(RtfCommands::Cmd cmd, bool hasParam, int param, const RtfParser &parser);

    bool operator==(const RtfCharFormat &) const = default;
};

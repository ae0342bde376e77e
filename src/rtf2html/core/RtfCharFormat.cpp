/*
 * Maps one character-format control word onto the fields and reports which property it touched, so
 * a caller can copy just that one. The parser is needed only to check a font number against the
 * font table already read; every other word works on its parameter alone.
 */
#include "RtfCharFormat.h"

#include "RtfParser.h"

using RtfCommands::Cmd;

RtfCharFormat::Changed RtfCharFormat::apply(Cmd cmd, bool hasParam, int p, const RtfParser &parser)
{
    // A toggle word without a parameter, or with one other than 0, switches on.
    const bool on = !hasParam || p != 0;
    switch (cmd) {
    // \plain resets every field, so font returns to -1 and size to 0.
    case Cmd::Plain: *this = RtfCharFormat{}; return Changed::All;
    case Cmd::Bold: bold = on; return Changed::Bold;
    case Cmd::Italic: italic = on; return Changed::Italic;
    case Cmd::Underline: underline = on; return Changed::Underline;
    case Cmd::UnderlineNone: underline = false; return Changed::Underline;
    case Cmd::Strike: strike = on; return Changed::Strike;
    case Cmd::Hidden: hidden = on; return Changed::Hidden;
    // One field holds both scripts, so \super0 also clears a subscript.
    case Cmd::Super: script = on ? 1 : 0; return Changed::Script;
    case Cmd::Sub: script = on ? -1 : 0; return Changed::Script;
    case Cmd::NoSuperSub: script = 0; return Changed::Script;
    case Cmd::Font:
        if (!hasParam || !parser.fonts().contains(p))
            return Changed::Nothing; // a font missing from the table changes nothing
        font = p;
        return Changed::Font;
    case Cmd::FontSize:
        if (!hasParam || p <= 0)
            return Changed::Nothing;
        size = p;
        return Changed::Size;
    case Cmd::Colour: colour = hasParam ? p : 0; return Changed::Colour;
    case Cmd::Highlight: highlight = hasParam ? p : 0; return Changed::Highlight;
    default: return Changed::Nothing;
    }
}

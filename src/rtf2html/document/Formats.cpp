/*
 * Turns RTF character and paragraph format words into Qt formats for the current group.
 * applyCharacterFormat lets RtfCharFormat record the word and report which property changed, then
 * copies just that property to the group's QTextCharFormat, looking up fonts and colours in the
 * parser's tables. applyParagraphFormat writes paragraph words straight into Para, converting
 * twips to pixels.
 */
#include "Formats.h"

#include "RtfParser.h"

#include <QColor>

#include <algorithm>

namespace RtfImport {

namespace {

using RtfCommands::Cmd;

void applyFont(const RtfParser &parser, int index, QTextCharFormat &format)
{
    // An unknown font index, or a font without a name, leaves the family as it was.
    const auto it = parser.fonts().constFind(index);
    if (it != parser.fonts().constEnd() && !it->name.isEmpty())
        format.setFontFamilies({it->name});
}

// The colour-table entry, or an invalid colour for "automatic" and missing entries.
QColor colourAt(const RtfParser &parser, int index)
{
    const std::vector<RtfColour> &colours = parser.colours();
    // Index 0, an index past the table and entries marked automatic all give an invalid colour.
    // For example, colour 5 in a four-entry table gives none.
    if (index <= 0 || index >= int(colours.size()) || colours[size_t(index)].isAuto())
        return {};
    const RtfColour &c = colours[size_t(index)];
    // Components are clamped, so out-of-range values in the table still give a valid colour.
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

} // namespace

bool applyCharacterFormat(const RtfParser &parser, Cmd cmd, bool hasParam, int p, GroupState &state)
{
    using Changed = RtfCharFormat::Changed;
    const RtfCharFormat &c = state.chars;
    QTextCharFormat &f = state.format;
    // apply updates state.chars before the switch, so c already holds the new values read below.
    switch (state.chars.apply(cmd, hasParam, p, parser)) {
    case Changed::Nothing: return false;
    case Changed::All:
        // A hyperlink's result keeps its link whatever formatting it resets.
        if (f.isAnchor()) {
            const QString href = f.anchorHref();
            f = QTextCharFormat();
            f.setAnchor(true);
            f.setAnchorHref(href);
        } else {
            f = QTextCharFormat();
        }
        // After a reset the default font is applied, so plain text still gets the document's
        // default family.
        applyFont(parser, parser.defaultFont(), f);
        return true;
    case Changed::Bold: f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal); return true;
    case Changed::Italic: f.setFontItalic(c.italic); return true;
    case Changed::Underline: f.setFontUnderline(c.underline); return true;
    case Changed::Strike: f.setFontStrikeOut(c.strike); return true;
    case Changed::Hidden: return true; // hidden text is left out as it arrives
    case Changed::Script:
        // script is signed: above zero means superscript, below zero subscript, and zero normal.
        f.setVerticalAlignment(c.script > 0   ? QTextCharFormat::AlignSuperScript
                               : c.script < 0 ? QTextCharFormat::AlignSubScript
                                              : QTextCharFormat::AlignNormal);
        return true;
    case Changed::Font: applyFont(parser, c.font, f); return true;
    // Sizes are in half-points, so 24 gives 12pt.
    case Changed::Size: f.setFontPointSize(c.size / 2.0); return true;
    case Changed::Colour:
        // An invalid colour clears the foreground, so the text falls back to the default instead
        // of keeping the parent's colour.
        if (const QColor colour = colourAt(parser, c.colour); colour.isValid())
            f.setForeground(colour);
        else
            f.clearForeground();
        return true;
    case Changed::Highlight:
        if (const QColor colour = colourAt(parser, c.highlight); colour.isValid())
            f.setBackground(colour);
        else
            f.clearBackground();
        return true;
    }
    return false;
}

bool applyParagraphFormat(Cmd cmd, bool hasParam, int p, Para &para)
{
    // A word with no parameter, or with any non-zero one, turns a switch on; \intbl0 turns it off.
    const bool on = !hasParam || p != 0;
    switch (cmd) {
    // Resets every paragraph property, including the table flag, the list and the \pn numbering.
    case Cmd::Pard: para = Para{}; return true;
    // AlignAbsolute keeps left and right from swapping in right-to-left text.
    case Cmd::Ql: para.block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); return true;
    case Cmd::Qr: para.block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); return true;
    case Cmd::Qc: para.block.setAlignment(Qt::AlignHCenter); return true;
    case Cmd::Qj: para.block.setAlignment(Qt::AlignJustify); return true;
    // Twips become pixels by dividing by 15, so \li720 gives a 48-pixel margin. Negative indents
    // are kept.
    case Cmd::Li: para.block.setLeftMargin(p / kTwipsPerPixel); return true;
    case Cmd::Ri: para.block.setRightMargin(p / kTwipsPerPixel); return true;
    case Cmd::Fi: para.block.setTextIndent(p / kTwipsPerPixel); return true;
    // Spacing before and after is never negative.
    case Cmd::Sb: para.block.setTopMargin(std::max(0, p) / kTwipsPerPixel); return true;
    case Cmd::Sa: para.block.setBottomMargin(std::max(0, p) / kTwipsPerPixel); return true;
    case Cmd::InTbl: para.intbl = on; return true;
    // Any value above zero puts the paragraph in a table; zero takes it out.
    case Cmd::Itap: para.intbl = p > 0; return true;
    case Cmd::Ls: para.ls = p; return true;
    // Levels are clamped to 0 through 8, the nine levels the list code keeps.
    case Cmd::Ilvl: para.ilvl = std::clamp(p, 0, 8); return true;
    default: return false;
    }
}

} // namespace RtfImport

#include "Formats.h"

#include "RtfParser.h"

#include <QColor>

#include <algorithm>

namespace RtfImport {

namespace {

using RtfCommands::Cmd;

void applyFont(const RtfParser &parser, int index, QTextCharFormat &format)
{
    const auto it = parser.fonts().constFind(index);
    if (it != parser.fonts().constEnd() && !it->name.isEmpty())
        format.setFontFamilies({it->name});
}

// The colour-table entry, or an invalid colour for "automatic" and missing entries.
QColor colourAt(const RtfParser &parser, int index)
{
    const std::vector<RtfColour> &colours = parser.colours();
    if (index <= 0 || index >= int(colours.size()) || colours[size_t(index)].isAuto())
        return {};
    const RtfColour &c = colours[size_t(index)];
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

} // namespace

bool applyCharacterFormat(const RtfParser &parser, Cmd cmd, bool hasParam, int p, GroupState &state)
{
    QTextCharFormat &f = state.format;
    const bool on = !hasParam || p != 0;
    switch (cmd) {
    case Cmd::Plain:
        // A hyperlink's result keeps its link whatever formatting it resets.
        if (f.isAnchor()) {
            const QString href = f.anchorHref();
            f = QTextCharFormat();
            f.setAnchor(true);
            f.setAnchorHref(href);
        } else {
            f = QTextCharFormat();
        }
        state.hidden = false;
        applyFont(parser, parser.defaultFont(), f);
        return true;
    case Cmd::Bold: f.setFontWeight(on ? QFont::Bold : QFont::Normal); return true;
    case Cmd::Italic: f.setFontItalic(on); return true;
    case Cmd::Underline: f.setFontUnderline(on); return true;
    case Cmd::UnderlineNone: f.setFontUnderline(false); return true;
    case Cmd::Strike: f.setFontStrikeOut(on); return true;
    case Cmd::Super: f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); return true;
    case Cmd::Sub: f.setVerticalAlignment(QTextCharFormat::AlignSubScript); return true;
    case Cmd::NoSuperSub: f.setVerticalAlignment(QTextCharFormat::AlignNormal); return true;
    case Cmd::FontSize:
        if (p > 0)
            f.setFontPointSize(p / 2.0);
        return true;
    case Cmd::Font: applyFont(parser, p, f); return true;
    case Cmd::Colour:
        if (const QColor c = colourAt(parser, p); c.isValid())
            f.setForeground(c);
        else
            f.clearForeground();
        return true;
    case Cmd::Highlight:
        if (const QColor c = colourAt(parser, p); c.isValid())
            f.setBackground(c);
        else
            f.clearBackground();
        return true;
    case Cmd::Hidden: state.hidden = on; return true;
    default: return false;
    }
}

bool applyParagraphFormat(Cmd cmd, bool hasParam, int p, Para &para)
{
    const bool on = !hasParam || p != 0;
    switch (cmd) {
    case Cmd::Pard: para = Para{}; return true;
    case Cmd::Ql: para.block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); return true;
    case Cmd::Qr: para.block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); return true;
    case Cmd::Qc: para.block.setAlignment(Qt::AlignHCenter); return true;
    case Cmd::Qj: para.block.setAlignment(Qt::AlignJustify); return true;
    case Cmd::Li: para.block.setLeftMargin(p / kTwipsPerPixel); return true;
    case Cmd::Ri: para.block.setRightMargin(p / kTwipsPerPixel); return true;
    case Cmd::Fi: para.block.setTextIndent(p / kTwipsPerPixel); return true;
    case Cmd::Sb: para.block.setTopMargin(std::max(0, p) / kTwipsPerPixel); return true;
    case Cmd::Sa: para.block.setBottomMargin(std::max(0, p) / kTwipsPerPixel); return true;
    case Cmd::InTbl: para.intbl = on; return true;
    case Cmd::Itap: para.intbl = p > 0; return true;
    case Cmd::Ls: para.ls = p; return true;
    case Cmd::Ilvl: para.ilvl = std::clamp(p, 0, 8); return true;
    default: return false;
    }
}

} // namespace RtfImport

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The colour chart of the palette page, drawn here instead of shipped as a
// picture: 120 x 748 pixels (1800 x 11220 twips). Four blocks one above another,
// reds to yellows, greens to cyans, cyans to blues, purples to magentas, each
// of twelve vertical stripes graded from near white at the top through the full
// colour (in the middle row) to near black at the bottom; a grey ramp from
// white to black closes it. White bands part the blocks.
namespace ColorPalette {

constexpr int kWidth = 120;
constexpr int kHeight = 748;

QImage image();

// What pointing at a colour shows: "#RRGGBB " in web mode, " R-r G-g B-b" in
// text mode.
QString pointText(const QColor &color, bool web);

} // namespace ColorPalette

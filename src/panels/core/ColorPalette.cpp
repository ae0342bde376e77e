/*
 * Draws the colour chart pixel by pixel into an RGB32 image, and formats the text shown when
 * pointing at a colour. image() paints four hue blocks of twelve 10-pixel stripes, each graded in
 * HSL lightness from top to bottom. The blocks are separated by 4-pixel white bands left from the
 * initial fill, and a grey ramp from white to black fills the bottom 56 rows.
 */
#include "ColorPalette.h"

#include "HexColor.h"

namespace ColorPalette {

namespace {

constexpr int kStripes = 12;
// 120 / 12 = 10 pixels per stripe.
constexpr int kStripeWidth = kWidth / kStripes;
constexpr int kBlockHeight = 169; // odd, so the middle row holds the full colour
constexpr int kBand = 4;
// 4 × (169 + 4) = 692. This is also the band under the fourth block, so the ramp starts at row 692
// and is 748 - 692 = 56 rows high.
constexpr int kRampTop = 4 * (kBlockHeight + kBand);

struct Block
{
    double firstHue; // degrees
    double lastHue;
};
// The first and last hue of each block. The stripes take evenly spaced hues from first to last.
constexpr Block kBlocks[4] = {{0, 60}, {90, 180}, {180, 250}, {260, 340}};

} // namespace

QImage image()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int b = 0; b < 4; ++b) {
        const int top = b * (kBlockHeight + kBand);
        for (int s = 0; s < kStripes; ++s) {
            // In block 0, stripe 5 gets 0 + 60 × 5 / 11 ≈ 27.3°, and stripe 11 gets exactly 60°.
            const double hue = kBlocks[b].firstHue + (kBlocks[b].lastHue - kBlocks[b].firstHue) * s / (kStripes - 1);
            for (int y = 0; y < kBlockHeight; ++y) {
                // 0.95 at the top, 0.5 in the middle row, 0.05 at the bottom.
                const double lightness = 0.5 + 0.45 * (1.0 - 2.0 * y / (kBlockHeight - 1));
                // Every stripe has full saturation. Only the hue and lightness vary.
                const QRgb rgb = QColor::fromHslF(float(hue / 360.0), 1.0f, float(lightness)).rgb();
                for (int x = s * kStripeWidth; x < (s + 1) * kStripeWidth; ++x)
                    picture.setPixel(x, top + y, rgb);
            }
        }
    }
    const int rampHeight = kHeight - kRampTop;
    for (int x = 0; x < kWidth; ++x) {
        // Integer arithmetic: x = 0 gives 255, x = 60 gives 255 - 128 = 127, and x = 119 gives 0.
        const int grey = 255 - (255 * x) / (kWidth - 1);
        for (int y = 0; y < rampHeight; ++y)
            picture.setPixel(x, kRampTop + y, qRgb(grey, grey, grey));
    }
    return picture;
}

QString pointText(const QColor &color, bool web)
{
    if (web)
        return HexColor(color) + QLatin1Char(' ');
    return QStringLiteral(" R-%1 G-%2 B-%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace ColorPalette

#pragma once

// Alt+Left / Alt+Right resize the side panel that has the focus by 120 twips.
// The left panel narrows on Left (only while at least 1200 wide) and widens on
// Right (only while at most 6075 wide); the step panel at the right edge does the
// opposite, so its inner edge follows the arrow.
namespace PanelResize {

constexpr double kStep = 120;
constexpr double kNarrowFrom = 1200;
constexpr double kWidenUpTo = 6075;

enum class Side { Left, Right };

inline double narrowed(double width) { return width >= kNarrowFrom ? width - kStep : width; }
inline double widened(double width) { return width <= kWidenUpTo ? width + kStep : width; }

inline double afterArrow(double width, Side panel, bool leftArrow)
{
    const bool widen = (panel == Side::Left) != leftArrow;
    return widen ? widened(width) : narrowed(width);
}

} // namespace PanelResize

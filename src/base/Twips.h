#pragma once

#include <cmath>

// Layout lengths are kept in twips (1440 per inch) as the settings file stores
// them; widgets get pixels at the screen's 96 logical dots per inch.
namespace Twips {

constexpr double kPerPixel = 15.0;

inline int toPixels(double twips) { return int(std::lround(twips / kPerPixel)); }
inline double fromPixels(int pixels) { return pixels * kPerPixel; }

} // namespace Twips

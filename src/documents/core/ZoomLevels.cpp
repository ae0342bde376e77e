/*
 * Steps a zoom percentage along a fixed ascending table of levels, stopping at both ends, and
 * turns wheel deltas into whole level steps, with the Wheel object carrying any part of a notch
 * between calls.
 */
#include "ZoomLevels.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kLevels[] = {30, 50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr int kNotch = 120;

} // namespace

int ZoomLevels::smallest()
{
    return kLevels[0];
}

int ZoomLevels::largest()
{
    return std::end(kLevels)[-1];
}

int ZoomLevels::larger(int percent)
{
    const auto next = std::upper_bound(std::begin(kLevels), std::end(kLevels), percent);
    return next == std::end(kLevels) ? largest() : *next;
}

int ZoomLevels::smaller(int percent)
{
    const auto at = std::lower_bound(std::begin(kLevels), std::end(kLevels), percent);
    return at == std::begin(kLevels) ? smallest() : *std::prev(at);
}

int ZoomLevels::Wheel::turn(int angleDelta)
{
    // A turn the other way starts afresh.
    if ((angleDelta > 0) != (m_pending > 0) && m_pending != 0)
        m_pending = 0;
    m_pending += angleDelta;
    // Division truncates toward zero: 200 gives one level with 80 left over, and -130 gives -1
    // with -10 left over.
    const int levels = m_pending / kNotch;
    m_pending -= levels * kNotch;
    return levels;
}

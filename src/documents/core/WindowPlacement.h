#pragma once

#include <QList>
#include <QRect>

// Where document windows go inside the document area: plain geometry, so the
// rules are the same for every caller and can be checked without windows.
namespace WindowPlacement {

// The smallest share of the area a cascaded or newly placed window keeps:
// below it the offsets start again at the area's corner.
constexpr int kMinimumShare = 2; // one half of the area in each direction

// Windows cascaded in the area, each offset by `step` from the one before,
// all the same size and as large as the area allows, all inside it.
QList<QRect> cascade(const QRect &area, int count, int step);

// A new window: the whole area when there is no window to follow, else the
// size of `previous` offset by `step` from it, moved back to the corner when
// it would leave the area. Always inside the area and never on top of `previous`.
QRect next(const QRect &area, const QRect *previous, int step);

// A window after the area changed size: an edge that reached the old area's
// right or bottom edge reaches the new one, so a window that filled the area
// (or a cascade down to its corner) still does. Other windows stay as they are,
// and so does one the change would make smaller than the minimum share.
QRect follow(const QRect &window, const QRect &oldArea, const QRect &newArea);

} // namespace WindowPlacement

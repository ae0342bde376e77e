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

} // namespace WindowPlacement

#pragma once

class QMdiArea;
class QMdiSubWindow;

// Arranging the document windows of the document area.
namespace WindowArrangement {

// The offset between cascaded windows: one title bar.
int titleBarStep(const QMdiArea &area);

// Cascades every window that is not minimised, each as large as the area
// allows, one title bar further than the one before.
void cascade(QMdiArea &area);

// Gives a new, not yet shown window its place: the whole area when it is the
// first, else one title bar on from `previous`, inside the area.
void placeNew(QMdiArea &area, QMdiSubWindow &window, const QMdiSubWindow *previous);

} // namespace WindowArrangement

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

// From now on, when the area changes size (the main window is resized or
// maximised), the windows that reached its right or bottom edge follow it.
void followArea(QMdiArea &area);

} // namespace WindowArrangement

/*
 * Places the document area's subwindows using rectangles computed by WindowPlacement, with one
 * title bar height as the step. cascade lays out the non-minimised windows in creation order.
 * placeNew puts a new window one step on from the previous one. followArea installs a filter on
 * the viewport that moves every normal window by WindowPlacement::follow whenever the viewport is
 * resized.
 */
#include "WindowArrangement.h"

#include "WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace WindowArrangement {

namespace {

// Watches the area's viewport, the free part the windows live in.
class AreaFollower : public QObject
{
public:
    // Parented to the area, so the filter is deleted with it. It watches the viewport because that
    // is where the subwindows' geometry is measured.
    explicit AreaFollower(QMdiArea &area) : QObject(&area), m_area(area) { area.viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts only in the subwindow view, not the tabbed view. Minimised and maximised windows
        // are left as they are.
        if (event->type() == QEvent::Resize && watched == m_area.viewport()
            && m_area.viewMode() == QMdiArea::SubWindowView) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            const QRect before(QPoint(0, 0), resize->oldSize());
            const QRect now(QPoint(0, 0), resize->size());
            for (QMdiSubWindow *sub : m_area.subWindowList())
                if (!sub->isMinimized() && !sub->isMaximized())
                    sub->setGeometry(WindowPlacement::follow(sub->geometry(), before, now));
        }
        // Returns false, so the viewport still gets its resize.
        return false;
    }

private:
    QMdiArea &m_area;
};

} // namespace

int titleBarStep(const QMdiArea &area)
{
    // At least 1 pixel, so cascaded windows are stepped apart even if the style reports a height
    // of 0.
    return std::max(1, area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area));
}

void cascade(QMdiArea &area)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized())
            windows.append(sub);
    // One rectangle comes back for each collected window, in the same order.
    const QList<QRect> rects = WindowPlacement::cascade(area.viewport()->rect(), int(windows.size()), titleBarStep(area));
    QMdiSubWindow *active = area.activeSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // showNormal first, so that a maximised window takes the given geometry.
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
        // Raising in creation order leaves the newest window on top.
        windows[i]->raise();
    }
    // The window that was active before the cascade is made active again.
    if (active && !active->isMinimized())
        area.setActiveSubWindow(active);
}

void placeNew(QMdiArea &area, QMdiSubWindow &window, const QMdiSubWindow *previous)
{
    const QRect free = area.viewport()->rect();
    QRect before;
    const QRect *follow = nullptr;
    // Without a usable previous window (null, the new window itself, or minimised), follow stays
    // null and the new window is placed as the first one.
    if (previous && previous != &window && !previous->isMinimized()) {
        // A maximised window covers the whole area; the next one follows that.
        before = previous->isMaximized() ? free : previous->geometry();
        follow = &before;
    }
    window.setGeometry(WindowPlacement::next(free, follow, titleBarStep(area)));
}

void followArea(QMdiArea &area)
{
    new AreaFollower(area);
}

} // namespace WindowArrangement

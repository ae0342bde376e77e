#include "WindowArrangement.h"

#include "WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace WindowArrangement {

int titleBarStep(const QMdiArea &area)
{
    return std::max(1, area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area));
}

void cascade(QMdiArea &area)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized())
            windows.append(sub);
    const QList<QRect> rects = WindowPlacement::cascade(area.viewport()->rect(), int(windows.size()), titleBarStep(area));
    QMdiSubWindow *active = area.activeSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
    }
    if (active && !active->isMinimized())
        area.setActiveSubWindow(active);
}

void placeNew(QMdiArea &area, QMdiSubWindow &window, const QMdiSubWindow *previous)
{
    const QRect free = area.viewport()->rect();
    QRect before;
    const QRect *follow = nullptr;
    if (previous && previous != &window && !previous->isMinimized()) {
        // A maximised window covers the whole area; the next one follows that.
        before = previous->isMaximized() ? free : previous->geometry();
        follow = &before;
    }
    window.setGeometry(WindowPlacement::next(free, follow, titleBarStep(area)));
}

} // namespace WindowArrangement

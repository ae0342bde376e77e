#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

// How many offsets of `step` fit before a window would get smaller than the minimum share.
int stepsThatFit(const QRect &area, int step)
{
    if (step <= 0)
        return 0;
    const int spareWidth = area.width() - area.width() / kMinimumShare;
    const int spareHeight = area.height() - area.height() / kMinimumShare;
    return std::max(0, std::min(spareWidth, spareHeight) / step);
}

} // namespace

QList<QRect> cascade(const QRect &area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int offsets = std::min(count - 1, stepsThatFit(area, step));
    const QSize size(area.width() - offsets * step, area.height() - offsets * step);
    for (int i = 0; i < count; ++i) {
        const int shift = (i % (offsets + 1)) * step;
        rects.append(QRect(area.topLeft() + QPoint(shift, shift), size));
    }
    return rects;
}

QRect next(const QRect &area, const QRect *previous, int step)
{
    if (!previous || area.isEmpty())
        return area;
    const QSize minimum(std::max(1, area.width() / kMinimumShare), std::max(1, area.height() / kMinimumShare));
    const auto roomFrom = [&area](QPoint topLeft) {
        return QSize(area.left() + area.width() - topLeft.x(), area.top() + area.height() - topLeft.y());
    };

    // One offset on from the previous window, cut where the area ends.
    QPoint topLeft = previous->topLeft() + QPoint(step, step);
    QSize size = previous->size().boundedTo(roomFrom(topLeft));
    if (area.contains(topLeft) && size.width() >= minimum.width() && size.height() >= minimum.height())
        return QRect(topLeft, size);

    // Too little room left: start again at the corner, one offset in when the
    // previous window sits there.
    topLeft = area.topLeft();
    if (previous->topLeft() == topLeft)
        topLeft += QPoint(step, step);
    size = previous->size().expandedTo(minimum).boundedTo(roomFrom(topLeft));
    return QRect(topLeft, size);
}

QRect follow(const QRect &window, const QRect &oldArea, const QRect &newArea)
{
    if (oldArea.isEmpty() || newArea.isEmpty())
        return window;
    QRect moved = window;
    if (window.right() == oldArea.right())
        moved.setRight(newArea.right());
    if (window.bottom() == oldArea.bottom())
        moved.setBottom(newArea.bottom());
    const bool shrank = moved.width() < window.width() || moved.height() < window.height();
    const bool tooSmall = moved.width() < newArea.width() / kMinimumShare
                          || moved.height() < newArea.height() / kMinimumShare;
    return shrank && tooSmall ? window : moved;
}

} // namespace WindowPlacement

#include "views/window_placement.h"

#include <algorithm>
#include <set>

namespace vorteka {

namespace {

bool clearOf(const QRect &frame, const QList<QRect> &obstacles, int gap)
{
    const QRect grown = frame.adjusted(-gap, -gap, gap, gap);
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&grown](const QRect &r) { return r.isValid() && grown.intersects(r); });
}

} // namespace

std::optional<QPoint> freePlace(const QSize &size, const QRect &area, const QList<QRect> &obstacles, int gap)
{
    if (size.width() > area.width() || size.height() > area.height())
        return std::nullopt;
    // Every place worth trying touches the area's edge or lies just beside an obstacle: a window
    // that fits anywhere also fits at one of these.
    std::set<int> xs{area.left()};
    std::set<int> ys{area.top()};
    for (const QRect &r : obstacles) {
        xs.insert(r.right() + 1 + gap);
        xs.insert(r.left() - gap - size.width());
        ys.insert(r.bottom() + 1 + gap);
        ys.insert(r.top() - gap - size.height());
    }
    for (int y : ys) {
        if (y < area.top() || y + size.height() - 1 > area.bottom())
            continue;
        for (int x : xs) {
            if (x < area.left() || x + size.width() - 1 > area.right())
                continue;
            if (clearOf(QRect(QPoint(x, y), size), obstacles, gap))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QPoint alertPlace(const QSize &size, const QRect &area, const QList<QRect> &fixed, const QList<QRect> &alerts,
                  int titleHeight)
{
    if (auto place = freePlace(size, area, fixed + alerts))
        return *place;
    // Crowded: the open alerts keep their title strips in sight.
    QList<QRect> titles;
    for (const QRect &a : alerts)
        titles.append(QRect(a.topLeft(), QSize(a.width(), titleHeight)));
    const QList<QRect> strict = fixed + titles;
    const auto inside = [&](const QPoint &p) { return area.contains(QRect(p, size)); };
    if (!alerts.isEmpty()) {
        const int step = std::max(titleHeight, 1);
        for (int k = 1; k < 200; ++k) {
            const QPoint p = alerts.last().topLeft() + QPoint(k * step, k * step);
            if (!inside(p))
                break;
            if (clearOf(QRect(p, size), strict, 0))
                return p;
        }
    }
    if (auto place = freePlace(size, area, strict, 0))
        return *place;
    if (auto place = freePlace(size, area, titles, 0))
        return *place;
    // Beyond any sensible number of windows: a plain cascade that starts again at the corner.
    const QPoint next =
        alerts.isEmpty() ? area.topLeft() : alerts.last().topLeft() + QPoint(titleHeight, titleHeight);
    return inside(next) ? next : area.topLeft();
}

} // namespace vorteka

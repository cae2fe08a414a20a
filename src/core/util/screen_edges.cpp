/*
 * Computes window positions from integer rectangles; both functions return a new top-left corner
 * and never change the size.
 */
#include "util/screen_edges.h"

#include <algorithm>

namespace vorteka {

QPoint keepOnScreen(const QPoint &topLeft, const QSize &size, const QRect &screen)
{
    // One past the last pixel, unlike QRect::right(), which is one less.
    const int right = screen.left() + screen.width();
    const int bottom = screen.top() + screen.height();
    int x = topLeft.x();
    int y = topLeft.y();
    if (x + size.width() > right)
        x = right - size.width();
    if (y + size.height() > bottom)
        y = bottom - size.height();
    return QPoint(std::max(x, screen.left()), std::max(y, screen.top()));
}

QPoint snapToEdges(const QPoint &topLeft, const QSize &size, const QRect &desktop, int distance)
{
    const int right = desktop.left() + desktop.width();
    const int bottom = desktop.top() + desktop.height();
    QPoint p = topLeft;
    if (p.x() < desktop.left() + distance)
        p.setX(desktop.left());
    if (p.y() < desktop.top() + distance)
        p.setY(desktop.top());
    // Tested on the corner already moved, so the right edge wins: width 990 at x 5 on a desktop 0
    // to 1000 goes to 0, then 10.
    if (p.x() + size.width() > right - distance)
        p.setX(right - size.width());
    if (p.y() + size.height() > bottom - distance)
        p.setY(bottom - size.height());
    return p;
}

} // namespace vorteka

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorteka {

// Where a window of `size` at `topLeft` lies wholly on `screen`: pulled back from the right and
// bottom edges first, then never past the left and top ones, so that a window larger than the
// screen still shows its top-left corner.
QPoint keepOnScreen(const QPoint &topLeft, const QSize &size, const QRect &screen);

// Magnetic edges, one rule for every window that has them: a window that comes within
// `distance` pixels of an edge of `desktop`, or goes past it, sticks to that edge.
QPoint snapToEdges(const QPoint &topLeft, const QSize &size, const QRect &desktop, int distance = 20);

} // namespace vorteka

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace vorteka {

// Where the program puts its own desktop windows (alert windows, notes) when the user has not
// placed them: somewhere no other of its windows covers them.

// A place for a window of `size` inside `area` that meets none of `obstacles` (kept `gap` pixels
// apart). The top-left corner of the area comes first, then the places beside and below the
// obstacles, in reading order. None when the window fits nowhere.
std::optional<QPoint> freePlace(const QSize &size, const QRect &area, const QList<QRect> &obstacles,
                                int gap = 4);

// The place of a new alert window. `fixed` are the windows it must never cover or be covered by
// (notes, the desktop date, the clock); `alerts` the alert windows already open, oldest first.
// A place clear of everything comes first; on a crowded screen the window cascades from the
// newest alert by `titleHeight` (at least) so every older alert keeps its title in sight, still
// clear of the fixed windows where there is room.
QPoint alertPlace(const QSize &size, const QRect &area, const QList<QRect> &fixed, const QList<QRect> &alerts,
                  int titleHeight);

} // namespace vorteka

#pragma once

#include <QColor>
#include <QPixmap>

namespace vorteka::gui {

// Colour cut out of the shaped windows' pictures.
inline const QColor ShapeCutColour(255, 0, 255);

// The splash and about plaque: a rounded shape with a clock motif on the cut colour.
QPixmap plaquePicture(QSize size);
// The program's icon, drawn at the given size.
QPixmap programIcon(int size);

} // namespace vorteka::gui

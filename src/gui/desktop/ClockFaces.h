#pragma once

#include <QPixmap>
#include <QStringList>

namespace vorteka::gui {

// The nine faces of the desktop clock, in the order of cmbClockFace. Face 0 is bare (the
// clock draws its own hour marks on it); the others are dials of our own, drawn at run time.
QStringList clockFaceNames();
QPixmap clockFacePicture(int face, int size = 150);

} // namespace vorteka::gui

#pragma once

#include <QIcon>
#include <QPixmap>

namespace vorteka::gui {

// The tray pictures, drawn at run time at any size.
namespace TrayPictures {
inline constexpr int MonitoraggioSpento = 32; // monitoring off
inline constexpr int AlertFrameCount = 4;

// The idle list: 1..31 a calendar leaf with the day of the month, 32 monitoring off, anything
// else the plain program picture.
QPixmap idle(int index, int size);
// The alert list (ImageListIconsA): a bell whose colours change from frame to frame.
QPixmap alertFrame(int frame, int size);
// An icon holding the picture at the usual tray sizes.
QIcon idleIcon(int index);
QIcon alertIcon(int frame);
} // namespace TrayPictures

} // namespace vorteka::gui

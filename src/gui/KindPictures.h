#pragma once

#include <QIcon>
#include <QPixmap>

namespace vorteka::gui {

// The small pictures of the Memo kinds (and of the enabled/disabled marks 24 and 25), drawn at
// run time: a coloured badge with the kind's initial.
namespace KindPictures {
inline constexpr int Abilitato = 24;
inline constexpr int Disabilitato = 25;
QPixmap picture(int index, int size = 16);
QIcon icon(int index);
} // namespace KindPictures

} // namespace vorteka::gui

#pragma once

#include <QPixmap>

namespace vorteka::gui {

// The user's picture of the user panel and of the starter's login window: a person, or the
// padlock of protected mode. Drawn at run time, 32 x 32.
QPixmap userPicture(bool locked);

} // namespace vorteka::gui

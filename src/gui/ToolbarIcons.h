#pragma once

#include <QIcon>
#include <QString>

namespace vorteka::gui {

// The picture of a command's toolbar button, by the command's object name: the desktop theme's
// icon of the freedesktop name when the theme has one, else a picture drawn by the program (a
// coloured tile with a sign), so every button shows something at any theme. Null for a command
// without a picture.
QIcon toolbarIcon(const QString &commandName);
// The freedesktop icon name used for a command; empty when it has none.
QString toolbarIconName(const QString &commandName);

} // namespace vorteka::gui

#pragma once

class QWidget;

namespace vorteka::gui {

// Keeps a top-level window out of the desktop's task bar (or puts it back) through the
// window-manager hint, without turning it into a tool window. Applied before the window is
// mapped it is part of the window from its first appearance; applied to a shown window the
// window manager is asked to change it. Nothing happens on a platform without that hint.
void setSkipTaskbar(QWidget *window, bool skip);
// Whether the window carries the hint now (as the window manager keeps it).
bool skipsTaskbar(const QWidget *window);
// Whether the hint can be given here (an X11 display).
bool taskbarHintSupported();

} // namespace vorteka::gui

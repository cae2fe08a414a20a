#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vorteka::gui::desktop {

// The program's windows that live on the desktop rather than in the taskbar.
enum class DesktopWindowKind { Alert, Note, Accessory };

// Marks a window as one of the desktop windows: a tool window that never gets a taskbar or pager
// entry (every time it is shown, as the window manager forgets the request when it is hidden).
void keepOffTaskbar(QWidget *window, DesktopWindowKind kind);
// The frames of the visible desktop windows of a kind, oldest first, `except` left out.
QList<QRect> desktopWindowFrames(DesktopWindowKind kind, const QWidget *except = nullptr);
// The work area of the screen that has the pointer (the primary screen without one).
QRect pointerScreenArea();

// Dialogs and the program's other tool windows (message boxes, file dialogs, the legend) open
// above the always-on-top notes, alerts and accessories instead of under them. Installed once per
// application; later calls do nothing.
void keepDialogsAboveDesktopWindows();

// Whether the window system was asked to keep the window out of the taskbar / above the others
// (X11 only; false elsewhere).
bool skipsTaskbar(const QWidget *window);
bool staysAbove(const QWidget *window);

} // namespace vorteka::gui::desktop

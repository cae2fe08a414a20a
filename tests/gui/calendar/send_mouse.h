/*
 * Builds mouse events by hand and sends them synchronously, so a widget has handled them when the
 * call returns.
 */
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vorteka::test {

// Mouse presses, releases and double clicks delivered straight to a widget (offscreen runs).
inline void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    // Qt leaves the released button out of the buttons still held, so a release carries NoButton
    // there.
    QMouseEvent event(type, local, local, global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

inline void click(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button);
    sendMouse(w, QEvent::MouseButtonRelease, pos, button);
}

inline void doubleClick(QWidget *w, const QPoint &pos)
{
    // Qt's own order for a double click is press, release, double click, release.
    click(w, pos);
    sendMouse(w, QEvent::MouseButtonDblClick, pos);
    sendMouse(w, QEvent::MouseButtonRelease, pos);
}

} // namespace vorteka::test

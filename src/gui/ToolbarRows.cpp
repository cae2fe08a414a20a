/*
 * Watches a main window and sets the line breaks between its top toolbars whenever the width
 * changes. The event filter decides when to act; arrange() then clears the old breaks and fills
 * the rows from left to right.
 */
#include "gui/ToolbarRows.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>

namespace vorteka::gui {

// The window is the parent and so owns this object. The toolbars are held by QPointer, which turns
// null if one is deleted first.
ToolbarRows::ToolbarRows(QMainWindow *window, QList<QToolBar *> toolbars)
    : QObject(window)
    , m_window(window)
{
    for (QToolBar *bar : toolbars)
        m_toolbars << bar;
    window->installEventFilter(this);
}

bool ToolbarRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // A change of height alone is ignored. The initial width of -1 makes the first event
        // arrange the rows; hiding or moving a toolbar later isn't noticed here and needs a direct
        // call to arrange().
        if (m_window->width() != m_width)
            arrange();
    }
    return QObject::eventFilter(watched, event);
}

void ToolbarRows::arrange()
{
    // Stored before any break changes, so events these cause at the same width don't start another
    // run.
    m_width = m_window->width();
    const int available =
        m_window->width() - 2 * m_window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    int used = 0;
    bool first = true;
    for (const QPointer<QToolBar> &pointer : std::as_const(m_toolbars)) {
        QToolBar *bar = pointer.data();
        if (bar == nullptr)
            continue;
        if (bar->isHidden() || bar->isFloating() || m_window->toolBarArea(bar) != Qt::TopToolBarArea)
            continue;
        // Breaks from the previous width go first, or rows could never merge again when the window
        // grows.
        m_window->removeToolBarBreak(bar);
        // The width the toolbar needs to show every button, handle and margins included.
        const int wanted = bar->layout() ? bar->layout()->sizeHint().width() : bar->sizeHint().width();
        // With 600 available and widths 250, 200 and 300, the third would reach 750 and starts a
        // new row. The first toolbar never gets a break, even if it is too wide alone.
        if (!first && used + wanted > available) {
            m_window->insertToolBarBreak(bar);
            used = 0;
        }
        used += wanted;
        first = false;
    }
}

} // namespace vorteka::gui

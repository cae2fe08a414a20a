#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QToolBar;

namespace vorteka::gui {

// Keeps the toolbars of the window's top area in rows that fit its width: a toolbar that would
// not fit beside the ones before it starts a new row, so no button is ever pushed into the
// overflow menu. The toolbars keep their order; rows are worked out again on every resize.
class ToolbarRows : public QObject
{
    Q_OBJECT
public:
    ToolbarRows(QMainWindow *window, QList<QToolBar *> toolbars);

    void arrange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
    QList<QPointer<QToolBar>> m_toolbars;
    int m_width = -1;
};

} // namespace vorteka::gui

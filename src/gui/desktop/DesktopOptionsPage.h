#pragma once

#include <QWidget>

namespace vorteka::gui {

// Options of the date display and the analog clock. The controls carry the object names of
// the settings registry, so the main window's option binder ties them to the settings.
class DesktopOptionsPage : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopOptionsPage(QWidget *parent = nullptr);
};

} // namespace vorteka::gui

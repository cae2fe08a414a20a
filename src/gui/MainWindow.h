#pragma once

#include <QMainWindow>

class QSystemTrayIcon;

namespace vorteka::gui {

// Main window of the program. It observes the application controller; it holds no rules.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QSystemTrayIcon *m_tray = nullptr;
};

} // namespace vorteka::gui

#pragma once

#include <QWidget>

class QFrame;
class QPushButton;
class QTimer;

namespace vorteka {
class ControlUtility;
class Prompter;
class UtilServices;
} // namespace vorteka

namespace vorteka::gui {

// The control utility's window (TMainForm, "Vorteka Util"): four buttons that command the running
// main program, covered by a panel while it is not running.
class ControlWindow : public QWidget
{
    Q_OBJECT
public:
    ControlWindow(UtilServices &services, Prompter &prompter, QString positionFile,
                  QWidget *parent = nullptr);
    ~ControlWindow() override;

    // AggiornaStato: the buttons while the main program runs, the panel otherwise.
    void aggiornaStato();
    QTimer *timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restorePosition();

    UtilServices &m_services;
    Prompter &m_prompter;
    ControlUtility *m_utility;
    QString m_positionFile;
    QList<QPushButton *> m_commands;
    QFrame *m_panel = nullptr;
    QPushButton *m_esegui = nullptr;
    QTimer *m_timer = nullptr;
    bool m_placed = false;
};

} // namespace vorteka::gui

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vorteka {
class ShutdownCountdown;
}

namespace vorteka::gui {

// The countdown before a power-off: shows the seconds left, "&Spegni Adesso" and "&Annulla".
// The countdown object holds the answer once the window has closed.
class TFormShutdown : public QDialog
{
    Q_OBJECT
public:
    explicit TFormShutdown(ShutdownCountdown &countdown, QWidget *parent = nullptr);
    ~TFormShutdown() override;

    // TimerCount: one second has passed (the countdown's timer counts it; tests call it directly).
    void TimerCountTimer();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();

    ShutdownCountdown &m_countdown;
    QLabel *m_secs = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};

// The exit question with its check box "Esegui Vorteka al Prossimo Accesso".
class TFormRequest : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRequest(bool reload, QWidget *parent = nullptr);
    bool reload() const;

    // Asks; true for OK, with `reload` set to the check box's state (unchanged on Cancel).
    static bool ask(bool &reload, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_reload = nullptr;
};

} // namespace vorteka::gui

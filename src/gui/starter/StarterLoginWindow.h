#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorteka {
class StarterLogin;
}

namespace vorteka::gui {

// The starter's login window (TMainForm): pick a user, type the password, start the main program.
// The rules live in StarterLogin; the window only collects the input and shows the pictures.
class StarterLoginWindow : public QDialog
{
    Q_OBJECT
public:
    explicit StarterLoginWindow(StarterLogin &login, QWidget *parent = nullptr);

    // btnConfermaClick and btnSingoloUtenteClick: the dialog is accepted once the main program
    // was started.
    void btnConfermaClick();
    void btnSingoloUtenteClick();
    // cbNomeUtenteChange: the lock picture for a protected entry, the user picture otherwise.
    void cbNomeUtenteChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void launch(const QStringList &arguments);

    StarterLogin &m_login;
    QComboBox *m_nome = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_imageUser = nullptr;
    QLabel *m_imageLock = nullptr;
};

} // namespace vorteka::gui

#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorteka {
class AppController;
}

namespace vorteka::gui {

// The page "Suoni e Files": the favourite sounds and programs. The lists and their rules live in
// the controller; the page shows them and forwards the buttons.
class FavouritesPage : public QWidget
{
    Q_OBJECT
public:
    explicit FavouritesPage(AppController &controller, QWidget *parent = nullptr);

    // Shows the lists again (after start-up loaded them).
    void reload();

private:
    QWidget *soundsTab();
    QWidget *programsTab();
    void soundSelected();
    void programSelected();

    AppController &m_c;
    QListWidget *m_sounds = nullptr;
    QLineEdit *m_audio = nullptr;
    QPushButton *m_deleteSound = nullptr;
    QListWidget *m_programs = nullptr;
    QLineEdit *m_program = nullptr;
    QPushButton *m_deleteProgram = nullptr;
};

} // namespace vorteka::gui

#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QTableWidget;
class QPushButton;

namespace vorteka {
class Prompter;
class UserAdmin;
} // namespace vorteka

namespace vorteka::gui {

// The users administration window: the users of "MemoUsers.ini" with their protection; every
// change is written to the file at once.
class UsersWindow : public QWidget
{
    Q_OBJECT
public:
    // The questions the window asks (a text, a masked password); tests replace them.
    struct Askers
    {
        std::function<std::optional<QString>(const QString &label, const QString &initial)> text;
        std::function<std::optional<QString>(const QString &label)> password;
    };

    UsersWindow(UserAdmin &admin, Prompter &prompter, QWidget *parent = nullptr);
    void setAskers(Askers askers) { m_askers = std::move(askers); }

    QTableWidget *table() const { return m_table; }
    void aggiungi();
    void rinomina();
    void elimina();
    void impostaPassword();
    void cambiaProtezione();

private:
    void refill(const QString &select = QString());
    QString selectedName() const;
    // Reports an error text, or saves; false when nothing was saved.
    bool apply(const QString &error, const QString &select);
    std::optional<QString> askNewPassword(const QString &name);

    UserAdmin &m_admin;
    Prompter &m_prompter;
    Askers m_askers;
    QTableWidget *m_table = nullptr;
    QList<QPushButton *> m_userButtons;
};

} // namespace vorteka::gui

/*
 * Shows the user accounts in a table and lets them be changed through a column of buttons. Each
 * button's handler asks for what it needs, calls one change on the UserAdmin and passes the
 * returned error text to apply(). That function either reports the error or saves, and after a
 * save attempt it rebuilds the table, so rows are never edited in place. The selected row's name
 * is the link between the table and the account list.
 */
#include "gui/admin/UsersWindow.h"

#include "launcher/user_admin.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {
const QString kCaption = QStringLiteral("Vorteka Control Center");
}

// The admin and the prompter are held by reference and must outlive this window.
UsersWindow::UsersWindow(UserAdmin &admin, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_admin(admin)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("UsersWindow"));
    setWindowTitle(tr("%1 - Gestione Utenti").arg(kCaption));
    // Cancelling gives nullopt, while confirming an empty field gives an empty string. The
    // handlers depend on this difference, since an empty password is a valid answer.
    m_askers.text = [this](const QString &label, const QString &initial) -> std::optional<QString> {
        bool ok = false;
        const QString value = QInputDialog::getText(this, kCaption, label, QLineEdit::Normal, initial, &ok);
        return ok ? std::optional<QString>(value) : std::nullopt;
    };
    m_askers.password = [this](const QString &label) -> std::optional<QString> {
        bool ok = false;
        const QString value =
            QInputDialog::getText(this, kCaption, label, QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(value) : std::nullopt;
    };

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("lvUtenti"));
    m_table->setHorizontalHeaderLabels({tr("Nome Utente"), tr("Account"), tr("Password")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    // One row per button: object name, caption, handler, and whether it needs a selected user. The
    // captions are only marked for translation here and translated below, so both places must use
    // the context "UsersWindow".
    const struct
    {
        const char *name;
        const char *caption;
        void (UsersWindow::*action)();
        bool needsUser;
    } buttons[] = {
        {"btnAggiungi", QT_TRANSLATE_NOOP("UsersWindow", "&Aggiungi..."), &UsersWindow::aggiungi, false},
        {"btnRinomina", QT_TRANSLATE_NOOP("UsersWindow", "&Rinomina..."), &UsersWindow::rinomina, true},
        {"btnElimina", QT_TRANSLATE_NOOP("UsersWindow", "&Elimina"), &UsersWindow::elimina, true},
        {"btnPassword", QT_TRANSLATE_NOOP("UsersWindow", "&Password..."), &UsersWindow::impostaPassword,
         true},
        {"btnProtezione", QT_TRANSLATE_NOOP("UsersWindow", "Account &Protetto"),
         &UsersWindow::cambiaProtezione, true},
    };
    auto *side = new QVBoxLayout;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QCoreApplication::translate("UsersWindow", b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        // Copied because the lambda outlives this local array; capturing the row by reference
        // would leave it dangling after the constructor.
        const auto action = b.action;
        connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
        side->addWidget(button);
        if (b.needsUser)
            m_userButtons << button;
    }
    side->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(side);
    resize(520, 300);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        for (QPushButton *b : std::as_const(m_userButtons))
            b->setEnabled(!selectedName().isEmpty());
    });
    refill();
}

// Rebuilds the table from the account list and selects the user with the given name. If no name
// matches, the first row is selected; with no users, nothing is.
void UsersWindow::refill(const QString &select)
{
    // Dropping the rows deletes their items and clears the old selection before new ones are put
    // in.
    m_table->setRowCount(0);
    const QList<UserAccount> &users = m_admin.users();
    m_table->setRowCount(static_cast<int>(users.size()));
    // With three users, a name found in the third moves this from 0 to 2, an unknown name leaves
    // it at 0, and an empty list keeps -1.
    int selectRow = users.isEmpty() ? -1 : 0;
    for (int row = 0; row < users.size(); ++row) {
        const UserAccount &u = users[row];
        m_table->setItem(row, 0, new QTableWidgetItem(u.name));
        m_table->setItem(row, 1, new QTableWidgetItem(u.isProtected ? tr("Protetto") : tr("Normale")));
        // Only whether a password is set is shown, never the stored value.
        m_table->setItem(row, 2,
                         new QTableWidgetItem(u.storedPassword.isEmpty() ? tr("Nessuna") : tr("Impostata")));
        if (u.name == select)
            selectRow = row;
    }
    if (selectRow >= 0)
        m_table->selectRow(selectRow);
    // Set directly as well, because an empty table at start-up sends no selection signal and the
    // new buttons would stay enabled.
    for (QPushButton *b : std::as_const(m_userButtons))
        b->setEnabled(selectRow >= 0);
}

// Takes the row of any selected cell and reads the name from column 0. Empty without a selection,
// which the handlers treat as nothing to do.
QString UsersWindow::selectedName() const
{
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    if (items.isEmpty())
        return {};
    const QTableWidgetItem *name = m_table->item(items.first()->row(), 0);
    return name ? name->text() : QString();
}

// Common end of every change: an empty error text means the change was accepted in memory and must
// now be saved. Returns true only when it has also been written.
bool UsersWindow::apply(const QString &error, const QString &select)
{
    if (!error.isEmpty()) {
        m_prompter.error(error, kCaption);
        return false;
    }
    QString saveError;
    if (!m_admin.save(&saveError)) {
        m_prompter.error(saveError, kCaption);
        // What is shown must be what is on disk.
        m_admin.load();
        // After a failed save the wanted name may be gone again: a user just added isn't found in
        // the reloaded list, so the first row is selected.
        refill(select);
        return false;
    }
    refill(select);
    return true;
}

// Asks twice and returns the password only if both entries match. Cancelling either question or a
// mismatch gives nullopt; the mismatch is reported here, so callers simply stop. Two empty entries
// match and mean no password.
std::optional<QString> UsersWindow::askNewPassword(const QString &name)
{
    const std::optional<QString> first =
        m_askers.password(tr("Password per '%1' (vuota: nessuna password):").arg(name));
    if (!first)
        return std::nullopt;
    const std::optional<QString> again = m_askers.password(tr("Ripetere la password:"));
    if (!again)
        return std::nullopt;
    if (*first != *again) {
        m_prompter.error(tr("Le due password non coincidono."), kCaption);
        return std::nullopt;
    }
    return first;
}

void UsersWindow::aggiungi()
{
    const std::optional<QString> name = m_askers.text(tr("Nome del nuovo utente:"), QString());
    if (!name)
        return;
    // The name is checked before the password questions, so the user doesn't type a password twice
    // for a name that can't be used.
    if (!isValidUserName(*name) || m_admin.indexOf(*name) >= 0) {
        apply(m_admin.add(*name, false, {}), *name); // reports why
        return;
    }
    const std::optional<QString> password = askNewPassword(*name);
    if (!password)
        return;
    apply(m_admin.add(*name, false, *password), *name);
}

void UsersWindow::rinomina()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const std::optional<QString> newName = m_askers.text(tr("Nuovo nome per '%1':").arg(name), name);
    // An unchanged name counts as a cancel, so nothing is renamed or saved. The comparison is
    // exact: changing only the case goes on to rename().
    if (!newName || *newName == name)
        return;
    apply(m_admin.rename(name, *newName), *newName);
}

void UsersWindow::elimina()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // Any answer but Yes leaves the account alone.
    if (m_prompter.question(tr("Si desidera eliminare l'utente '%1' ?").arg(name), PromptButtons::YesNo,
                            PromptIcon::Question, kCaption, 1) != PromptAnswer::Yes)
        return;
    // The deleted user can't be selected again, so no name is passed and the selection falls to
    // the first remaining row.
    apply(m_admin.remove(name), QString());
}

void UsersWindow::impostaPassword()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The condition tests whether an answer was given, not whether it has text: an empty password
    // passes and is applied.
    if (const std::optional<QString> password = askNewPassword(name))
        apply(m_admin.setPassword(name, *password), name);
}

void UsersWindow::cambiaProtezione()
{
    const QString name = selectedName();
    // The account is found by name, not by table row, so the order of the rows doesn't matter. A
    // negative index ends the handler.
    const int i = m_admin.indexOf(name);
    if (i < 0)
        return;
    // The button is a switch: the new state is the opposite of the stored one.
    const bool on = !m_admin.users()[i].isProtected;
    // Stays nullopt when no password is needed, which differs from an empty password that was
    // typed in.
    std::optional<QString> password;
    if (m_admin.protectionNeedsPassword(name)) {
        password = askNewPassword(name);
        // Stopping here comes before any change, so a cancelled question leaves the protection as
        // it was.
        if (!password)
            return;
    }
    apply(m_admin.setProtected(name, on, password), name);
}

} // namespace vorteka::gui

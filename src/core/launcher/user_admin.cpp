/*
 * Edits the list of user accounts in memory and writes it back as a whole. load fills m_users, the
 * editing methods look an entry up by name, check the input and change the list last, and save
 * puts it on disk. An edit therefore has no effect on the file until save is called, and a refused
 * edit leaves the list as it was.
 */
#include "launcher/user_admin.h"

#include <QCoreApplication>

namespace vorteka {

namespace {
QString unknownUser(const QString &name)
{
    return QCoreApplication::translate("UserAdmin", "L'utente '%1' non esiste.").arg(name);
}
} // namespace

bool UserAdmin::load()
{
    // The old list goes before the read, so a failed load does not leave the earlier users in
    // place.
    m_users.clear();
    return readUsers(m_path, &m_users);
}

bool UserAdmin::save(QString *error) const
{
    QString reason;
    if (writeUsers(m_path, m_users, &reason))
        return true;
    // The caller may pass no error string; the result alone then tells of the failure.
    if (error) {
        *error =
            QCoreApplication::translate("UserAdmin", "Non è possibile salvare il file\n\n%1").arg(m_path);
        if (!reason.isEmpty())
            *error += QStringLiteral("\n\n") + reason;
    }
    return false;
}

int UserAdmin::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_users.size(); ++i)
        if (m_users[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// ignoreIndex is the entry being renamed, or -1 for a new user. Without it "anna" could not become
// "Anna", because the entry would clash with itself.
QString UserAdmin::checkNewName(const QString &name, int ignoreIndex) const
{
    if (!isValidUserName(name))
        return QCoreApplication::translate(
                   "UserAdmin", "Il nome '%1' non è valido: deve poter essere il nome di una cartella.")
            .arg(name);
    for (qsizetype i = 0; i < m_users.size(); ++i)
        // Folder names on a shared disk may not tell case apart: two users must never share one.
        if (i != ignoreIndex && m_users[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("UserAdmin", "L'utente '%1' esiste già.").arg(m_users[i].name);
    return {};
}

QString UserAdmin::storedForm(const QString &password, bool protectedAccount, QString *stored) const
{
    // *stored is written only when the hash was made, so a failure leaves the caller's value
    // alone.
    const std::optional<QString> hash = hashPassword(password, protectedAccount);
    if (!hash)
        return QCoreApplication::translate("UserAdmin", "Non è stato possibile calcolare la password.");
    *stored = *hash;
    return {};
}

QString UserAdmin::add(const QString &name, bool protectedAccount, const QString &password)
{
    if (QString e = checkNewName(name, -1); !e.isEmpty())
        return e;
    // The account is built aside and appended only once its password is ready, so an error leaves
    // no half-made user in the list.
    UserAccount user{name, {}, protectedAccount};
    if (QString e = storedForm(password, protectedAccount, &user.storedPassword); !e.isEmpty())
        return e;
    m_users.append(user);
    return {};
}

QString UserAdmin::rename(const QString &name, const QString &newName)
{
    const int i = indexOf(name);
    if (i < 0)
        return unknownUser(name);
    if (QString e = checkNewName(newName, i); !e.isEmpty())
        return e;
    m_users[i].name = newName;
    return {};
}

QString UserAdmin::remove(const QString &name)
{
    const int i = indexOf(name);
    if (i < 0)
        return unknownUser(name);
    m_users.removeAt(i);
    return {};
}

QString UserAdmin::setPassword(const QString &name, const QString &password)
{
    const int i = indexOf(name);
    if (i < 0)
        return unknownUser(name);
    QString stored;
    // The hash depends on the account's protection, so the flag of the entry itself is passed, not
    // one chosen by the caller.
    if (QString e = storedForm(password, m_users[i].isProtected, &stored); !e.isEmpty())
        return e;
    m_users[i].storedPassword = stored;
    return {};
}

bool UserAdmin::protectionNeedsPassword(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 && !m_users[i].storedPassword.isEmpty();
}

QString UserAdmin::setProtected(const QString &name, bool on, const std::optional<QString> &password)
{
    const int i = indexOf(name);
    if (i < 0)
        return unknownUser(name);
    // Asking for the state the account already has succeeds without a password and leaves the
    // stored one as it is.
    if (m_users[i].isProtected == on)
        return {};
    QString stored;
    // An account without a password skips this block and keeps an empty stored form; only the flag
    // changes.
    if (!m_users[i].storedPassword.isEmpty()) {
        if (!password)
            return QCoreApplication::translate(
                       "UserAdmin",
                       "Per cambiare la protezione di '%1' occorre indicare di nuovo la password.")
                .arg(name);
        if (QString e = storedForm(*password, on, &stored); !e.isEmpty())
            return e;
    }
    // Flag and stored password change together, after the last check that can fail: a hash made
    // for one protection does not belong with the other.
    m_users[i].isProtected = on;
    m_users[i].storedPassword = stored;
    return {};
}

} // namespace vorteka

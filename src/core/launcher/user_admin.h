#pragma once

#include "shared/users.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vorteka {

// The users of "MemoUsers.ini" as the administration tool edits them. Every change checks
// its input and returns an Italian error text, empty on success; nothing is changed on error.
class UserAdmin
{
public:
    explicit UserAdmin(QString usersFile)
        : m_path(std::move(usersFile))
    {}

    // Reads the file (a missing one lists no user). False when it exists but cannot be read.
    bool load();
    // Writes the whole file atomically. False with *error on failure.
    bool save(QString *error = nullptr) const;

    const QList<UserAccount> &users() const { return m_users; }
    int indexOf(const QString &name) const;

    QString add(const QString &name, bool protectedAccount, const QString &password);
    QString rename(const QString &name, const QString &newName);
    QString remove(const QString &name);
    // An empty password clears it.
    QString setPassword(const QString &name, const QString &password);
    // The stored password depends on the protection (it is widened to 17 characters for a
    // protected account, 16 otherwise), so changing the protection of an account that has a
    // password needs the password again: `password` is the account's password from now on.
    QString setProtected(const QString &name, bool on, const std::optional<QString> &password);
    // Whether changing the protection of this user needs the password again.
    bool protectionNeedsPassword(const QString &name) const;

private:
    QString checkNewName(const QString &name, int ignoreIndex) const;
    QString storedForm(const QString &password, bool protectedAccount, QString *stored) const;

    QString m_path;
    QList<UserAccount> m_users;
};

} // namespace vorteka

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace vorteka {

// The users file "MemoUsers.ini", kept in CartellaBase; each user's folder is CartellaBase + name.
inline constexpr const char *UsersFileName = "MemoUsers.ini";

struct UserAccount
{
    QString name;
    QString storedPassword; // salted slow hash of the widened password; empty for no password
    bool isProtected = false;

    bool operator==(const UserAccount &) const = default;
};

// Reads the users in file order ("Centrale"/"Users", then "Users List"/"User"i, "Pwd"i, "Type"i).
// A missing or unreadable file lists no user (false for unreadable).
bool readUsers(const QString &path, QList<UserAccount> *users);
// Writes the whole users file, readable by the user alone (it holds the password hashes). False
// with the reason in `error` (when given) when it could not be written.
bool writeUsers(const QString &path, const QList<UserAccount> &users, QString *error = nullptr);

// A user name is also the name of the user's folder inside CartellaBase: it must be one plain
// folder name (not empty, no separators, not "." or "..", no control characters, no blanks at
// either end).
bool isValidUserName(const QString &name);

// The password as it is hashed: repeated cyclically to 16 characters (17 for a protected
// account), a longer one cut to that width; an empty password stays empty.
QString widenPassword(const QString &typed, bool protectedAccount);

// Cost of the password hash (Argon2id). The default is libsodium's interactive level; tests may
// lower it to keep fast.
struct PasswordHashCost
{
    unsigned long long opsLimit;
    std::size_t memLimit;
};
PasswordHashCost passwordHashCost();
void setPasswordHashCost(const PasswordHashCost &cost);
// The lowest cost libsodium accepts (for tests).
PasswordHashCost minimumPasswordHashCost();

// The stored form of a typed password: empty for an empty password, otherwise the Argon2id string
// of the widened password (salted: two calls give different strings). Nothing when hashing
// failed (out of memory): never store an empty form then, it would mean "no password".
std::optional<QString> hashPassword(const QString &typed, bool protectedAccount);
// Login check: the typed password, widened the same way, against the stored form. An empty stored
// password admits only an empty typed password.
bool verifyPassword(const QString &storedPassword, const QString &typed, bool protectedAccount);

} // namespace vorteka

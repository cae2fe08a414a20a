/*
 * Keeps the accounts in an INI file and turns typed passwords into stored hashes. readUsers and
 * writeUsers share one layout: a count in one section and numbered keys in another, so the number
 * alone ties a name to its hash and its flag. hashPassword and verifyPassword both pass the typed
 * text through widenPassword, so a non-empty password verifies only with the same protected flag
 * it was hashed with.
 */
#include "shared/users.h"

#include "util/ini_file.h"

#include <QByteArray>

#include <sodium.h>

#include <algorithm>
#include <mutex>

namespace vorteka {

namespace {

const QString kCentrale = QStringLiteral("Centrale");
const QString kList = QStringLiteral("Users List");
// A count beyond any real installation comes from a damaged file: it is not looped over.
constexpr int kMaxUsers = 10000;

// Hands out a reference to the one shared setting, created on first use. Change it only while no
// other thread is hashing.
PasswordHashCost &costSetting()
{
    static PasswordHashCost cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
    return cost;
}

bool sodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The outcome is kept and a failure is not retried.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

// Wipes a byte array that held a password before it is freed.
struct WipedBytes
{
    QByteArray bytes;
    ~WipedBytes()
    {
        // sodium_memzero is used because a plain memset just before the memory is freed may be
        // optimised away.
        if (!bytes.isEmpty())
            sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
};

} // namespace

bool readUsers(const QString &path, QList<UserAccount> *users)
{
    // Cleared before loading, so a failed read leaves an empty list and not the caller's old
    // entries.
    users->clear();
    IniFile ini;
    if (!ini.load(path))
        return false;
    // A count of -3 becomes 0 and one of 50000 becomes 10000.
    const int count = std::clamp(ini.readInteger(kCentrale, QStringLiteral("Users"), 0), 0, kMaxUsers);
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        UserAccount user;
        user.name = ini.readString(kList, QStringLiteral("User") + n);
        user.storedPassword = ini.readString(kList, QStringLiteral("Pwd") + n);
        user.isProtected = ini.readBool(kList, QStringLiteral("Type") + n, false);
        users->append(user);
    }
    return true;
}

bool writeUsers(const QString &path, const QList<UserAccount> &users, QString *error)
{
    // Starts from an empty IniFile without loading the old one, so the keys of deleted users do
    // not survive a save.
    IniFile ini;
    ini.writeInteger(kCentrale, QStringLiteral("Users"), static_cast<int>(users.size()));
    for (qsizetype i = 0; i < users.size(); ++i) {
        const QString n = QString::number(i);
        ini.writeString(kList, QStringLiteral("User") + n, users[i].name);
        ini.writeString(kList, QStringLiteral("Pwd") + n, users[i].storedPassword);
        ini.writeInteger(kList, QStringLiteral("Type") + n, users[i].isProtected ? 1 : 0);
    }
    return ini.save(path, error, FileAccess::Private);
}

bool isValidUserName(const QString &name)
{
    if (name.isEmpty() || name != name.trimmed() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString widenPassword(const QString &typed, bool protectedAccount)
{
    const qsizetype width = protectedAccount ? 17 : 16;
    // Must come before the loop: appending an empty string would never reach the width.
    if (typed.isEmpty())
        return {};
    QString out;
    out.reserve(width);
    // "abc" grows to 18 characters and is cut to "abcabcabcabcabca" for 16.
    while (out.size() < width)
        out += typed;
    out.truncate(width);
    return out;
}

PasswordHashCost passwordHashCost()
{
    return costSetting();
}

void setPasswordHashCost(const PasswordHashCost &cost)
{
    costSetting() = cost;
}

PasswordHashCost minimumPasswordHashCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::optional<QString> hashPassword(const QString &typed, bool protectedAccount)
{
    if (typed.isEmpty())
        return QString();
    if (!sodiumReady())
        return std::nullopt;
    WipedBytes plain{widenPassword(typed, protectedAccount).toUtf8()};
    char out[crypto_pwhash_STRBYTES];
    // The cost is recorded inside the resulting string, so hashes made earlier still verify after
    // the setting changes.
    const PasswordHashCost cost = costSetting();
    if (crypto_pwhash_str(out, plain.bytes.constData(), static_cast<unsigned long long>(plain.bytes.size()),
                          cost.opsLimit, cost.memLimit) != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &storedPassword, const QString &typed, bool protectedAccount)
{
    if (storedPassword.isEmpty())
        return typed.isEmpty();
    if (typed.isEmpty() || !sodiumReady())
        return false;
    const QByteArray stored = storedPassword.toLatin1();
    // crypto_pwhash_STRBYTES counts the terminating zero, so a well-formed hash is always shorter
    // than this.
    if (stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    WipedBytes plain{widenPassword(typed, protectedAccount).toUtf8()};
    return crypto_pwhash_str_verify(stored.constData(), plain.bytes.constData(),
                                    static_cast<unsigned long long>(plain.bytes.size())) == 0;
}

} // namespace vorteka

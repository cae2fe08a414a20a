// The users file "MemoUsers.ini" of a multi-user installation. Whatever it lists must survive the
// rewrite the administration makes when it adds or removes a user.
#include "fuzz_support.h"

#include "shared/users.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("MemoUsers.ini"), data, size);
    QList<UserAccount> users;
    VORTEKA_FUZZ_CHECK(readUsers(path, &users), path);
    for (const UserAccount &user : users) {
        (void)isValidUserName(user.name);
        const QString wide = widenPassword(user.name, user.isProtected);
        VORTEKA_FUZZ_CHECK(user.name.isEmpty() || wide.size() == (user.isProtected ? 17 : 16), wide);
    }

    // The INI writer looks every key up in the file written so far: thousands of empty accounts
    // announced by a tiny file would make each input take seconds without exploring anything new.
    if (users.size() > 200) {
        fuzz::clearWorkFolder();
        return 0;
    }
    const QString copy = fuzz::workFolder() + QStringLiteral("/Copia.ini");
    VORTEKA_FUZZ_CHECK(writeUsers(copy, users), copy);
    QList<UserAccount> back;
    VORTEKA_FUZZ_CHECK(readUsers(copy, &back), copy);
    VORTEKA_FUZZ_CHECK(back == users,
                       QString::number(back.size()) + QLatin1Char('/') + QString::number(users.size()));
    fuzz::clearWorkFolder();
    return 0;
}

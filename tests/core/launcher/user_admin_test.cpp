/*
 * Checks the editing of the users list and its storage. UserAdmin loads the accounts, changes them
 * in memory and writes them on save, after which the test reads the file back through readUsers,
 * as the starter would. Editing calls return a message for the user, and an empty string means
 * success. Passwords exist only in hashed form, and the hash depends on the account's protection
 * flag, which ties a change of that flag to the password.
 */
#include "launcher/user_admin.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

class UserAdminTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPasswordHashCost(minimumPasswordHashCost());
        path = test::freshDir() + QStringLiteral("/MemoUsers.ini");
    }
    QString path;
};

} // namespace

TEST_F(UserAdminTest, ChangesAreSavedInTheFormatTheStarterReads)
{
    UserAdmin admin(path);
    ASSERT_TRUE(admin.load()); // missing file: no users
    EXPECT_EQ(admin.add(QStringLiteral("Anna"), false, QStringLiteral("uno")), QString());
    EXPECT_EQ(admin.add(QStringLiteral("Bruno"), true, QString()), QString());
    EXPECT_EQ(admin.add(QStringLiteral("Carla"), false, QString()), QString());
    // Renaming keeps the account's place in the list: Dora is read back second, where Carla stood
    // once Bruno is gone.
    EXPECT_EQ(admin.rename(QStringLiteral("Carla"), QStringLiteral("Dora")), QString());
    EXPECT_EQ(admin.remove(QStringLiteral("Bruno")), QString());
    EXPECT_EQ(admin.setPassword(QStringLiteral("Dora"), QStringLiteral("due")), QString());
    ASSERT_TRUE(admin.save());

    QList<UserAccount> read;
    ASSERT_TRUE(readUsers(path, &read));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].name, QStringLiteral("Anna"));
    EXPECT_TRUE(verifyPassword(read[0].storedPassword, QStringLiteral("uno"), false));
    EXPECT_EQ(read[1].name, QStringLiteral("Dora"));
    EXPECT_TRUE(verifyPassword(read[1].storedPassword, QStringLiteral("due"), false));
    EXPECT_FALSE(test::readFile(path).contains("uno")); // never in the clear

    EXPECT_EQ(admin.setPassword(QStringLiteral("Dora"), QString()), QString());
    // Clearing a password stores an empty string, not the hash of an empty text.
    EXPECT_TRUE(admin.users()[1].storedPassword.isEmpty());
}

TEST_F(UserAdminTest, BadNamesAndUnknownUsersChangeNothing)
{
    UserAdmin admin(path);
    ASSERT_EQ(admin.add(QStringLiteral("Anna"), false, QString()), QString());
    ASSERT_EQ(admin.add(QStringLiteral("Bruno"), false, QString()), QString());
    const QList<UserAccount> before = admin.users();
    // Names are compared without regard to case here, so "ANNA" clashes with Anna, although the
    // login itself tells the two apart.
    EXPECT_FALSE(admin.add(QStringLiteral("ANNA"), false, QString()).isEmpty());
    // Each of these must fail both as a new name and as a new name for Anna; "BRUNO" fails because
    // another user has it.
    for (const char *bad : {"", "..", "a/b", " Anna", "BRUNO"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(admin.add(QString::fromUtf8(bad), false, QString()).isEmpty());
        EXPECT_FALSE(admin.rename(QStringLiteral("Anna"), QString::fromUtf8(bad)).isEmpty());
    }
    EXPECT_EQ(admin.rename(QStringLiteral("Anna"), QStringLiteral("anna")), QString()); // own name, new case
    EXPECT_FALSE(admin.remove(QStringLiteral("Zeno")).isEmpty());
    EXPECT_FALSE(admin.setPassword(QStringLiteral("Zeno"), QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(admin.setProtected(QStringLiteral("Zeno"), true, std::nullopt).isEmpty());
    // Only the number of users is compared, because Anna has meanwhile become "anna".
    EXPECT_EQ(admin.users().size(), before.size());
}

TEST_F(UserAdminTest, ProtectionChangeRehashesThePasswordForItsNewWidth)
{
    UserAdmin admin(path);
    ASSERT_EQ(admin.add(QStringLiteral("Anna"), false, QStringLiteral("pw")), QString());
    ASSERT_EQ(admin.add(QStringLiteral("Carla"), false, QString()), QString());
    // Only an account with a stored password needs it typed again: the hash cannot be turned back
    // into the text that has to be hashed anew.
    EXPECT_TRUE(admin.protectionNeedsPassword(QStringLiteral("Anna")));
    EXPECT_FALSE(admin.protectionNeedsPassword(QStringLiteral("Carla")));

    // Without the password the old stored form would no longer match: refused.
    EXPECT_FALSE(admin.setProtected(QStringLiteral("Anna"), true, std::nullopt).isEmpty());
    // A refused change must leave the flag as it was, or flag and hash would disagree and Anna
    // could not log in.
    EXPECT_FALSE(admin.users()[0].isProtected);

    ASSERT_EQ(admin.setProtected(QStringLiteral("Anna"), true, QStringLiteral("pw")), QString());
    EXPECT_TRUE(admin.users()[0].isProtected);
    EXPECT_TRUE(verifyPassword(admin.users()[0].storedPassword, QStringLiteral("pw"), true));

    ASSERT_EQ(admin.setProtected(QStringLiteral("Carla"), true, std::nullopt), QString());
    EXPECT_TRUE(admin.users()[1].isProtected);
    // Without a password there is nothing to ask for, yet the empty password must still verify
    // under the new setting.
    EXPECT_TRUE(verifyPassword(admin.users()[1].storedPassword, QString(), true));
}

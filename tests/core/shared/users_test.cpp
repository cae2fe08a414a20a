/*
 * Exercises user accounts from the stored password to the running session. Typed passwords are
 * widened to a fixed length before they are hashed or compared, and the resulting hashes are
 * written to and read back from an ini file. Start switches are then turned into a session with a
 * folder, a label and a protected flag, and that session drives the guard that refuses operations.
 * Tests that hash share a fixture because the hashing cost is global state, while those that ask
 * the user run on a scripted prompter that answers from a queue and records each request.
 */
#include "shared/user_session.h"
#include "shared/users.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/stat.h>

#include <QDir>

using namespace vorteka;

namespace {

// Real hashing at the lowest cost libsodium allows keeps these tests fast.
class Passwords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old cost has to be read before the next line lowers it, or TearDown would put back
        // the minimum instead of the original value.
        m_saved = passwordHashCost();
        setPasswordHashCost(minimumPasswordHashCost());
    }
    // Runs even after a failed ASSERT in the test body, so a changed cost does not leak into later
    // tests of the same process.
    void TearDown() override { setPasswordHashCost(m_saved); }

private:
    PasswordHashCost m_saved{};
};

} // namespace

TEST(UsersPasswordForm, IsRepeatedOrCutToTheAccountWidth)
{
    // The width is 16 characters, or 17 for a protected account. "abc" therefore gives five
    // repeats plus "a" (15 + 1), or plus "ab" when protected (15 + 2). The 19-character input is
    // cut instead, and an empty password stays empty rather than being padded.
    const struct
    {
        const char *typed;
        bool isProtected;
        const char *widened;
    } cases[] = {
        {"", false, ""},
        {"abc", false, "abcabcabcabcabca"},
        {"abc", true, "abcabcabcabcabcab"},
        {"0123456789abcdefXYZ", false, "0123456789abcdef"},
        {"0123456789abcdefXYZ", true, "0123456789abcdefX"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(widenPassword(QString::fromUtf8(c.typed), c.isProtected), QString::fromUtf8(c.widened))
            << c.typed;
}

TEST_F(Passwords, StoredFormFollowsTheComparisonRules)
{
    // A failed hash becomes an empty string here, which the prefix check below then catches.
    const QString stored = hashPassword(QStringLiteral("segreto"), false).value_or(QString());
    ASSERT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("segreto")));
    EXPECT_NE(hashPassword(QStringLiteral("segreto"), false).value_or(QString()), stored); // salted

    // Both sides are widened first, so "segreto" and "segretosegreto" each become
    // "segretosegretose" and match. With the protected flag the typed text becomes
    // "segretosegretoseg", one character longer than what was hashed, and is refused.
    const struct
    {
        const char *typed;
        bool isProtected;
        bool granted;
    } cases[] = {
        {"segreto", false, true},
        {"segretosegreto", false, true},              // the same password repeated
        {"segretosegretosegreto-extra", false, true}, // compared on its first 16 characters
        {"segreto", true, false},                     // a protected account widens to 17
        {"Segreto", false, false},
        {"", false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(verifyPassword(stored, QString::fromUtf8(c.typed), c.isProtected), c.granted) << c.typed;

    // This password fills all 17 characters. The added "tail" is cut off and still matches, while
    // a "Y" in the 17th place does not, so that last character counts.
    const QString protectedStored =
        hashPassword(QStringLiteral("0123456789abcdefX"), true).value_or(QString());
    EXPECT_TRUE(verifyPassword(protectedStored, QStringLiteral("0123456789abcdefXtail"), true));
    EXPECT_FALSE(verifyPassword(protectedStored, QStringLiteral("0123456789abcdefY"), true));

    // No password: only an empty one enters.
    EXPECT_EQ(hashPassword(QString(), false), QString());
    // A failed hash is never mistaken for "no password".
    setPasswordHashCost({1, 1});
    EXPECT_FALSE(hashPassword(QStringLiteral("x"), false).has_value());
    // Puts a working cost back, so the checks that follow do not run under the one that makes
    // hashing fail.
    setPasswordHashCost(minimumPasswordHashCost());
    EXPECT_TRUE(verifyPassword(QString(), QString(), false));
    EXPECT_FALSE(verifyPassword(QString(), QStringLiteral("x"), false));
    // Stored text that is not a valid hash grants no entry.
    EXPECT_FALSE(verifyPassword(QStringLiteral("not-a-hash"), QStringLiteral("x"), false));
}

TEST_F(Passwords, UsersFileRoundTripAndDamagedCounts)
{
    const QString dir = test::freshDir();
    const QString path = dir + QStringLiteral("/MemoUsers.ini");
    const QList<UserAccount> users{
        {QStringLiteral("Anna"), hashPassword(QStringLiteral("pw"), false).value_or(QString()), false},
        {QStringLiteral("Bruno"), QString(), true}};
    // The password hashes are the user's alone, whatever the umask says.
    const mode_t oldMask = ::umask(022);
    // A mask of 022 alone would leave a new file readable by group and others, so the owner-only
    // result below has to come from writeUsers itself.
    const bool written = writeUsers(path, users);
    ::umask(oldMask);
    // Checked only once the old mask is back: a failing ASSERT leaves the function at once and
    // would keep 022 for the rest of the process.
    ASSERT_TRUE(written);
    // Qt keeps its permission flags in hexadecimal digits, hence 0x0777 and not octal 0777. The
    // mask leaves out the separate owner digit.
    EXPECT_EQ(QFileInfo(path).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    QList<UserAccount> back;
    ASSERT_TRUE(readUsers(path, &back));
    EXPECT_EQ(back, users);
    EXPECT_TRUE(verifyPassword(back[0].storedPassword, QStringLiteral("pw"), false));

    // The count promises two accounts but only the first is described. The second comes back as a
    // default account, and a Type of 5 reads as protected.
    test::writeFile(path, "[Centrale]\r\nUsers=2\r\n[Users List]\r\nUser0=Carla\r\nType0=5\r\n");
    ASSERT_TRUE(readUsers(path, &back));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], (UserAccount{QStringLiteral("Carla"), QString(), true}));
    EXPECT_EQ(back[1], UserAccount{});

    // A negative count gives an empty list and still counts as a successful read, as does a
    // missing file.
    test::writeFile(path, "[Centrale]\r\nUsers=-3\r\n");
    ASSERT_TRUE(readUsers(path, &back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_TRUE(readUsers(dir + QStringLiteral("/none.ini"), &back));
    EXPECT_TRUE(back.isEmpty());
}

TEST(UserSwitches, ResolveFolderLabelAndProtection)
{
    // The trailing slash matters, because the expected folders are built by appending to this
    // string.
    const QString base = test::freshDir(QStringLiteral("base")) + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("Anna"));
    QDir().mkpath(base + QStringLiteral("Mario Rossi"));
    const QString outside = test::freshDir(QStringLiteral("outside"));

    // Switches work in either case and with "/" or "-", and quotes around a value are dropped. A
    // folder that is missing, is ".." or lies outside the base falls back to the base, yet its
    // text still becomes the label. A "/u" label wins over the "/d" one and gets no protected
    // suffix.
    const struct
    {
        QStringList args;
        QString folder;
        QString label;
        bool protectedMode;
    } cases[] = {
        {{}, base, QStringLiteral("Utente Standard"), false},
        {{QStringLiteral("/dAnna")}, base + QStringLiteral("Anna/"), QStringLiteral("Anna"), false},
        {{QStringLiteral("/D\"Mario Rossi\""), QStringLiteral("/uMario")},
         base + QStringLiteral("Mario Rossi/"),
         QStringLiteral("Mario"),
         false},
        {{QStringLiteral("/dAnna"), QStringLiteral("/p")},
         base + QStringLiteral("Anna/"),
         QStringLiteral("Anna - Modalità Protetta"),
         true},
        {{QStringLiteral("/P"), QStringLiteral("-uAnna")}, base, QStringLiteral("Anna"), true},
        {{QStringLiteral("/dNessuno")}, base, QStringLiteral("Nessuno"), false},
        {{QStringLiteral("/d..")}, base, QStringLiteral(".."), false},
        {{QStringLiteral("/d") + outside}, base, outside, false},
        {{QStringLiteral("/d"), QStringLiteral("/NAltro"), QStringLiteral("file.mex")},
         base,
         QStringLiteral("Utente Standard"),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const UserSession s = parseUserSwitches(c.args, base);
        EXPECT_EQ(s.userFolder, c.folder);
        EXPECT_EQ(s.userLabel, c.label);
        EXPECT_EQ(s.modalitaProtetta, c.protectedMode);
        EXPECT_EQ(s.multiUser(), c.folder != base);
    }
    // With a user given, the arguments are built from that user and "/S" is not passed on; without
    // one, the list goes through unchanged.
    EXPECT_EQ(starterArguments(QStringLiteral("Anna"), QStringLiteral("Anna"), true, {QStringLiteral("/S")}),
              (QStringList{QStringLiteral("/dAnna"), QStringLiteral("/uAnna"), QStringLiteral("/p")}));
    EXPECT_EQ(starterArguments({}, {}, false, {QStringLiteral("/Ax"), QStringLiteral("/S")}),
              (QStringList{QStringLiteral("/Ax"), QStringLiteral("/S")}));
}

TEST(ProtectedModeRefusals, EveryListChangeIsRefusedWithTheAccountMessage)
{
    UserSession session;
    session.userLabel = QStringLiteral("Anna - Modalità Protetta");
    session.modalitaProtetta = true;
    ScriptedPrompter prompter;
    ProtectedMode guard(session, prompter);
    const ProtectedOperation all[] = {ProtectedOperation::NuovoMemo,
                                      ProtectedOperation::ModificaMemo,
                                      ProtectedOperation::NuovoPostIT,
                                      ProtectedOperation::EliminaScaduti,
                                      ProtectedOperation::AzzeraMemo,
                                      ProtectedOperation::CaricaLista,
                                      ProtectedOperation::Backup,
                                      ProtectedOperation::Restore,
                                      ProtectedOperation::CancellaMemo,
                                      ProtectedOperation::CopiaMemo,
                                      ProtectedOperation::OpenFile,
                                      ProtectedOperation::MergeMemo,
                                      ProtectedOperation::DisattivaMonitoraggio};
    for (ProtectedOperation op : all)
        EXPECT_TRUE(guard.refuse(op));
    // One message per refused operation, so none is refused silently or reported twice.
    ASSERT_EQ(prompter.requests().size(), std::size(all));
    for (const PromptRequest &r : prompter.requests()) {
        EXPECT_EQ(r.icon, PromptIcon::Error);
        EXPECT_EQ(r.text,
                  QStringLiteral("L'account 'Anna - Modalità Protetta' è in modalità protetta, in tale "
                                 "modalità non è permesso effettuare questa operazione."));
    }

    ScriptedPrompter quiet;
    ProtectedMode open(UserSession{}, quiet);
    EXPECT_FALSE(open.refuse(ProtectedOperation::NuovoMemo));
    EXPECT_TRUE(quiet.requests().isEmpty());
    // The guard refuses Restore above, yet its action is not among the disabled ones, so the two
    // sets differ.
    EXPECT_FALSE(protectedModeDisabledActions().contains(QStringLiteral("ActRestore")));
}

TEST(Disconnect, NeedsTheUsersFileAndTheStarterAndAConfirmation)
{
    const QString base = test::freshDir() + QLatin1Char('/');
    EXPECT_FALSE(disconnectAvailable(base));
    test::writeFile(base + QStringLiteral("MemoUsers.ini"), "[Centrale]\r\nUsers=1\r\n");
    EXPECT_TRUE(disconnectAvailable(base));

    ScriptedPrompter prompter;
    // The starter does not exist yet, so the answer is no without a question, and no reply needs
    // to be queued.
    EXPECT_FALSE(askDisconnect(base + QStringLiteral("vorteka-start"), QStringLiteral("Anna"), prompter));
    EXPECT_TRUE(prompter.requests().isEmpty());
    const QString starter = test::writeFile(base + QStringLiteral("vorteka-start"), "#!");
    prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(askDisconnect(starter, QStringLiteral("Anna"), prompter));
    prompter.queue(PromptAnswer::Yes);
    EXPECT_TRUE(askDisconnect(starter, QStringLiteral("Anna"), prompter));
    EXPECT_EQ(prompter.requests().last().text, QStringLiteral("Si desidera disconnettere l'utente : Anna ?"));
}

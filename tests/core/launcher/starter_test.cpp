/*
 * Checks the start sequence from taking the instance lock to launching the main program. With
 * nobody listed in the users file, avviaStarter goes through the whole sequence itself; with users
 * listed it returns ShowLogin with the lock still held, and StarterLogin carries on with the same
 * services. The fake services log their calls in one list, so the tests can check order as well as
 * content, above all that the lock is released before the program starts. Settings, users and user
 * folders live in a directory made anew for each test.
 */
#include "launcher/starter.h"
#include "launcher/usage.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

using namespace vorteka;

namespace {

// Records the order of everything the starter asks of the system.
class FakeStarterServices : public StarterServices
{
public:
    // Makes tryAcquireInstance fail, which the starter takes to mean that the main program is
    // already running.
    bool runningElsewhere = false;
    int showAnswer = 1;
    bool startSucceeds = true;
    QStringList log;
    // Arguments of the latest start; clearing the log does not reset them.
    QStringList startedArguments;

    bool tryAcquireInstance() override
    {
        log << QStringLiteral("acquire");
        return !runningElsewhere;
    }
    void releaseInstance() override { log << QStringLiteral("release"); }
    int sendShow() override
    {
        log << QStringLiteral("show");
        return showAnswer;
    }
    // Returns at once and only notes the length, so a test with a start delay costs no time.
    void waitSeconds(int seconds) override { log << QStringLiteral("wait %1").arg(seconds); }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        log << QStringLiteral("start ") + program;
        startedArguments = arguments;
        return startSucceeds;
    }
};

class StarterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Hashing is slow on purpose; the lowest cost keeps the tests quick. It has to be set
        // before account() makes its first hash.
        setPasswordHashCost(minimumPasswordHashCost());
        paths = starterPaths(test::freshDir(), QStringLiteral("/opt/v/vorteka"));
    }
    void writeDelay(int seconds)
    {
        test::writeFile(paths.settingsFile,
                        QStringLiteral("[Options]\nStartDelay=%1\n").arg(seconds).toUtf8());
    }
    // The protection flag goes into the hash as well as into the record. The two must agree,
    // because a password hashed for one setting does not verify under the other.
    UserAccount account(const QString &name, const QString &password, bool prot)
    {
        return {name, hashPassword(password, prot).value(), prot};
    }

    FakeStarterServices services;
    ScriptedPrompter prompter;
    StarterPaths paths;
};

} // namespace

TEST_F(StarterTest, MainProgramRunningIsAskedToShowItselfAndMessageOnlyWhenNobodyAnswers)
{
    services.runningElsewhere = true;
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        services.showAnswer = answer;
        prompter.clear();
        EXPECT_EQ(avviaStarter(services, prompter, paths, {}, nullptr), StarterOutcome::AlreadyRunning);
        EXPECT_EQ(prompter.texts(),
                  answer ? QStringList() : QStringList{QString::fromUtf8(kStarterGiaInEsecuzione)});
    }
    // The prompter is cleared between the two rounds but the log is not, so this one check covers
    // both.
    EXPECT_FALSE(services.log.join(QLatin1Char(',')).contains(QLatin1String("start")));
}

// The start delay is for the login autostart entry only: a start by hand does not wait, and the
// entry's switch never reaches the main program.
TEST_F(StarterTest, WithoutUsersFileWaitsOnlyAtLoginReleasesTheLockFirstAndForwardsTwoOrMoreArguments)
{
    writeDelay(3);
    const QString login = QString::fromLatin1(kAutostartSwitch);
    const struct
    {
        QStringList arguments;
        // What the main program receives. The login switch is taken out before counting: with it,
        // "/Nx" is a single remaining argument and nothing is forwarded, while "/Nx" and "a b"
        // make two and both go through in their order.
        QStringList forwarded;
        bool waits;
    } cases[] = {
        {{}, {}, false},
        {{QStringLiteral("/Nx")}, {}, false},
        {{QStringLiteral("/Nx"), QStringLiteral("a b")},
         {QStringLiteral("/Nx"), QStringLiteral("a b")},
         false},
        {{login}, {}, true},
        {{login, QStringLiteral("/Nx")}, {}, true},
        {{QStringLiteral("/Nx"), login, QStringLiteral("a b")},
         {QStringLiteral("/Nx"), QStringLiteral("a b")},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        services.log.clear();
        EXPECT_EQ(avviaStarter(services, prompter, paths, c.arguments, nullptr), StarterOutcome::Started);
        QStringList expected{QStringLiteral("acquire")};
        if (c.waits)
            expected << QStringLiteral("wait 3");
        // The release has to come before the start: a failed acquire is read as a running main
        // program, so the starter must not hold the lock when it launches one.
        expected << QStringLiteral("release") << QStringLiteral("start /opt/v/vorteka");
        EXPECT_EQ(services.log, expected);
        EXPECT_EQ(services.startedArguments, c.forwarded);
    }
}

TEST_F(StarterTest, UsersFileListingNobodyIsDeletedAndMainProgramStartsAtOnceWithoutArguments)
{
    writeDelay(5);
    test::writeFile(paths.usersFile, "[Centrale]\nUsers=0\n");
    EXPECT_EQ(avviaStarter(services, prompter, paths, {QStringLiteral("a"), QStringLiteral("b")}, nullptr),
              StarterOutcome::Started);
    EXPECT_FALSE(QFileInfo::exists(paths.usersFile));
    EXPECT_EQ(services.log, (QStringList{QStringLiteral("acquire"), QStringLiteral("release"),
                                         QStringLiteral("start /opt/v/vorteka")}));
    // Two arguments would be forwarded if there were no users file at all; when a file listing
    // nobody is found and deleted, they are dropped.
    EXPECT_TRUE(services.startedArguments.isEmpty());
}

TEST_F(StarterTest, FailedStartIsReported)
{
    services.startSucceeds = false;
    avviaStarter(services, prompter, paths, {}, nullptr);
    // Stops here if no message was shown, because the next checks index into the list.
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.requests()[0].text.endsWith(paths.mainProgram));
}

TEST_F(StarterTest, LoginChecksNameAndPasswordAndStartsInTheUsersFolder)
{
    // Three different accounts: a normal one with a password, a protected one, and one whose
    // stored password is empty, meaning that no password is set.
    writeUsers(paths.usersFile, {account(QStringLiteral("Anna"), QStringLiteral("segreta"), false),
                                 account(QStringLiteral("Bruno"), QStringLiteral("pw"), true),
                                 {QStringLiteral("Carla"), {}, false}});
    QList<UserAccount> users;
    const QStringList args{QStringLiteral("/Sx"), QStringLiteral("/Afile")};
    ASSERT_EQ(avviaStarter(services, prompter, paths, args, &users), StarterOutcome::ShowLogin);
    EXPECT_TRUE(services.log.endsWith(QStringLiteral("acquire"))); // lock still held for the window
    StarterLogin login(users, services, prompter, paths, args);
    EXPECT_EQ(login.names(),
              (QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));

    // The name is checked before the password and is case-sensitive: "anna" is unknown even with
    // the right password. Carla's empty stored password accepts only an empty entry, not "x". The
    // long password matches the stored "segreta" because its first 16 characters are that word
    // repeated, 7 + 7 + 2. Accepted arguments run /d, /u, then /p for a protected user, then the
    // starter's own.
    const struct
    {
        const char *name;
        const char *password;
        const char *message; // null: accepted
        QStringList arguments;
    } cases[] = {
        {"", "", kStarterNomeVuoto, {}},
        {"Zeno", "", kStarterUtenteSconosciuto, {}},
        {"anna", "segreta", kStarterUtenteSconosciuto, {}},
        {"Anna", "sbagliata", kStarterPasswordErrata, {}},
        {"Anna", "", kStarterPasswordErrata, {}},
        {"Carla", "x", kStarterPasswordErrata, {}},
        {"Anna", "segreta", nullptr, {"/dAnna", "/uAnna", "/Sx", "/Afile"}},
        // A longer password counts on its first 16 characters only.
        {"Anna", "segretasegretaseXYZ", nullptr, {"/dAnna", "/uAnna", "/Sx", "/Afile"}},
        {"Bruno", "pw", nullptr, {"/dBruno", "/uBruno", "/p", "/Sx", "/Afile"}},
        {"Carla", "", nullptr, {"/dCarla", "/uCarla", "/Sx", "/Afile"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        prompter.clear();
        // Under this mask a plainly created folder would be readable by group and others, so the
        // permission check below passes only if the code narrows the rights itself.
        const mode_t oldMask = ::umask(022);
        const StarterLogin::Choice choice =
            login.conferma(QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        ::umask(oldMask);
        EXPECT_EQ(choice.accepted, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
        } else {
            EXPECT_TRUE(prompter.texts().isEmpty());
            EXPECT_EQ(choice.arguments, c.arguments);
            const QFileInfo folder(paths.baseFolder + QString::fromUtf8(c.name));
            EXPECT_TRUE(folder.isDir());
            // The user's settings live there: the folder is the user's alone.
            EXPECT_EQ(folder.permissions() & 0x0777,
                      QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        }
    }
}

TEST_F(StarterTest, UnreadableSettingsFileIsReportedBeforeTheLoginWindow)
{
    writeUsers(paths.usersFile, {{QStringLiteral("Anna"), {}, false}});
    QDir().mkpath(paths.settingsFile); // exists, but no file can be read there
    // An unreadable settings file is reported but does not stop the start: the login still
    // follows.
    EXPECT_EQ(avviaStarter(services, prompter, paths, {}, nullptr), StarterOutcome::ShowLogin);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Non è possibile leggere il file\n\n") + paths.settingsFile});
}

TEST_F(StarterTest, NameFromTheFileThatIsNoPlainFolderNameIsRefusedWithoutCreatingAnything)
{
    const QString outside = QDir::cleanPath(paths.baseFolder + QStringLiteral("../escaped"));
    StarterLogin login({{QStringLiteral("../escaped"), {}, false}}, services, prompter, paths, {});
    // The empty password fits the account's empty stored one, so the refusal can come only from
    // the name.
    EXPECT_FALSE(login.conferma(QStringLiteral("../escaped"), {}).accepted);
    EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(kStarterNomeNonValido)});
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(StarterTest, AvviaNormalmentePassesOnlyProtectionOfTheSelectedEntry)
{
    StarterLogin login({{QStringLiteral("Anna"), {}, false}, {QStringLiteral("Bruno"), {}, true}}, services,
                       prompter, paths, {QStringLiteral("one")});
    // The index picks the entry whose protection counts; neither the user's name nor the starter's
    // argument "one" is passed on. An index of -1, nothing selected, is valid and gives no
    // arguments.
    EXPECT_EQ(login.avviaNormalmente(0).arguments, QStringList());
    EXPECT_EQ(login.avviaNormalmente(1).arguments, QStringList{QStringLiteral("/p")});
    EXPECT_EQ(login.avviaNormalmente(-1).arguments, QStringList());
}

TEST_F(StarterTest, LaunchWaitsStartDelayOnlyAtLoginThenReleasesAndStarts)
{
    writeDelay(2);
    for (const bool atLogin : {true, false}) {
        SCOPED_TRACE(atLogin);
        services.log.clear();
        const QStringList arguments =
            atLogin ? QStringList{QString::fromLatin1(kAutostartSwitch)} : QStringList();
        // The arguments given here only decide whether launch waits; what the program receives is
        // the list handed to launch. No acquire appears in the expected log, since launch relies
        // on the lock taken earlier by avviaStarter.
        StarterLogin login({{QStringLiteral("Anna"), {}, false}}, services, prompter, paths, arguments);
        EXPECT_TRUE(login.launch({QStringLiteral("/dAnna")}));
        QStringList expected;
        if (atLogin)
            expected << QStringLiteral("wait 2");
        expected << QStringLiteral("release") << QStringLiteral("start /opt/v/vorteka");
        EXPECT_EQ(services.log, expected);
        EXPECT_EQ(services.startedArguments, QStringList{QStringLiteral("/dAnna")});
    }
}

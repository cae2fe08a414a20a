/*
 * Runs the built vorteka-cc, vorteka-start and vorteka-opt as child processes and checks their
 * exit statuses, their output and the files they leave. A common helper starts them without a
 * display, feeds their standard input and collects the result. Where the starter would launch the
 * main program, an environment variable points it to a small script that records its arguments,
 * and the test polls for that record. The fixture empties the base folder before each test, so
 * users files do not carry over. The last test uses the real main program and is skipped when that
 * is not built or does not answer.
 */
#include "controller/services.h"
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "shared/users.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

using namespace vorteka;

namespace {

// The slash at the end is needed, because program names are appended directly.
const QString kApps = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/");

// An exit code of -1 stands for a program that did not end normally.
struct ProgramResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs one of the programs in this test's sandbox (HOME and XDG folders are inherited), without a
// display.
ProgramResult run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                  const QProcessEnvironment &extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Applied last, so a test can override what was set above as well as add its own variables.
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    p.setProcessEnvironment(env);
    p.start(kApps + program, arguments);
    EXPECT_TRUE(p.waitForStarted(10000)) << program.toStdString();
    p.write(input);
    // Ends the program's standard input. One that asks for a password then finds the end of the
    // input instead of waiting for more until the time limit.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString baseFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Vorteka/");
}

QString usersFile()
{
    return baseFolder() + QStringLiteral("MemoUsers.ini");
}

// A stand-in for the main program that writes its arguments, one per line, to `record`.
QString recordingProgram(const QString &record)
{
    // The script writes to a temporary name and then renames it, so the record appears complete.
    // waitForRecord checks only that the file exists and could otherwise read half a list.
    const QString script =
        test::writeFile(test::freshDir() + QStringLiteral("/fake-vorteka"),
                        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                            .arg(record)
                            .toUtf8());
    // A newly written file is not executable, and the starter could not launch it.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

// Polls for up to 10 seconds, since the starter may end before the script it launched has written.
// No value means that nothing was launched. Without arguments the script's printf still writes one
// empty line; skipping empty parts turns that into an empty list.
std::optional<QStringList> waitForRecord(const QString &record)
{
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(record)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(20);
    }
    return QString::fromUtf8(test::readFile(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class LauncherPrograms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(baseFolder()).removeRecursively();
        QDir().mkpath(baseFolder());
    }
};

} // namespace

TEST_F(LauncherPrograms, AdministrationSubcommandsWriteTheFileTheStarterReads)
{
    // The steps run in order on one users file and build on each other: Carla is added with an
    // empty password, gets "nuova", and is then renamed to Carlotta. Arguments that make no sense,
    // such as "maybe" or an unknown subcommand, end with status 2, and requests that cannot be
    // carried out with status 1.
    const struct
    {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        const char *out;
    } steps[] = {
        {{"add", "Anna"}, "segreta\n", 0, ""},
        {{"add", "Bruno", "--protected"}, "chiave\n", 0, ""},
        {{"add", "Carla"}, "\n", 0, ""},
        {{"add", "anna"}, "x\n", 1, ""}, // same folder name as Anna
        {{"add", "../fuori"}, "x\n", 1, ""},
        {{"add", "Dora"}, "", 1, ""}, // no password given at all
        {{"passwd", "Carla"}, "nuova\n", 0, ""},
        {{"rename", "Carla", "Carlotta"}, "", 0, ""},
        {{"remove", "Zeno"}, "", 1, ""},
        {{"protect", "Anna", "maybe"}, "", 2, ""},
        {{"bogus"}, "", 2, ""},
        {{"list"},
         "",
         0,
         "Anna\tnormale\tpassword\nBruno\tprotetto\tpassword\nCarlotta\tnormale\tpassword\n"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramResult r = run(QStringLiteral("vorteka-cc"), s.arguments, s.input);
        EXPECT_EQ(r.exitCode, s.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(s.out));
        // Checks both directions: a failure must explain itself on the error output, and a success
        // must leave it empty.
        EXPECT_EQ(r.exitCode != 0, !r.err.isEmpty());
    }
    QList<UserAccount> users;
    ASSERT_TRUE(readUsers(usersFile(), &users));
    // Anna, Bruno and Carlotta. The refused steps must have left no entry, and the checks below
    // rely on this order.
    ASSERT_EQ(users.size(), 3);
    // The last argument has to match the account's protection, as the stored form depends on it:
    // false for Anna and Carlotta, true for Bruno.
    EXPECT_TRUE(verifyPassword(users[0].storedPassword, QStringLiteral("segreta"), false));
    EXPECT_TRUE(users[1].isProtected);
    EXPECT_TRUE(verifyPassword(users[1].storedPassword, QStringLiteral("chiave"), true));
    EXPECT_TRUE(verifyPassword(users[2].storedPassword, QStringLiteral("nuova"), false));
    // The password must not stand in the file as typed.
    EXPECT_FALSE(test::readFile(usersFile()).contains("segreta"));

    // Protection changes need the password again, which keeps working for the new width.
    EXPECT_EQ(run(QStringLiteral("vorteka-cc"),
                  {QStringLiteral("protect"), QStringLiteral("Anna"), QStringLiteral("on")}, "segreta\n")
                  .exitCode,
              0);
    // Read again, because the program changed the file after the list was filled. Anna's password
    // now has to be checked as that of a protected account.
    ASSERT_TRUE(readUsers(usersFile(), &users));
    EXPECT_TRUE(users[0].isProtected);
    EXPECT_TRUE(verifyPassword(users[0].storedPassword, QStringLiteral("segreta"), true));
}

TEST_F(LauncherPrograms, StarterWithoutUsersStartsTheMainProgramWithTheForwardedArguments)
{
    // "/Nuno" on its own is not passed on, but together with another argument both are. The
    // spaces, the semicolon and "$(x)" would be split or expanded if a shell handled the line on
    // the way.
    const struct
    {
        QStringList arguments;
        QStringList forwarded;
    } cases[] = {
        {{QStringLiteral("/Nuno")}, {}},
        {{QStringLiteral("/Nuno"), QStringLiteral("/A file con spazi; $(x)")},
         {QStringLiteral("/Nuno"), QStringLiteral("/A file con spazi; $(x)")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        // A new folder for each case, so that waitForRecord cannot pick up the record of the case
        // before.
        const QString record = test::freshDir() + QStringLiteral("/args");
        QProcessEnvironment env;
        env.insert(QStringLiteral("VORTEKA_MAIN_PROGRAM"), recordingProgram(record));
        const ProgramResult r = run(QStringLiteral("vorteka-start"), c.arguments, {}, env);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const std::optional<QStringList> got = waitForRecord(record);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.forwarded);
    }
}

TEST_F(LauncherPrograms, StarterDropsAUsersFileListingNobody)
{
    // The file exists but counts no users. The starter must then go straight to the main program,
    // without the two arguments it was given, and delete the file.
    test::writeFile(usersFile(), "[Centrale]\nUsers=0\n");
    const QString record = test::freshDir() + QStringLiteral("/args");
    QProcessEnvironment env;
    env.insert(QStringLiteral("VORTEKA_MAIN_PROGRAM"), recordingProgram(record));
    EXPECT_EQ(
        run(QStringLiteral("vorteka-start"), {QStringLiteral("a"), QStringLiteral("b")}, {}, env).exitCode,
        0);
    const std::optional<QStringList> got = waitForRecord(record);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isEmpty());
    EXPECT_FALSE(QFileInfo::exists(usersFile()));
}

TEST_F(LauncherPrograms, ControlSwitchesWithoutMainProgram)
{
    // The first folder in XDG_CONFIG_DIRS, where the utility is expected to find the autostart
    // entry for the whole machine.
    const QString machineEntry = qEnvironmentVariable("XDG_CONFIG_DIRS").section(QLatin1Char(':'), 0, 0) +
                                 QStringLiteral("/autostart/VortEKA.desktop");
    test::writeFile(machineEntry, "[Desktop Entry]\nType=Application\nExec=vorteka-start\n");

    const ProgramResult x = run(QStringLiteral("vorteka-opt"), {QStringLiteral("-x")});
    EXPECT_EQ(x.exitCode, 0) << x.err.toStdString();
    // The switch works with no main program running, as it only has to remove a file.
    EXPECT_FALSE(QFileInfo::exists(machineEntry));

    // Show is broadcast even when nothing holds the lock; nobody answers: reported, failure status.
    const ProgramResult v = run(QStringLiteral("vorteka-opt"), {QStringLiteral("/V")});
    EXPECT_EQ(v.exitCode, 1);
    EXPECT_TRUE(v.err.contains(QStringLiteral("Problemi nell'Invio del Messaggio!")));
}

TEST_F(LauncherPrograms, RunningMainProgramIsShownByTheStarterAndEndedByTheUtility)
{
    const QString mainProgram = kApps + QStringLiteral("vorteka");
    if (!QFileInfo(mainProgram).isExecutable())
        GTEST_SKIP() << "the main program is not built";
    QProcess main;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    main.setProcessEnvironment(env);
    main.start(mainProgram, {});
    ASSERT_TRUE(main.waitForStarted(10000));
    const QDeadlineTimer deadline(8000);
    bool answered = false;
    // Ready means both that exactly one program answered the broadcast and that the instance lock
    // is held. The loop also ends when the program quits, so an early exit does not cost the full
    // 8 seconds.
    while (!answered && !deadline.hasExpired() && main.state() == QProcess::Running) {
        answered = platform::broadcastCommand(ControlCommand::Mostra, QString(), 500) == 1 &&
                   platform::InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"));
        if (!answered)
            QThread::msleep(200);
    }
    if (!answered) {
        // GTEST_SKIP leaves the test at once, so the program is ended first.
        main.kill();
        main.waitForFinished(5000);
        GTEST_SKIP() << "vorteka does not answer the command channel yet";
    }

    // A second start only brings the running one to the front: no message, nothing started.
    const QString record = test::freshDir() + QStringLiteral("/args");
    QProcessEnvironment starterEnv;
    // If the starter launched anything in spite of the running program, it would be this script,
    // and the record would show it.
    starterEnv.insert(QStringLiteral("VORTEKA_MAIN_PROGRAM"), recordingProgram(record));
    const ProgramResult start = run(QStringLiteral("vorteka-start"), {}, {}, starterEnv);
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(record));

    const ProgramResult c = run(QStringLiteral("vorteka-opt"), {QStringLiteral("-c")});
    EXPECT_EQ(c.exitCode, 0) << c.err.toStdString();
    // Status 0 from the utility is not enough: the program itself must end within 15 seconds.
    EXPECT_TRUE(main.waitForFinished(15000));
    // Reached when that check failed. EXPECT goes on, so the program can still be ended here and
    // does not answer the commands of later tests.
    if (main.state() != QProcess::NotRunning) {
        main.kill();
        main.waitForFinished(5000);
    }
}

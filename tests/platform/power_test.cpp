// Only fakes: nothing here may ever power the machine off.
#include "platform/power.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vorteka::platform;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// The script always lands in dir under the name poweroff, so a test that needs two different
// scripts at once needs two directories.
QString script(const QString &dir, const QByteArray &body)
{
    const QString path = writeFile(dir + QStringLiteral("/poweroff"), "#!/bin/sh\n" + body + "\n");
    // Without the owner's execute bit the system would refuse to start the script, and the test
    // would see a start failure instead of the script's own behaviour.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(LinuxPowerService, FallbackCommandRunsWithoutAShell)
{
    const QString dir = freshDir(QStringLiteral("power"));
    const QString log = dir + QStringLiteral("/log");
    // The shell's printf repeats its format for each argument, so --now and "a b;c" are logged as
    // --now|a b;c|. A shell between the service and the script would have broken the second one at
    // the blank and the semicolon.
    const QString command = script(dir, "printf '%s|' \"$@\" > '" + QFile::encodeName(log) + "'");
    LinuxPowerService::Options options;
    // With logind left on, the request could go to the machine's real login manager instead of the
    // script.
    options.useLogind = false;
    options.fallbackCommand = {command, QStringLiteral("--now"), QStringLiteral("a b;c")};
    LinuxPowerService power(options);
    QString reason;
    EXPECT_TRUE(power.powerOff(&reason)) << reason.toStdString();
    EXPECT_EQ(readFile(log), QByteArray("--now|a b;c|"));
}

TEST(LinuxPowerService, RefusalsComeBackWithAReason)
{
    const QString dir = freshDir(QStringLiteral("power"));
    const struct
    {
        const char *what;
        QStringList command;
        const char *reasonPart;
    } cases[] = {
        {"command fails", {script(dir, "echo 'not allowed' >&2; exit 1")}, "exit code 1 (not allowed)"},
        {"command missing", {dir + QStringLiteral("/missing")}, "No such file"},
        {"nothing configured", {}, "no way to power off"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LinuxPowerService::Options options;
        options.useLogind = false;
        options.fallbackCommand = c.command;
        LinuxPowerService power(options);
        QString reason;
        EXPECT_FALSE(power.powerOff(&reason));
        EXPECT_TRUE(reason.contains(QLatin1String(c.reasonPart))) << reason.toStdString();
    }
}

TEST(LinuxPowerService, HungFallbackIsGivenUp)
{
    const QString dir = freshDir(QStringLiteral("power"));
    LinuxPowerService::Options options;
    options.useLogind = false;
    // With exec the shell becomes the sleep, so ending the started process ends the sleep too and
    // no orphan lingers for 30 seconds.
    options.fallbackCommand = {script(dir, "exec sleep 30")};
    options.fallbackTimeoutMs = 300;
    QString reason;
    EXPECT_FALSE(LinuxPowerService(options).powerOff(&reason));
    EXPECT_TRUE(reason.contains(QLatin1String("no answer in time"))) << reason.toStdString();
}

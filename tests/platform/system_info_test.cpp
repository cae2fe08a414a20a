/*
 * Checks the facts read from the machine: station address, documents folder, user and computer
 * names, system error texts and the clock. Choices that depend on the machine are tested through
 * functions fed with made-up input, and the real lookups are compared with what Qt or the C
 * library reports.
 */
#include "platform/system_clock.h"
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

using namespace vorteka::platform;

TEST(SystemInfo, StationAddressIsTheFirstUsableIPv4)
{
    const QHostAddress lo(QStringLiteral("127.0.0.1"));
    const QHostAddress v6(QStringLiteral("fe80::1"));
    const QHostAddress a(QStringLiteral("192.168.1.20"));
    const QHostAddress b(QStringLiteral("10.0.0.5"));
    const struct
    {
        const char *what;
        QList<InterfaceFacts> interfaces;
        QString expected;
    } cases[] = {
        {"no interfaces", {}, QString()},
        {"loopback only", {{true, true, true, {lo}}}, QString()},
        {"first running one wins",
         {{true, true, true, {lo}}, {true, true, false, {v6, a}}, {true, true, false, {b}}},
         a.toString()},
        {"down interfaces are skipped", {{false, false, false, {a}}, {true, true, false, {b}}}, b.toString()},
        {"up but not running is skipped",
         {{true, false, false, {a}}, {true, true, false, {b}}},
         b.toString()},
        {"IPv6 only", {{true, true, false, {v6}}}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pickStationAddress(c.interfaces), c.expected);
    }
}

TEST(SystemInfo, DocumentsFolder)
{
    QString error;
    // The result gains a closing slash, so callers can append a file name directly.
    EXPECT_EQ(documentsFolderFrom(QStringLiteral("/home/u/Documenti"), &error),
              QStringLiteral("/home/u/Documenti/"));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(documentsFolderFrom(QString(), &error), QString());
    EXPECT_EQ(error, QString::fromUtf8(kDocumentiNonTrovati));

    // The real lookup follows the sandbox's HOME.
    LinuxSystemInfo info;
    EXPECT_EQ(info.CartellaDocumenti(), QDir::homePath() + QStringLiteral("/Documents/"));
    EXPECT_TRUE(info.tempFolder().endsWith(QLatin1Char('/')));
}

TEST(SystemInfo, UserAndErrorTexts)
{
    const passwd *pw = ::getpwuid(::getuid());
    // A user id without a passwd entry, as in some containers, gives null; the comparison is then
    // left out.
    if (pw) {
        EXPECT_EQ(LinuxSystemInfo().userName(), QString::fromLocal8Bit(pw->pw_name));
    }
    EXPECT_FALSE(LinuxSystemInfo().computerName().isEmpty());

    EXPECT_EQ(systemErrorText(ENOENT), QStringLiteral("No such file or directory"));
    // errno is set right before the call, since other library calls may overwrite it.
    errno = EACCES;
    EXPECT_EQ(lastSystemErrorText(), QStringLiteral("Permission denied"));
    errno = 0;
    EXPECT_EQ(lastSystemErrorText(), QString()) << "no error: nothing to show";
}

TEST(SystemClock, TellsTheLocalWallClockAsANaiveMoment)
{
    const QDateTime before = QDateTime::currentDateTime();
    const vorteka::Moment now = SystemClock().now();
    const QDateTime after = QDateTime::currentDateTime();
    // The moment carries local clock digits labelled as UTC: 14:30 local time is held as 14:30
    // UTC, without conversion.
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_GE(now, vorteka::wallClockOf(before));
    EXPECT_LE(now, vorteka::wallClockOf(after));
}

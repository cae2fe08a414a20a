#include "platform/screensaver.h"

#include "TestEnv.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

using vorteka::platform::DBusScreenSaverService;
using vorteka::test::HelperProcess;

namespace {

// A private session bus for one test, stopped at the end.
class PrivateBus
{
public:
    PrivateBus()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        const QString socket = vorteka::test::freshDir(QStringLiteral("bus")) + QStringLiteral("/bus");
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address"), QStringLiteral("--address=unix:path=") + socket});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace

TEST(DBusScreenSaverService, StopsARunningScreenSaver)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    HelperProcess service({QStringLiteral("screensaver"), bus.address(), QStringLiteral("1")});
    ASSERT_TRUE(service.ready());

    DBusScreenSaverService screenSaver(bus.address());
    EXPECT_TRUE(screenSaver.ScreenSaverAttivo());
    screenSaver.FermaScreenSaver();
    EXPECT_FALSE(screenSaver.ScreenSaverAttivo());
}

TEST(DBusScreenSaverService, NoServiceMeansNothingHappens)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    for (const QString &address : {bus.address(), QStringLiteral("unix:path=/nonexistent/bus")}) {
        SCOPED_TRACE(address.toStdString());
        DBusScreenSaverService screenSaver(address);
        screenSaver.FermaScreenSaver();
        EXPECT_FALSE(screenSaver.ScreenSaverAttivo());
    }
}

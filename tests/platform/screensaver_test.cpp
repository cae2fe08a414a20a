/*
 * Drives the screen saver client over a private D-Bus session, with the helper process playing the
 * service. The bus must be up before the helper registers on it, and the helper must report ready
 * before the client calls it; without dbus-daemon the tests are skipped.
 */
#include "platform/screensaver.h"

#include "TestEnv.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

using vorteka::platform::DBusScreenSaverService;
using vorteka::test::HelperProcess;
using vorteka::test::PrivateBus;

TEST(DBusScreenSaverService, StopsARunningScreenSaver)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The final "1" makes the fake service start out active.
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
    // The first address is a live bus on which nobody owns the service; the second cannot be
    // connected to at all.
    for (const QString &address : {bus.address(), QStringLiteral("unix:path=/nonexistent/bus")}) {
        SCOPED_TRACE(address.toStdString());
        DBusScreenSaverService screenSaver(address);
        screenSaver.FermaScreenSaver();
        EXPECT_FALSE(screenSaver.ScreenSaverAttivo());
    }
}

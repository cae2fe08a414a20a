// Notifications through a fake org.freedesktop.Notifications service on a private bus: what is
// sent, the action that comes back, the withdrawal, and a desktop without a service.
#include "platform/desktop_notifications.h"

#include "TestEnv.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <optional>

using vorteka::DesktopNotice;
using vorteka::platform::DBusDesktopNotifications;
using vorteka::test::HelperProcess;
using vorteka::test::PrivateBus;
using vorteka::test::waitUntil;

namespace {

DesktopNotice notice(const QString &body)
{
    return DesktopNotice{QStringLiteral("Singolo - 24/12/2026 18:00"), body,
                         QStringLiteral("Mostra il Memo")};
}

bool saw(HelperProcess &service, const QByteArray &line)
{
    return waitUntil([&] { return service.output().contains(line); });
}

} // namespace

// The notice reaches the service whole; its action, and only its own, reaches the caller.
TEST(DBusDesktopNotifications, SendsTheNoticeAndPassesItsActionBack)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    HelperProcess service({QStringLiteral("notifications"), bus.address(), QStringLiteral("body,actions")});
    ASSERT_TRUE(service.ready());

    DBusDesktopNotifications notifications(bus.address());
    int first = 0;
    int second = 0;
    // Sent once the service has told that it reads no markup: the text goes as it is.
    notifications.notify(notice(QStringLiteral("Dentista <ore 18> & poi cena")), [&] { ++first; });
    notifications.notify(notice(QStringLiteral("Palestra")), [&] { ++second; });
    ASSERT_TRUE(saw(service, "notify 1 Vorteka|Singolo - 24/12/2026 18:00|Dentista <ore 18> & poi "
                             "cena|default,Mostra il Memo\n"));
    ASSERT_TRUE(saw(service, "notify 2 "));

    service.send("invoke 2 default");
    EXPECT_TRUE(waitUntil([&] { return second == 1; }));
    // Another key, or a notice of someone else, does nothing.
    service.send("invoke 1 other");
    service.send("invoke 99 default");
    service.send("invoke 1 default");
    EXPECT_TRUE(waitUntil([&] { return first > 0; }));
    waitUntil([] { return false; }, 300); // anything else sent would have come by now
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// A withdrawn notice is closed on the service, also when it is withdrawn before the service has
// answered; its action no longer reaches anybody.
TEST(DBusDesktopNotifications, WithdrawClosesTheNotice)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    HelperProcess service(
        {QStringLiteral("notifications"), bus.address(), QStringLiteral("body,body-markup")});
    ASSERT_TRUE(service.ready());

    DBusDesktopNotifications notifications(bus.address());
    int activated = 0;
    const quint64 answered = notifications.notify(notice(QStringLiteral("a < b")), [&] { ++activated; });
    // The service reads markup: the text is escaped so that it shows as written.
    ASSERT_TRUE(saw(service, "notify 1 Vorteka|Singolo - 24/12/2026 18:00|a &lt; b|"));
    QCoreApplication::processEvents();
    notifications.withdraw(answered);
    EXPECT_TRUE(saw(service, "close 1\n"));
    service.send("invoke 1 default");

    const quint64 early = notifications.notify(notice(QStringLiteral("subito")), [&] { ++activated; });
    notifications.withdraw(early);
    EXPECT_TRUE(saw(service, "close 2\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(activated, 0);
}

// The probe tells whether a service answers; without one, notices go nowhere and nothing breaks.
TEST(DBusDesktopNotifications, ProbeTellsWhetherAServiceAnswers)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    DBusDesktopNotifications notifications(bus.address());
    std::optional<bool> available;
    notifications.probe([&](bool answer) { available = answer; });
    ASSERT_TRUE(waitUntil([&] { return available.has_value(); }));
    EXPECT_FALSE(*available);
    const quint64 handle = notifications.notify(notice(QStringLiteral("x")), [] {});
    EXPECT_NE(handle, 0u);
    notifications.withdraw(handle);

    HelperProcess service({QStringLiteral("notifications"), bus.address(), QStringLiteral("body")});
    ASSERT_TRUE(service.ready());
    available.reset();
    notifications.probe([&](bool answer) { available = answer; });
    ASSERT_TRUE(waitUntil([&] { return available.has_value(); }));
    EXPECT_TRUE(*available);
}

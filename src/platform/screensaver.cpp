/*
 * Drives the desktop's screen saver through blocking D-Bus calls. The two public calls share one
 * path: serviceBus() finds the connection by the stored name and checks that the service is
 * registered, and only then does callScreenSaver() send the request. When there is no bus or no
 * service, both return quietly. An object made with an address has its own named connection,
 * opened in the constructor and closed in the destructor; without one it uses the session bus.
 */
#include "platform/screensaver.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <optional>

namespace vorteka::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int kCallTimeoutMs = 2000; // a busy desktop must not stall the alert that asks

QDBusMessage callScreenSaver(const QDBusConnection &bus, const QString &method, const QVariantList &args = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    call.setArguments(args);
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

} // namespace

DBusScreenSaverService::DBusScreenSaverService(const QString &busAddress)
{
    if (busAddress.isEmpty())
        return;
    // Qt finds connections by name across the whole process, so each object takes a fresh number;
    // with a shared name, destroying one object would disconnect the other.
    static QAtomicInt counter;
    m_connectionName = QStringLiteral("vorteka-screensaver-%1").arg(counter.fetchAndAddRelaxed(1));
    QDBusConnection::connectToBus(busAddress, m_connectionName);
}

DBusScreenSaverService::~DBusScreenSaverService()
{
    // An empty name means the session bus, which other code in the process may be using, so it is
    // left connected.
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
}

namespace {

// The bus, when the service is on it; nothing is started on demand for us.
std::optional<QDBusConnection> serviceBus(const QString &connectionName)
{
    QDBusConnection bus =
        connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName);
    if (!bus.isConnected() || !bus.interface())
        return std::nullopt;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
    // A failed query counts as "not registered".
    if (!registered.isValid() || !registered.value())
        return std::nullopt;
    return bus;
}

} // namespace

void DBusScreenSaverService::FermaScreenSaver()
{
    const std::optional<QDBusConnection> bus = serviceBus(m_connectionName);
    if (!bus)
        return;
    const QDBusMessage reply = callScreenSaver(*bus, QStringLiteral("SimulateUserActivity"));
    // A timeout also arrives as an error message, so the fallback can bring the wait for these two
    // calls to 2 x 2000 ms.
    if (reply.type() == QDBusMessage::ErrorMessage)
        callScreenSaver(*bus, QStringLiteral("SetActive"), {false});
}

bool DBusScreenSaverService::ScreenSaverAttivo()
{
    const std::optional<QDBusConnection> bus = serviceBus(m_connectionName);
    if (!bus)
        return false;
    const QDBusMessage reply = callScreenSaver(*bus, QStringLiteral("GetActive"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().first().toBool();
}

} // namespace vorteka::platform

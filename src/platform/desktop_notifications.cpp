/*
 * Raises, tracks and withdraws desktop notices over D-Bus without waiting for a method's reply. A
 * notice gets a local handle at once and is filed under it in m_notices; the service's own id
 * arrives later and is linked back through m_byServerId, which the two signal slots use to find
 * the notice. Until the service's capabilities are known, notify() goes through probe() before
 * send(). A withdrawal that comes before the id is only marked, and the pending reply finishes it.
 */
#include "platform/desktop_notifications.h"

#include "util/product.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace vorteka::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kAction = QStringLiteral("default"); // the key most services bind to a click on the notice

QDBusConnection busOf(const QString &connectionName)
{
    // An empty name means the shared session bus; otherwise this looks up the connection that the
    // constructor registered under that name.
    return connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName);
}

QDBusMessage callOf(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

DBusDesktopNotifications::DBusDesktopNotifications(const QString &busAddress, QObject *parent)
    : QObject(parent)
{
    if (!busAddress.isEmpty()) {
        static QAtomicInt counter;
        // The counter gives each object its own connection name, so the destructor of one cannot
        // cut the bus of another.
        m_connectionName = QStringLiteral("vorteka-notifications-%1").arg(counter.fetchAndAddRelaxed(1));
        QDBusConnection::connectToBus(busAddress, m_connectionName);
    }
    QDBusConnection bus = busOf(m_connectionName);
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

DBusDesktopNotifications::~DBusDesktopNotifications()
{
    // The session bus is shared with the rest of the process, so only a private connection is
    // closed.
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
}

quint64 DBusDesktopNotifications::notify(const DesktopNotice &notice, std::function<void()> activated)
{
    // Handles start at 1, which leaves 0 free to mean "no notice" when a lookup in m_byServerId
    // finds nothing.
    const quint64 handle = m_nextHandle++;
    // Filed before anything is sent, so withdraw() works as soon as the caller has the handle.
    m_notices.insert(handle, Notice{0, false, std::move(activated)});
    if (m_capabilitiesKnown) {
        send(handle, notice);
    } else {
        // Whether the text is read as markup is known only from the service: asked first, once.
        probe([this, handle, notice](bool) {
            const auto it = m_notices.constFind(handle);
            if (it == m_notices.constEnd())
                return;
            if (it->withdrawn)
                m_notices.remove(handle);
            else
                send(handle, notice);
        });
    }
    return handle;
}

void DBusDesktopNotifications::send(quint64 handle, const DesktopNotice &notice)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("vorteka"));
    // The body is plain text: a service that reads markup must not take "<" or "&" in a Memo as
    // markup.
    const QString body = m_bodyMarkup ? notice.body.toHtmlEscaped() : notice.body;
    // Id 0 replaces no earlier notice, and -1 leaves the display time to the service. Actions go
    // as pairs of key and label, here a single pair.
    const QDBusMessage call =
        callOf(QStringLiteral("Notify"), {product::name(), uint(0), QStringLiteral("vorteka"), notice.summary,
                                          body, QStringList{kAction, notice.actionLabel}, hints, int(-1)});
    auto *watcher = new QDBusPendingCallWatcher(busOf(m_connectionName).asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, handle](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        auto it = m_notices.find(handle);
        if (it == m_notices.end())
            return;
        // A reply of the wrong type counts as an error too. The notice is then forgotten along
        // with its callback.
        if (reply.isError()) {
            m_notices.erase(it);
            return;
        }
        it->serverId = reply.value();
        if (it->withdrawn) {
            // Its window closed before the service answered.
            closeOnServer(it->serverId);
            m_notices.erase(it);
            return;
        }
        m_byServerId.insert(it->serverId, handle);
    });
}

void DBusDesktopNotifications::withdraw(quint64 handle)
{
    auto it = m_notices.find(handle);
    if (it == m_notices.end())
        return;
    // Without an id there is nothing to close yet. The entry must stay, since the probe answer or
    // the Notify reply reads the mark.
    if (it->serverId == 0) {
        it->withdrawn = true;
        return;
    }
    closeOnServer(it->serverId);
    // With the mapping gone, a later NotificationClosed signal for this id finds handle 0 and does
    // nothing.
    m_byServerId.remove(it->serverId);
    m_notices.erase(it);
}

void DBusDesktopNotifications::closeOnServer(uint serverId)
{
    busOf(m_connectionName).asyncCall(callOf(QStringLiteral("CloseNotification"), {serverId}));
}

void DBusDesktopNotifications::probe(std::function<void(bool available)> answer)
{
    // A service that the bus starts on demand answers too: asking its capabilities starts it.
    auto *watcher = new QDBusPendingCallWatcher(
        busOf(m_connectionName).asyncCall(callOf(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answer = std::move(answer)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<QStringList> reply = *w;
                // After an error the capabilities stay unknown, so the next notify() asks again;
                // the notice that waited is still sent, with its body unescaped.
                if (!reply.isError()) {
                    m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
                    m_capabilitiesKnown = true;
                }
                answer(!reply.isError());
            });
}

void DBusDesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != kAction)
        return;
    // An id this object has no record of, such as another program's notice, maps to 0 and finds no
    // entry.
    const auto it = m_notices.constFind(m_byServerId.value(id));
    if (it == m_notices.constEnd() || !it->activated)
        return;
    // A copy: what it does may withdraw this very notice.
    const std::function<void()> activated = it->activated;
    activated();
}

void DBusDesktopNotifications::onNotificationClosed(uint id, uint)
{
    const quint64 handle = m_byServerId.take(id);
    if (handle != 0)
        m_notices.remove(handle);
}

} // namespace vorteka::platform

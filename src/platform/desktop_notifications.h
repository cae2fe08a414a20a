#pragma once

#include "controller/services.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace vorteka::platform {

// Notifications through the desktop's org.freedesktop.Notifications service on the session bus
// (or on the bus at `busAddress`, when given). Every call is asynchronous: a slow or missing
// service never holds up the alert that raises a notice.
class DBusDesktopNotifications
    : public QObject
    , public vorteka::DesktopNotificationService
{
    Q_OBJECT
public:
    explicit DBusDesktopNotifications(const QString &busAddress = QString(), QObject *parent = nullptr);
    ~DBusDesktopNotifications() override;

    quint64 notify(const DesktopNotice &notice, std::function<void()> activated) override;
    void withdraw(quint64 handle) override;
    void probe(std::function<void(bool available)> answer) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Notice
    {
        uint serverId = 0; // 0 until the service has answered
        bool withdrawn = false;
        std::function<void()> activated;
    };
    void send(quint64 handle, const DesktopNotice &notice);
    void closeOnServer(uint serverId);

    QString m_connectionName;
    quint64 m_nextHandle = 1;
    QHash<quint64, Notice> m_notices;
    QHash<uint, quint64> m_byServerId;
    bool m_capabilitiesKnown = false;
    bool m_bodyMarkup = false;
};

} // namespace vorteka::platform

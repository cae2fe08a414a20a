// Second process for the platform tests. Modes (each prints "ready" on stdout once it is set up,
// then runs until it is killed):
//   serve <folder> <answer>        command receiver; prints "command <hex>" for each request
//   lock <folder> <instance name>  holds the instance lock
//   screensaver <bus address> <0|1> org.freedesktop.ScreenSaver with that initial state
//   notifications <bus address> <capabilities> org.freedesktop.Notifications with those
//                                  capabilities (comma-separated); prints "notify <id> <app>|
//                                  <summary>|<body>|<actions>" and "close <id>" for each call;
//                                  a line "invoke <id> <key>" on stdin emits ActionInvoked
#include "platform/command_channel.h"
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QSocketNotifier>
#include <QVariantMap>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class FakeScreenSaverService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit FakeScreenSaverService(bool active)
        : m_active(active)
    {}

public Q_SLOTS:
    bool GetActive() { return m_active; }
    bool SetActive(bool active)
    {
        m_active = active;
        return true;
    }
    void SimulateUserActivity() { m_active = false; }

private:
    bool m_active;
};

// A notification service that records what it is asked and emits the user's actions on demand.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationService(QStringList capabilities)
        : m_capabilities(std::move(capabilities))
    {}

public Q_SLOTS:
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        const uint id = ++m_last;
        say("notify " + QByteArray::number(id) + ' ' +
            QStringList{app, summary, body, actions.join(QLatin1Char(','))}.join(QLatin1Char('|')).toUtf8());
        return id;
    }
    void CloseNotification(uint id)
    {
        say("close " + QByteArray::number(id));
        emit NotificationClosed(id, 3);
    }
    void GetServerInformation(QString &name, QString &vendor, QString &version, QString &protocol)
    {
        name = QStringLiteral("fake");
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        protocol = QStringLiteral("1.2");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList m_capabilities;
    uint m_last = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3)
        return 2;
    const QString &mode = args.at(0);

    if (mode == QLatin1String("serve")) {
        const int answer = args.at(2).toInt();
        auto *server = new vorteka::platform::CommandServer(
            [answer](quint32 command) {
                say("command " + QByteArray::number(command, 16));
                return answer;
            },
            &app);
        if (!server->listen(args.at(1)))
            return 3;
        say("ready");
        return app.exec();
    }
    if (mode == QLatin1String("serve-once")) {
        // Answers one command and leaves at once, without going back to the event loop.
        const int answer = args.at(2).toInt();
        bool served = false;
        auto *server = new vorteka::platform::CommandServer([answer, &served](quint32) {
            served = true;
            return answer;
        });
        if (!server->listen(args.at(1)))
            return 3;
        say("ready");
        while (!served)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        delete server;
        return 0;
    }
    if (mode == QLatin1String("lock")) {
        vorteka::platform::InstanceLock lock(args.at(2), args.at(1));
        if (!lock.tryAcquire())
            return 3;
        say("ready");
        return app.exec();
    }
    if (mode == QLatin1String("screensaver")) {
        QDBusConnection bus = QDBusConnection::connectToBus(args.at(1), QStringLiteral("helper"));
        FakeScreenSaverService service(args.at(2) == QLatin1String("1"));
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                QDBusConnection::ExportAllSlots) ||
            !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")))
            return 3;
        say("ready");
        return app.exec();
    }
    if (mode == QLatin1String("notifications")) {
        QDBusConnection bus = QDBusConnection::connectToBus(args.at(1), QStringLiteral("helper"));
        FakeNotificationService service(args.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts));
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
            !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
            return 3;
        QSocketNotifier input(0, QSocketNotifier::Read);
        QByteArray pending;
        QObject::connect(&input, &QSocketNotifier::activated, &service, [&service, &input, &pending] {
            char chunk[256];
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n <= 0) {
                input.setEnabled(false);
                return;
            }
            pending.append(chunk, static_cast<qsizetype>(n));
            // Several lines may come in one read.
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QList<QByteArray> words = pending.left(end).trimmed().split(' ');
                pending.remove(0, end + 1);
                if (words.size() == 3 && words.at(0) == "invoke")
                    emit service.ActionInvoked(words.at(1).toUInt(), QString::fromUtf8(words.at(2)));
            }
        });
        say("ready");
        return app.exec();
    }
    return 2;
}

#include "platform_helper.moc"

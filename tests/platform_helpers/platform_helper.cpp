// Second process for the platform tests. Modes (each prints "ready" on stdout once it is set up,
// then runs until it is killed):
//   serve <folder> <answer>        command receiver; prints "command <hex>" for each request
//   lock <folder> <instance name>  holds the instance lock
//   screensaver <bus address> <0|1> org.freedesktop.ScreenSaver with that initial state
#include "platform/command_channel.h"
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>

#include <cstdio>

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
    return 2;
}

#include "platform_helper.moc"

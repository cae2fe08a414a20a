/*
 * Powers the machine off by trying up to two ways in turn and collecting why each one failed.
 * powerOff() calls askLogind() first, if enabled, and runFallback() only when that has not
 * succeeded; both block the calling thread and write a reason only on failure.
 */
#include "platform/power.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

namespace vorteka::platform {

LinuxPowerService::LinuxPowerService()
    : LinuxPowerService(Options{})
{}

LinuxPowerService::LinuxPowerService(Options options)
    : m_options(std::move(options))
{}

bool LinuxPowerService::askLogind(QString *reason) const
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        *reason = QStringLiteral("no system bus");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false; // not interactive: no password question from here
    // Waits up to 25 seconds; a timeout or an absent service also comes back as an error message.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 25000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        *reason = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        return false;
    }
    return true;
}

bool LinuxPowerService::runFallback(QString *reason) const
{
    QProcess process;
    // first() needs a non-empty list, which powerOff() checks before the call.
    process.setProgram(m_options.fallbackCommand.first());
    process.setArguments(m_options.fallbackCommand.mid(1));
    // A command that asks for input reads end of file instead of waiting for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted()) {
        *reason = process.errorString();
        return false;
    }
    if (!process.waitForFinished(m_options.fallbackTimeoutMs)) {
        process.kill();
        // Gives the killed process up to a second to end before the QProcess goes out of scope.
        process.waitForFinished(1000);
        *reason = QStringLiteral("%1: no answer in time").arg(m_options.fallbackCommand.first());
        return false;
    }
    // A command ended by a signal fails whatever its exit code says.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        *reason =
            QStringLiteral("%1: exit code %2").arg(m_options.fallbackCommand.first()).arg(process.exitCode());
        if (!output.isEmpty())
            *reason += QStringLiteral(" (") + output + QLatin1Char(')');
        return false;
    }
    return true;
}

bool LinuxPowerService::powerOff(QString *reason)
{
    QString why;
    bool done = false;
    if (m_options.useLogind)
        done = askLogind(&why);
    if (!done && !m_options.fallbackCommand.isEmpty()) {
        QString fallbackWhy;
        done = runFallback(&fallbackWhy);
        // Both reasons are kept, as in "no system bus; systemctl: exit code 1".
        if (!done)
            why = why.isEmpty() ? fallbackWhy : why + QStringLiteral("; ") + fallbackWhy;
    }
    if (!done && why.isEmpty())
        why = QStringLiteral("no way to power off is available");
    if (!done && reason)
        *reason = why;
    return done;
}

} // namespace vorteka::platform

/*
 * Holds a logind sleep inhibitor as an open file descriptor: the lock lasts until the last copy of
 * that descriptor is closed. take() asks for it over the system bus and release() closes it;
 * either may be called repeatedly.
 */
#include "platform/sleep_delay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace vorteka::platform {

bool SleepDelay::take()
{
    // A second request would overwrite m_fd and leak the first descriptor, leaving a lock that
    // release() could no longer end.
    if (held())
        return true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Vorteka") << QStringLiteral("Salvataggio dei Memo")
         << QStringLiteral("delay");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const auto descriptor = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    if (!descriptor.isValid())
        return false;
    // The message's descriptor closes with it: keep a copy of our own.
    m_fd = ::fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 0);
    // A failed duplication leaves -1 in m_fd, which reads as not held.
    return held();
}

void SleepDelay::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace vorteka::platform

/*
 * Turns SIGTERM and SIGHUP into the received() signal. The handler writes the signal number as one
 * byte into a socket pair, the notifier wakes the event loop, and drain() reads the bytes and
 * emits outside the handler, where ordinary code may run.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace vorteka::platform {

namespace {

// The handler may only write to a descriptor: the socket pair hands the signal to the event loop.
int g_fds[2] = {-1, -1};
constexpr std::array<int, 2> kSignals = {SIGTERM, SIGHUP};
struct sigaction g_previous[kSignals.size()];

void onSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    // The handler can interrupt code that is about to read errno, so write() must not change it.
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // An open pair means another instance is active; this one then stays without a notifier and
    // its destructor touches nothing.
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Handlers go back before the pair closes, so a late signal cannot write to a closed or reused
    // descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void TerminationSignals::drain()
{
    unsigned char byte = 0;
    // The socket is non-blocking: read() returns -1 once it is empty, which ends the loop.
    while (::read(g_fds[1], &byte, 1) == 1)
        emit received(byte);
}

} // namespace vorteka::platform

/*
 * Counts down the seconds before a power-off and settles on one answer. Each timer timeout runs
 * tick() and then the window's callback, so the callback already sees the final state on the last
 * tick. Running out, the buttons and closing the window all end in finish(), and the first of them
 * wins because later calls return at once.
 */
#include "controller/shutdown_countdown.h"

#include <QCoreApplication>
#include <algorithm>

namespace vorteka {

namespace {

// The length comes from the settings file without a control: keep it to a day.
int boundedTimeout(int seconds)
{
    return std::clamp(seconds, 0, 24 * 3600);
}

} // namespace

// One more than the timeout, so the full value stays visible for the first second: with 10, the
// first tick still shows 10 and the eleventh reaches 0 and ends the count.
ShutdownCountdown::ShutdownCountdown(int timeoutSeconds, bool protectedMode, TimerFactory &timers)
    : m_timeout(boundedTimeout(timeoutSeconds))
    , m_counter(m_timeout + 1)
    , m_shown(m_timeout)
    , m_cancelEnabled(!protectedMode)
    , m_timer(timers.make())
{
    m_timer->onTimeout([this] {
        tick();
        if (m_changed)
            m_changed();
    });
}

void ShutdownCountdown::start(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (!m_finished)
        m_timer->start(1000);
}

QString ShutdownCountdown::message()
{
    return QCoreApplication::translate(
        "ShutdownCountdown",
        "Vorteka stà per chiudere Windows e spegnere il computer! E' possibile interrompere "
        "questa operazione cliccando su 'Annulla' prima dello scadere del tempo utile.");
}

void ShutdownCountdown::tick()
{
    if (m_finished)
        return;
    --m_counter;
    if (m_progress < m_timeout)
        ++m_progress;
    m_shown = m_counter;
    if (m_counter <= 0) {
        m_shutDown = true;
        finish();
    }
}

void ShutdownCountdown::finish()
{
    m_finished = true;
    m_timer->stop();
}

void ShutdownCountdown::annulla()
{
    if (m_finished || !m_cancelEnabled)
        return;
    m_shutDown = false;
    finish();
}

void ShutdownCountdown::spegniAdesso()
{
    if (m_finished)
        return;
    m_shutDown = true;
    finish();
}

void ShutdownCountdown::closedOtherwise()
{
    if (m_finished)
        return;
    m_shutDown = false;
    finish();
}

} // namespace vorteka

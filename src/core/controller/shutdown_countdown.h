#pragma once

#include "util/timer.h"

#include <QString>

#include <functional>
#include <memory>

namespace vorteka {

// The countdown before a power-off (the window "TFormShutdown" without its drawing). Its timer
// ticks every second from start(); the window calls the buttons' handlers and redraws at each
// change; when finished() it closes, and shutDown() is the answer.
class ShutdownCountdown
{
public:
    ShutdownCountdown(int timeoutSeconds, bool protectedMode, TimerFactory &timers = eventLoopTimers());

    // Starts the count; `changed` runs after every second.
    void start(std::function<void()> changed);
    bool running() const { return m_timer->isActive(); }

    static QString message();                              // Label1
    int maximum() const { return m_timeout; }              // ProgressBar's range is 0..maximum
    int progress() const { return m_progress; }            // ProgressBar's position
    int secondsShown() const { return m_shown; }           // panSecs
    bool cancelEnabled() const { return m_cancelEnabled; } // btnAnnulla
    bool finished() const { return m_finished; }
    bool shutDown() const { return m_shutDown; }

    // TimerCount.
    void tick();
    // btnAnnulla: refused in protected mode.
    void annulla();
    // btnSpegni.
    void spegniAdesso();
    // Closed any other way: no shutdown.
    void closedOtherwise();

private:
    void finish();

    int m_timeout;
    int m_counter;
    int m_progress = 0;
    int m_shown;
    bool m_cancelEnabled;
    bool m_finished = false;
    bool m_shutDown = false;
    std::function<void()> m_changed;
    std::unique_ptr<Timer> m_timer;
};

} // namespace vorteka

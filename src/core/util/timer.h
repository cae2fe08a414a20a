#pragma once

#include <functional>
#include <memory>

class QObject;

namespace vorteka {

// A timer owned by the rule it serves: the monitor tick, a backup's minute, an alert's sound
// repetition. The rule starts and stops it and handles its timeout; no other layer mirrors it.
// In the program it runs on the event loop; tests move a fake one with their fake clock.
class Timer
{
public:
    virtual ~Timer() = default;
    // Starts it, or starts it again: the first timeout comes `intervalMs` from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    // Called at each timeout. A single-shot timer is no longer active when it runs.
    void onTimeout(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire() const
    {
        // A copy: the handler may destroy the timer, and with it the function being run.
        if (const std::function<void()> handler = m_handler)
            handler();
    }

private:
    std::function<void()> m_handler;
};

// Makes timers: the owner of a rule asks it for the ones it needs.
class TimerFactory
{
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> make(bool singleShot = false) = 0;
};

// Timers on the event loop of the calling thread.
TimerFactory &eventLoopTimers();

// Runs `step` on a later turn of the event loop, once the input, commands and timers waiting now
// were served; not at all if `context` is gone by then. A queued call would not do: Qt delivers
// what is posted while it delivers posted events in the same turn, so a chain of queued steps
// holds everything else until its end. Nor would a zero timer: it ran before a command that came
// in during the step before it, so a command waited for two steps.
void runOnLaterTurn(QObject *context, std::function<void()> step);

} // namespace vorteka

#pragma once

// Timers that run only when the test moves time on: each timer due on the way fires at its own
// moment, in order, with the fake clock (when given) set to that moment.
#include "fake_clock.h"
#include "util/timer.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace vorteka::test {

class FakeTimers : public TimerFactory
{
public:
    explicit FakeTimers(FakeClock *clock = nullptr)
        : m_clock(clock)
    {}

    std::unique_ptr<Timer> make(bool singleShot) override
    {
        return std::make_unique<FakeTimer>(*this, singleShot);
    }

    void advance(qint64 ms)
    {
        const qint64 target = m_elapsed + ms;
        for (;;) {
            FakeTimer *next = nullptr;
            for (FakeTimer *t : m_timers) {
                if (t->active && t->due <= target && (!next || t->due < next->due))
                    next = t;
            }
            if (!next)
                break;
            moveTo(next->due);
            if (next->singleShot)
                next->active = false;
            else
                next->due += std::max(1, next->intervalMs);
            next->timeout();
        }
        moveTo(target);
    }

    // How many timers run now.
    int activeCount() const
    {
        return static_cast<int>(
            std::count_if(m_timers.begin(), m_timers.end(), [](auto *t) { return t->active; }));
    }

private:
    struct FakeTimer final : Timer
    {
        FakeTimer(FakeTimers &owner, bool once)
            : timers(owner)
            , singleShot(once)
        {
            timers.m_timers.push_back(this);
        }
        ~FakeTimer() override { std::erase(timers.m_timers, this); }
        void start(int ms) override
        {
            intervalMs = ms;
            due = timers.m_elapsed + ms;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int interval() const override { return intervalMs; }
        void timeout() const { fire(); }

        FakeTimers &timers;
        bool singleShot;
        bool active = false;
        int intervalMs = 0;
        qint64 due = 0;
    };

    // Time only goes forward, also when a timer's handler moved it on itself (a modal window).
    void moveTo(qint64 elapsed)
    {
        if (elapsed <= m_elapsed)
            return;
        if (m_clock)
            m_clock->advanceMs(elapsed - m_elapsed);
        m_elapsed = elapsed;
    }

    FakeClock *m_clock;
    qint64 m_elapsed = 0;
    std::vector<FakeTimer *> m_timers;
};

} // namespace vorteka::test

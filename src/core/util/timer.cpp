#include "util/timer.h"

#include <QTimer>

namespace vorteka {

namespace {

class EventLoopTimer final : public Timer
{
public:
    explicit EventLoopTimer(bool singleShot)
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(singleShot);
        QObject::connect(m_timer, &QTimer::timeout, [this] {
            // The handler may destroy this timer (a closed alert ends its session): the QTimer
            // then outlives the call that is still running on it.
            m_firing = true;
            bool destroyed = false;
            m_destroyed = &destroyed;
            fire();
            if (destroyed)
                return;
            m_destroyed = nullptr;
            m_firing = false;
        });
    }
    ~EventLoopTimer() override
    {
        m_timer->stop();
        QObject::disconnect(m_timer, nullptr, nullptr, nullptr);
        if (m_destroyed)
            *m_destroyed = true;
        if (m_firing)
            m_timer->deleteLater();
        else
            delete m_timer;
    }
    EventLoopTimer(const EventLoopTimer &) = delete;
    EventLoopTimer &operator=(const EventLoopTimer &) = delete;

    void start(int intervalMs) override { m_timer->start(intervalMs); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }
    int interval() const override { return m_timer->interval(); }

private:
    QTimer *m_timer;
    bool m_firing = false;
    bool *m_destroyed = nullptr;
};

class EventLoopTimers final : public TimerFactory
{
public:
    std::unique_ptr<Timer> make(bool singleShot) override
    {
        return std::make_unique<EventLoopTimer>(singleShot);
    }
};

} // namespace

TimerFactory &eventLoopTimers()
{
    static EventLoopTimers timers;
    return timers;
}

void runOnLaterTurn(QObject *context, std::function<void()> step)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, step = std::move(step)] {
        timer->deleteLater();
        step();
    });
    // A millisecond, not zero: the event loop then looks at its sockets before the timer is due.
    timer->setTimerType(Qt::PreciseTimer);
    timer->start(1);
}

} // namespace vorteka

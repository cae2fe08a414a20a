#pragma once

#include "util/clock.h"

namespace vorteka {

// A clock that tells whatever moment the test sets, and moves only when told to.
class FakeClock : public Clock
{
public:
    explicit FakeClock(const Moment &start = makeMoment(QDate(2026, 1, 1), QTime(9, 0)));
    Moment now() const override { return m_now; }
    void set(const Moment &moment) { m_now = moment; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advanceSecs(qint64 secs) { m_now = m_now.addSecs(secs); }

private:
    Moment m_now;
};

} // namespace vorteka

/*
 * Starts the clock at the given moment, where it stays.
 */
#include "fake_clock.h"

namespace vorteka {

FakeClock::FakeClock(const Moment &start)
    : m_now(start)
{}

} // namespace vorteka

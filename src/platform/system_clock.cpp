/*
 * Supplies the current local time, converted to a Moment by wallClockOf().
 */
#include "platform/system_clock.h"

namespace vorteka::platform {

Moment SystemClock::now() const
{
    return wallClockOf(QDateTime::currentDateTime());
}

} // namespace vorteka::platform

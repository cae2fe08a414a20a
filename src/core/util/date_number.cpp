#include "util/date_number.h"

#include <cmath>

namespace vorteka {

namespace {
constexpr qint64 kMsPerDay = 86400000;

Moment epoch()
{
    return makeMoment(QDate(1899, 12, 30));
}
} // namespace

bool dateNumberInRange(double number)
{
    return std::isfinite(number) && std::fabs(number) <= kMaxDateNumber;
}

bool isMemoDateNumber(double number)
{
    // Negative numbers keep their day towards zero: -657434.5 is still 01/01/0100.
    return std::isfinite(number) && number > kFirstMemoDateNumber - 1.0 && number < kEndMemoDateNumber;
}

qint64 msFromDateNumber(double number)
{
    if (!dateNumberInRange(number))
        return 0;
    const double day = std::trunc(number);
    // Subtracting the integer part is exact, so the time of day loses nothing here.
    const double fraction = std::fabs(number - day);
    const auto timeMs = static_cast<qint64>(std::llround(fraction * static_cast<double>(kMsPerDay)));
    return static_cast<qint64>(day) * kMsPerDay + timeMs;
}

double dateNumberFromMs(qint64 ms)
{
    qint64 days = ms / kMsPerDay;
    qint64 timeMs = ms % kMsPerDay;
    if (timeMs < 0) {
        --days;
        timeMs += kMsPerDay;
    }
    const double fraction = static_cast<double>(timeMs) / static_cast<double>(kMsPerDay);
    // Before 1899 the time is written as a fraction of the same sign as the day.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

double dateNumberFromMoment(const Moment &moment)
{
    if (!moment.isValid())
        return 0.0;
    return dateNumberFromMs(msFromMoment(moment));
}

Moment momentFromDateNumber(double number)
{
    if (!dateNumberInRange(number))
        return Moment();
    return momentFromMs(msFromDateNumber(number));
}

qint64 msFromMoment(const Moment &moment)
{
    // Only the wall-clock fields count, whatever the timeSpec() of the QDateTime.
    const qint64 days = QDate(1899, 12, 30).daysTo(moment.date());
    return days * kMsPerDay + moment.time().msecsSinceStartOfDay();
}

Moment momentFromMs(qint64 ms)
{
    return epoch().addMSecs(ms);
}

} // namespace vorteka

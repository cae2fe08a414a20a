#pragma once

#include <QString>

class QDate;

namespace vorteka {

// The calendar's knowledge of days, as the controller and the editor ask for it.
class CalendarLookup
{
public:
    virtual ~CalendarLookup() = default;
    // The holiday names of the day, empty when it is no holiday.
    virtual QString holidayNames(const QDate &day) const = 0;
    // The zodiac sign of the day.
    virtual QString zodiacSign(const QDate &day) const = 0;
};

} // namespace vorteka

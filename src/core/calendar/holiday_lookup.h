#pragma once

#include "calendar/holiday_table.h"
#include "controller/services.h"

namespace vorteka {

// The controller's view of the calendar: holiday names of any date and zodiac signs. Fixed
// holidays come from the table the calendar shows; Easter is worked out for the date's own year
// (when marking Easter is on), so a notice is right whatever month the calendar shows.
class HolidayLookup : public CalendarLookup
{
public:
    explicit HolidayLookup(const HolidayTable *table = nullptr, bool easter = true);
    void setTable(const HolidayTable *table) { m_table = table; }
    void setEaster(bool on) { m_easter = on; }

    QString holidayNames(const QDate &day) const override;
    QString zodiacSign(const QDate &day) const override;

private:
    const HolidayTable *m_table;
    bool m_easter;
};

} // namespace vorteka

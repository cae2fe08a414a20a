/*
 * Answers holiday and zodiac questions for any date from a fixed-holiday table and an Easter
 * switch, testing Easter first so that its name wins over a fixed holiday.
 */
#include "calendar/holiday_lookup.h"

#include "calendar/calendar_math.h"

namespace vorteka {

// The table is borrowed and must outlive its use here; with a null table only Easter can give a
// name.
HolidayLookup::HolidayLookup(const HolidayTable *table, bool easter)
    : m_table(table)
    , m_easter(easter)
{}

QString HolidayLookup::holidayNames(const QDate &day) const
{
    if (!day.isValid())
        return QString();
    if (m_easter) {
        const EasterDate easter = CalcolaPasqua(day.year());
        const EasterDate monday = easterMonday(day.year());
        if (easter.valid() && easter.month == day.month() && easter.day == day.day())
            return QStringLiteral("SS. Pasqua");
        if (monday.valid() && monday.month == day.month() && monday.day == day.day())
            return QStringLiteral("Lunedì dell'Angelo");
    }
    if (m_table && m_table->isFixed(day.day(), day.month()))
        return m_table->fixedName(day.day(), day.month());
    return QString();
}

QString HolidayLookup::zodiacSign(const QDate &day) const
{
    return SegnoZodiacale(day).name;
}

} // namespace vorteka

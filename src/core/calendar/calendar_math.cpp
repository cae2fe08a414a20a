/*
 * Works out calendar facts from integers and QDate: Easter, month lengths, day numbers, month grid
 * positions and zodiac signs. No function keeps changing state between calls. easterMonday builds
 * on CalcolaPasqua, while YearDay and its inverse both rest on DaysPerMonth, so a change to the
 * month lengths reaches them all. The offset from monthOffset is what dayAtCell needs to turn a
 * cell into a day.
 */
#include "calendar/calendar_math.h"

#include <QCoreApplication>
#include <array>

namespace vorteka {

// For 2024, h is 4, l is 5 and m is 0, so n is 123: 123 / 31 gives month 3 and 123 % 31 + 1 gives
// day 31, which is 31 March.
EasterDate CalcolaPasqua(int year)
{
    if (year < 1900)
        return {};
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, (n % 31) + 1};
}

EasterDate easterMonday(int year)
{
    EasterDate e = CalcolaPasqua(year);
    if (!e.valid())
        return e;
    // Easter 2024 is 31 March, the last day of its month, so the result is 1 April. Easter falls
    // in March or April, so month + 1 never passes December.
    if (e.day >= DaysPerMonth(year, e.month))
        return {e.month + 1, 1};
    return {e.month, e.day + 1};
}

bool AnnoBisestile(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysPerMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[static_cast<std::size_t>(month - 1)] + ((month == 2 && AnnoBisestile(year)) ? 1 : 0);
}

// Adds the full months before the given one to the day: 1 March 2024 is 31 + 29 + 1 = 61. The day
// itself is not checked.
int YearDay(int year, int month, int day)
{
    int total = day;
    for (int m = 1; m < month && m <= 12; ++m)
        total += DaysPerMonth(year, m);
    return total;
}

bool MonthDayFromDayNum(int year, int dayOfYear, int &month, int &day)
{
    // This check also ends the loop below: a number within the year is used up by December at the
    // latest. On false, month and day keep their old values.
    if (dayOfYear < 1 || dayOfYear > (AnnoBisestile(year) ? 366 : 365))
        return false;
    int m = 1;
    // Day 61 of 2024 becomes 30 after January and 1 after February, which leaves m at 3: 1 March.
    while (dayOfYear > DaysPerMonth(year, m)) {
        dayOfYear -= DaysPerMonth(year, m);
        ++m;
    }
    month = m;
    day = dayOfYear;
    return true;
}

// The first days of January can belong to week 52 or 53 of the year before; the number alone does
// not tell which year is meant.
int isoWeekNumber(const QDate &date)
{
    return date.weekNumber();
}

int dayNameNumberOfColumn(int column, int startOfWeek)
{
    return ((column + startOfWeek) % 7) + 1;
}

int monthOffset(int year, int month, int startOfWeek)
{
    // Qt: 1 = Monday ... 7 = Sunday; the grid counts 1 = Sunday ... 7 = Saturday.
    const int weekday = QDate(year, month, 1).dayOfWeek() % 7 + 1;
    const int w = (weekday - startOfWeek + 7) % 7;
    // w is 1 when day 1 falls in the first column and 0 when it falls in the last. For 0, the
    // plain 2 - w would start the grid at day 2; -5 puts day 1 in column 6 of row 1.
    return w == 0 ? -5 : 2 - w;
}

int dayAtCell(int column, int row, int offset, int daysInMonth)
{
    if (row < 1 || row > 6 || column < 0 || column > 6)
        return 0;
    const int day = column + offset + 7 * row - 7;
    // With offset -5 and 31 days, row 6 column 0 gives 0 - 5 + 42 - 7 = 30, so such a month needs
    // all six rows.
    return (day >= 1 && day <= daysInMonth) ? day : 0;
}

QString zodiacName(int number)
{
    static const std::array<const char *, 12> names{
        QT_TRANSLATE_NOOP("Zodiac", "Ariete"),     QT_TRANSLATE_NOOP("Zodiac", "Toro"),
        QT_TRANSLATE_NOOP("Zodiac", "Gemelli"),    QT_TRANSLATE_NOOP("Zodiac", "Cancro"),
        QT_TRANSLATE_NOOP("Zodiac", "Leone"),      QT_TRANSLATE_NOOP("Zodiac", "Vergine"),
        QT_TRANSLATE_NOOP("Zodiac", "Bilancia"),   QT_TRANSLATE_NOOP("Zodiac", "Scorpione"),
        QT_TRANSLATE_NOOP("Zodiac", "Sagittario"), QT_TRANSLATE_NOOP("Zodiac", "Capricorno"),
        QT_TRANSLATE_NOOP("Zodiac", "Acquario"),   QT_TRANSLATE_NOOP("Zodiac", "Pesci")};
    if (number < 1 || number > 12)
        return QString();
    // Only ever shown: the name follows the interface language.
    return QCoreApplication::translate("Zodiac", names[static_cast<std::size_t>(number - 1)]);
}

ZodiacSign SegnoZodiacale(const QDate &date)
{
    struct Range
    {
        int fromMonth, fromDay, toMonth, toDay;
    };
    // Tested in this order, the first match wins; Capricorno spans the turn of the year.
    static constexpr std::array<Range, 12> ranges{{{3, 20, 4, 20},
                                                   {4, 21, 5, 21},
                                                   {5, 22, 6, 21},
                                                   {6, 22, 7, 22},
                                                   {7, 23, 8, 22},
                                                   {8, 23, 9, 22},
                                                   {9, 23, 10, 22},
                                                   {10, 23, 11, 22},
                                                   {11, 23, 12, 21},
                                                   {12, 22, 1, 20},
                                                   {1, 21, 2, 19},
                                                   {2, 20, 3, 19}}};
    // Month and day become one comparable number, so 5 January is 105. The Capricorno range runs
    // from 1222 to 120; as from is greater than to, either bound is enough there, and 105 matches
    // through md <= to.
    const int md = date.month() * 100 + date.day();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const Range &r = ranges[i];
        const int from = r.fromMonth * 100 + r.fromDay;
        const int to = r.toMonth * 100 + r.toDay;
        const bool inside = from <= to ? (md >= from && md <= to) : (md >= from || md <= to);
        if (inside) {
            // The position in ranges is the sign number, so ranges and the table in zodiacName
            // must keep the same order.
            const int number = static_cast<int>(i) + 1;
            return {number, zodiacName(number)};
        }
    }
    return {};
}

} // namespace vorteka

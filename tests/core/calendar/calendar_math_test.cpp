/*
 * Checks the calendar arithmetic: Easter, the month grid, day-of-year conversion, month lengths,
 * week numbers and zodiac signs. Long ranges are compared with a second source, either
 * gaussEaster() or QDate, and fixed dates pin the edge cases.
 */
#include "calendar/calendar_math.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace vorteka;

namespace {
// Easter by Gauss's method with Lichtenberg's corrections, kept apart from the program's computus.
QDate gaussEaster(int year)
{
    // Worked for 2024: a = 10, k = 20, m = 24, d = 4, s = -13, r = 0, so og = 25 (the full moon,
    // 25 March), sz = 3 (the first Sunday of March), oe = 6 and os = 31, giving 31 March.
    const int a = year % 19;
    const int k = year / 100;
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;
    const int d = (19 * a + m) % 30;
    const int s = 2 - (3 * k + 3) / 4;
    // Pulls the latest full moon back one day: in 2038 d = 29 and a = 5, so r = 1, og = 49 rather
    // than 50, and Easter falls on 25 April.
    const int r = (d + a / 11) / 29;
    const int og = 21 + d - r;
    const int sz = 7 - (year + year / 4 + s) % 7;
    // Gives 1 to 7 and never 0: a full moon on a Sunday moves Easter to the next Sunday.
    const int oe = 7 - (og - sz) % 7;
    const int os = og + oe; // day of March, may run into April
    return QDate(year, 3, 1).addDays(os - 1);
}
} // namespace

TEST(Easter, MatchesAnIndependentComputationFrom1900To2200)
{
    for (int year = 1900; year <= 2200; ++year) {
        const EasterDate e = CalcolaPasqua(year);
        const QDate expected = gaussEaster(year);
        ASSERT_EQ(QDate(year, e.month, e.day), expected) << year;
        const EasterDate mon = easterMonday(year);
        // Compared as whole dates, because the Monday can fall in the month after Easter.
        ASSERT_EQ(QDate(year, mon.month, mon.day), expected.addDays(1)) << year;
    }
}

TEST(Easter, KnownYearsAndNoneBefore1900)
{
    EXPECT_EQ(CalcolaPasqua(2008).month, 3);
    EXPECT_EQ(CalcolaPasqua(2008).day, 23);
    EXPECT_EQ(CalcolaPasqua(2011).day, 24);
    // 25 April is the latest date Easter can take.
    EXPECT_EQ(CalcolaPasqua(2038).day, 25);
    EXPECT_EQ(easterMonday(2024).month, 4); // Easter on 31 March
    EXPECT_EQ(easterMonday(2024).day, 1);
    EXPECT_FALSE(CalcolaPasqua(1899).valid());
}

TEST(CalendarGrid, DayOneFallsUnderItsWeekdayForEveryStartOfWeek)
{
    for (int start = 1; start <= 7; ++start) {
        for (int month = 1; month <= 12; ++month) {
            const int offset = monthOffset(2026, month, start);
            // The offset is the day number that the first cell would have: 1 when the month starts
            // in column 0, -5 when it starts in column 6. The row check below therefore requires
            // an offset from -5 to 1.
            const int col = (1 - offset) % 7;
            const int row = (1 - offset) / 7 + 1;
            ASSERT_EQ(row, 1);
            ASSERT_EQ(dayAtCell(col, row, offset, 31), 1);
            const int headerSundayFirst = dayNameNumberOfColumn(col, start); // 1 = Sunday
            // Qt counts Monday as 1 and Sunday as 7; % 7 + 1 turns that into Sunday 1, Monday 2,
            // up to Saturday 7.
            ASSERT_EQ(headerSundayFirst, QDate(2026, month, 1).dayOfWeek() % 7 + 1) << month << " " << start;
        }
    }
    EXPECT_EQ(dayNameNumberOfColumn(0, 1), 2); // Monday first
    EXPECT_EQ(dayNameNumberOfColumn(0, 7), 1); // Sunday first
    // June 2026 starts on Monday: column 0; March 2026 starts on Sunday: column 6.
    EXPECT_EQ(dayAtCell(0, 1, monthOffset(2026, 6, 1), 30), 1);
    EXPECT_EQ(dayAtCell(6, 1, monthOffset(2026, 3, 1), 31), 1);
    // With day 1 in the first cell, row 6 would start at day 36, past the 30 days of June, so the
    // cell is empty (0).
    EXPECT_EQ(dayAtCell(0, 6, monthOffset(2026, 6, 1), 30), 0);
}

TEST(CalendarDays, YearDayAndItsInverseAgreeWithQt)
{
    // A common year, a leap year, and a century year that is divisible by 4 but not leap.
    for (int year : {2023, 2024, 2100}) {
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            ASSERT_EQ(YearDay(year, d.month(), d.day()), d.dayOfYear());
            int m = 0, day = 0;
            ASSERT_TRUE(MonthDayFromDayNum(year, d.dayOfYear(), m, day));
            ASSERT_EQ(QDate(year, m, day), d);
        }
    }
    int m = 0, d = 0;
    EXPECT_FALSE(MonthDayFromDayNum(2023, 366, m, d));
    EXPECT_EQ(DaysPerMonth(2100, 2), 28);
    EXPECT_EQ(DaysPerMonth(2000, 2), 29);
    EXPECT_EQ(DaysPerMonth(2000, 13), 0);
    // Early January can belong to the last week of the year before: this Sunday is in week 53 of
    // 2020.
    EXPECT_EQ(isoWeekNumber(QDate(2021, 1, 3)), 53);
    EXPECT_EQ(isoWeekNumber(QDate(2026, 12, 31)), 53);
}

TEST(Zodiac, BoundariesOfTheSigns)
{
    // Pairs of neighbouring days fix where one sign ends and the next begins; Capricorno is also
    // checked on both sides of the new year. The checks use 2024 because 29 February must exist.
    const struct
    {
        int month, day;
        const char *sign;
    } cases[] = {{3, 19, "Pesci"},       {3, 20, "Ariete"},      {4, 20, "Ariete"},
                 {4, 21, "Toro"},        {10, 22, "Bilancia"},   {10, 23, "Scorpione"},
                 {12, 21, "Sagittario"}, {12, 22, "Capricorno"}, {12, 31, "Capricorno"},
                 {1, 20, "Capricorno"},  {1, 21, "Acquario"},    {2, 29, "Pesci"}};
    for (const auto &c : cases)
        EXPECT_EQ(SegnoZodiacale(QDate(2024, c.month, c.day)).name, QString::fromLatin1(c.sign))
            << c.day << "/" << c.month;
    EXPECT_EQ(SegnoZodiacale(QDate(2024, 3, 20)).number, 1);
    EXPECT_EQ(SegnoZodiacale(QDate(2024, 3, 1)).number, 12);
}

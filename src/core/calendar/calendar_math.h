#pragma once

#include <QDate>
#include <QString>

namespace vorteka {

// Easter Sunday of a year; not computed before 1900 (month and day 0 then).
struct EasterDate
{
    int month = 0;
    int day = 0;
    bool valid() const { return month != 0; }
};
// CalcolaPasqua: the anonymous Gregorian computus, integer arithmetic only.
EasterDate CalcolaPasqua(int year);
// The day after Easter (day 1 of the next month when Easter is a month's last day).
EasterDate easterMonday(int year);

bool AnnoBisestile(int year);
// Days of a month (1..12); 0 for any other month.
int DaysPerMonth(int year, int month);
// Day of the year, 1 on 1 January.
int YearDay(int year, int month, int day);
// Inverse of YearDay for 1 <= dayOfYear <= days of the year; false otherwise.
bool MonthDayFromDayNum(int year, int dayOfYear, int &month, int &day);
// Every month has 31 slots: (month - 1) * 31 + day, 1..372 for real dates.
inline int CalcLinearYearDay(int day, int month)
{
    return (month - 1) * 31 + day;
}
// ISO 8601 week number.
int isoWeekNumber(const QDate &date);

// The week's first column (1 puts Monday first, 7 puts Sunday first): the short day name number
// shown in column c (0..6), where 1 is Sunday.
int dayNameNumberOfColumn(int column, int startOfWeek);
// Grid offset of day 1 of a month: day d sits in row (d - offset) / 7 + 1, column (d - offset) % 7.
int monthOffset(int year, int month, int startOfWeek);
// The day shown at a cell of rows 1..6, or 0 outside the month.
int dayAtCell(int column, int row, int offset, int daysInMonth);

// SegnoZodiacale: sign number 1 (Ariete) .. 12 (Pesci) and its name in the interface language.
struct ZodiacSign
{
    int number = 0;
    QString name;
};
ZodiacSign SegnoZodiacale(const QDate &date);
QString zodiacName(int number);

} // namespace vorteka

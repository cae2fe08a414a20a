/*
 * Keeps two layers of holidays: fixed days, which go to and from a text file, and movable days,
 * which markEaster works out for one year at a time. Flags are indexed by month and day counted
 * from 1, names by the number from CalcLinearYearDay. Clearing or loading the fixed layer leaves
 * the movable one in place. load relies on loadText and save on fileLines, so those two must agree
 * on the line format.
 */
#include "calendar/holiday_table.h"

#include "calendar/calendar_math.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorteka {

namespace {
std::size_t idx(int n)
{
    return static_cast<std::size_t>(n);
}
// Guards the array bounds only: 30 February passes, because every month has 31 slots.
bool inTable(int day, int month)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}
// Any leap year: the longest length of every month.
constexpr int LeapYear = 2000;
// Text that is no number becomes 0, which fails the range test in loadText, so the line is
// skipped.
int numberOrZero(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

HolidayTable::HolidayTable() = default;

void HolidayTable::setFreeDay(int day, int month, int year, const QString &name, bool free)
{
    // The length is that of the given year, so 29 February is ignored for 2023 and accepted for
    // 2024. The mark itself is stored without a year.
    if (day < 1 || month < 1 || month > 12 || day > DaysPerMonth(year, month))
        return;
    m_fixed[idx(month)][idx(day)] = free;
    const std::size_t linear = idx(CalcLinearYearDay(day, month));
    m_names[linear] = (free && !name.isEmpty()) ? name : QString();
    if (!free)
        m_movableNames[linear].clear(); // a deleted Easter keeps its mark but loses its name
}

bool HolidayTable::freeDay(int day, int month, QString *name) const
{
    const int linear = CalcLinearYearDay(day, month);
    // The last slot is 31 December: 11 * 31 + 31 = 372.
    if (linear < 1 || linear > 372)
        return false;
    if (name)
        *name = nameAt(day, month);
    return isFixed(day, month) || isMovable(day, month);
}

bool HolidayTable::isFixed(int day, int month) const
{
    return inTable(day, month) && m_fixed[idx(month)][idx(day)];
}

bool HolidayTable::isMovable(int day, int month) const
{
    return inTable(day, month) && m_movable[idx(month)][idx(day)];
}

QString HolidayTable::nameAt(int day, int month) const
{
    const int linear = CalcLinearYearDay(day, month);
    if (linear < 1 || linear > 372)
        return QString();
    // The movable name wins even when it is empty, as after setFreeDay has removed an Easter day.
    if (isMovable(day, month))
        return m_movableNames[idx(linear)];
    return m_names[idx(linear)];
}

QString HolidayTable::fixedName(int day, int month) const
{
    return inTable(day, month) ? m_names[idx(CalcLinearYearDay(day, month))] : QString();
}

void HolidayTable::clearFreeDays()
{
    m_fixed = {};
    m_names.fill(QString());
}

void HolidayTable::clearDinamicDays()
{
    m_movableNames.fill(QString());
    m_movable = {};
}

void HolidayTable::markEaster(int year, bool mark)
{
    // Runs before the early return, so switching the mark off or passing a year before 1900 also
    // removes the old days, and marks of two years never mix.
    clearDinamicDays();
    const EasterDate easter = CalcolaPasqua(year);
    if (!mark || !easter.valid())
        return;
    const EasterDate monday = easterMonday(year);
    m_movable[idx(easter.month)][idx(easter.day)] = true;
    m_movable[idx(monday.month)][idx(monday.day)] = true;
    m_movableNames[idx(CalcLinearYearDay(easter.day, easter.month))] =
        QCoreApplication::translate("Holidays", "SS. Pasqua");
    // The Monday's name goes to the Monday's own date, also when it is the 1st of the next month.
    m_movableNames[idx(CalcLinearYearDay(monday.day, monday.month))] =
        QCoreApplication::translate("Holidays", "Lunedì dell'Angelo");
}

int HolidayTable::loadText(const QString &text)
{
    clearFreeDays();
    const QStringList lines = splitLines(text);
    int count = 0;
    // Starts at 1 because the first line is the file's heading, whatever it contains.
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(QLatin1Char('#')) || line.size() < 8)
            continue;
        // Columns are fixed: "#25 12 Natale" gives day 25 from position 1, month 12 from position
        // 4 and the name from position 7.
        const int day = numberOrZero(line.mid(1, 2));
        const int month = numberOrZero(line.mid(4, 2));
        if (month < 1 || month > 12 || day < 1 || day > DaysPerMonth(LeapYear, month))
            continue;
        // When a date appears twice, the later name replaces the earlier one, yet both lines are
        // counted.
        m_fixed[idx(month)][idx(day)] = true;
        m_names[idx(CalcLinearYearDay(day, month))] = line.mid(7);
        ++count;
    }
    return count;
}

int HolidayTable::load(const QString &path, QString *error)
{
    // A missing file is no error and leaves the table as it was, whereas a failed read below
    // empties the fixed days.
    if (!QFileInfo::exists(path))
        return 0;
    QString text;
    if (!readTextFile(path, &text, error)) {
        clearFreeDays();
        return 0;
    }
    return loadText(text);
}

QStringList HolidayTable::fileLines() const
{
    QStringList lines;
    lines << QStringLiteral(";HOLYDAYS CALENDAR COMPONENT V 1.0.5 - by Orvanta")
          << QStringLiteral(";GG MM Description");
    // Writes the fixed days in date order; movable ones are left out, as they can be worked out
    // again. Zero padding keeps the columns where loadText expects them, and the name is filled in
    // last so that a % in it stays as typed.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (m_fixed[idx(m)][idx(d)])
                lines << QStringLiteral("#%1 %2 %3")
                             .arg(d, 2, 10, QLatin1Char('0'))
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(m_names[idx(CalcLinearYearDay(d, m))]);
    lines << QLatin1Char(';') + QString(41, QLatin1Char('='));
    return lines;
}

bool HolidayTable::save(const QString &path, QString *error) const
{
    return writeTextFile(path, fileLines(), error);
}

} // namespace vorteka

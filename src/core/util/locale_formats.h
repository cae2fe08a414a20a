#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace vorteka {

// The system's date, time and number formats, as the program reads them.
//
// Format patterns use the letters of formatDateTime (util/date_format.h), not Qt's: "d", "dd",
// "ddd", "dddd", "m"/"mm" (month, or minutes right after an hour), "mmm", "mmmm", "yy", "yyyy",
// "h"/"hh", "n"/"nn", "s"/"ss"; "/" and ":" stand for dateSeparator and timeSeparator.
// Example for Italian: shortDateFormat "dd/mm/yyyy", shortTimeFormat "hh:nn",
// longTimeFormat "hh:nn:ss".
struct LocaleFormats
{
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;

    // Day names, Sunday first (index 0 = Sunday ... 6 = Saturday), as the Windows tables.
    QStringList longDayNames;
    QStringList shortDayNames;
    // Month names, index 0 = January ... 11 = December.
    QStringList longMonthNames;
    QStringList shortMonthNames;

    QString dateSeparator;
    QString timeSeparator;
    QString decimalSeparator;
    QString thousandsSeparator;
    QString timeAmString;
    QString timePmString;

    // Built from a Qt locale. Two-digit years of the locale's short date format are widened to
    // four digits: date texts are stored and read back, and two digits lose the century.
    static LocaleFormats fromLocale(const QLocale &locale);
    // The formats of the default locale (the system's, or the chosen language's once set), read now.
    static LocaleFormats system();

    // Day name of a date (long or short).
    QString dayName(const QDate &date, bool longName = true) const;

    bool operator==(const LocaleFormats &other) const = default;
};

// Process-wide formats used where no other formats are given. Starts as LocaleFormats::system();
// tests and the format-change detection set it. Not thread-safe: set it from the main thread.
const LocaleFormats &currentFormats();
void setCurrentFormats(const LocaleFormats &formats);

// Dates and times in the short date, short time and long time formats.
QString formatShortDate(const QDate &date, const LocaleFormats &formats = currentFormats());
QString formatShortTime(const QTime &time, const LocaleFormats &formats = currentFormats());
QString formatLongTime(const QTime &time, const LocaleFormats &formats = currentFormats());

// Lenient date reading: three numbers separated by the locale's date separator or any of "/", "-",
// "." (blanks around the text ignored), in the order of the short date format (day-month-year,
// month-day-year or year-month-day). A year of one or two digits is placed in the hundred years
// window [pivotYear - 50, pivotYear + 49]; the two-argument form uses the current year.
// nullopt when the text is not such a date or the date does not exist.
std::optional<QDate> parseDateLenient(const QString &text, const LocaleFormats &formats, int pivotYear);
std::optional<QDate> parseDateLenient(const QString &text, const LocaleFormats &formats = currentFormats());

// Lenient time reading: "h:m" or "h:m:s" with the locale's time separator or any of ":", ".";
// hours 0-23, minutes and seconds 0-59. nullopt otherwise.
std::optional<QTime> parseTimeLenient(const QString &text, const LocaleFormats &formats = currentFormats());

} // namespace vorteka

/*
 * Checks how date and time formats taken from a locale drive both writing and lenient reading. The
 * formats are built from named Qt locales rather than the machine's own, so the expected strings
 * don't depend on where the tests run. Most tests hand the formats to the formatter or parser as
 * an argument. One goes through the current formats shared by the process, and has to put the
 * earlier ones back for the tests that follow.
 */
#include "util/locale_formats.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace

TEST(LocaleFormats, ItalianLocale)
{
    const LocaleFormats f = italian();
    EXPECT_EQ(f.shortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(f.shortTimeFormat, QStringLiteral("hh:nn"));
    EXPECT_EQ(f.longTimeFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(f.dateSeparator, QStringLiteral("/"));
    EXPECT_EQ(f.timeSeparator, QStringLiteral(":"));
    EXPECT_EQ(f.decimalSeparator, QStringLiteral(","));
    EXPECT_EQ(f.thousandsSeparator, QStringLiteral("."));
    // The sizes are asserted, not just expected, because the at() calls below would index past the
    // end of a shorter list.
    ASSERT_EQ(f.longDayNames.size(), 7);
    ASSERT_EQ(f.shortDayNames.size(), 7);
    ASSERT_EQ(f.longMonthNames.size(), 12);
    ASSERT_EQ(f.shortMonthNames.size(), 12);
    EXPECT_EQ(f.longDayNames.at(0), QStringLiteral("domenica")); // Sunday first
    EXPECT_EQ(f.longDayNames.at(1), QStringLiteral("lunedì"));
    EXPECT_EQ(f.longMonthNames.at(0), QStringLiteral("gennaio"));
    EXPECT_EQ(f.longMonthNames.at(11), QStringLiteral("dicembre"));
    // 1 March 2008 is a Saturday and the next day a Sunday. Qt numbers Sunday 7, but the lists
    // hold it at index 0, so the second check fails if the day number is used as an index without
    // wrapping.
    EXPECT_EQ(f.dayName(QDate(2008, 3, 1)), QStringLiteral("sabato"));
    EXPECT_EQ(f.dayName(QDate(2008, 3, 2), false), f.shortDayNames.at(0));
}

TEST(LocaleFormats, FormattingWithTheLocalesOwnPatterns)
{
    const struct
    {
        QLocale locale;
        QString shortDate;
        QString shortTime;
        QString longTime;
    } cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "01/03/2008", "14:05", "14:05:09"},
        {QLocale(QLocale::German, QLocale::Germany), "01.03.2008", "14:05", "14:05:09"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/1/2008", "2:05 PM", "2:05:09 PM"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "1.3.2008", "14.05", "14.05.09"},
    };
    // A one-digit day and month show whether the pattern pads (01/03 against 3/1), and an hour
    // past noon shows whether it uses the 12-hour clock (14:05 against 2:05 PM).
    const QDate date(2008, 3, 1);
    const QTime time(14, 5, 9);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const LocaleFormats f = LocaleFormats::fromLocale(c.locale);
        EXPECT_EQ(formatShortDate(date, f), c.shortDate);
        EXPECT_EQ(formatShortTime(time, f), c.shortTime);
        EXPECT_EQ(formatLongTime(time, f), c.longTime);
    }
}

TEST(LocaleFormats, CurrentFormatsCanBeSet)
{
    // The checks between saving and restoring are EXPECTs, so a failed one still reaches the
    // restore at the end.
    const LocaleFormats saved = currentFormats();
    setCurrentFormats(italian());
    EXPECT_EQ(formatShortDate(QDate(2008, 3, 1)), QStringLiteral("01/03/2008"));
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(formatShortDate(QDate(2008, 3, 1)), QStringLiteral("01.03.2008"));
    setCurrentFormats(saved);
}

TEST(LocaleFormats, LenientDates)
{
    const LocaleFormats it = italian();
    const LocaleFormats us = LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The formats decide which number is the day: 1 March is "01/03/2008" for Italy and "3/1/2008"
    // for the US. The separators don't have to be the locale's and may be mixed.
    const struct
    {
        const LocaleFormats *formats;
        QString text;
        std::optional<QDate> expected;
    } cases[] = {
        {&it, "01/03/2008", QDate(2008, 3, 1)},
        {&it, " 1-3-2008 ", QDate(2008, 3, 1)},
        {&it, "1.3.08", QDate(2008, 3, 1)},
        {&it, "1/3-2008", QDate(2008, 3, 1)},
        {&it, "2008-03-01", QDate(2008, 3, 1)}, // a four-digit first number is a year
        {&it, "1/3/76", QDate(1976, 3, 1)},     // window 1976..2075 around 2026
        {&it, "1/3/75", QDate(2075, 3, 1)},
        {&us, "3/1/2008", QDate(2008, 3, 1)},
        {&it, "29/02/2008", QDate(2008, 2, 29)},
        {&it, "29/02/2009", std::nullopt},
        {&it, "1/13/2008", std::nullopt},
        {&it, "1/3", std::nullopt},
        {&it, "1/3/2008/4", std::nullopt},
        {&it, "1//2008", std::nullopt},
        {&it, "a/b/c", std::nullopt},
        {&it, "001/3/2008", std::nullopt},
        {&it, "", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The reference year is passed in, so the window for two-digit years doesn't move with the
        // clock: with 2026, 76 gives 1976 and 75 gives 2075.
        EXPECT_EQ(parseDateLenient(c.text, *c.formats, 2026), c.expected);
    }
}

TEST(LocaleFormats, LenientTimes)
{
    const LocaleFormats it = italian();
    // A dot is accepted although Italian times use a colon. Minutes are required, and a trailing
    // separator is refused instead of being read as zero seconds.
    const struct
    {
        QString text;
        std::optional<QTime> expected;
    } cases[] = {
        {"9:05", QTime(9, 5)},
        {" 09.05.30 ", QTime(9, 5, 30)},
        {"23:59:59", QTime(23, 59, 59)},
        {"0:0", QTime(0, 0)},
        {"24:00", std::nullopt},
        {"9:60", std::nullopt},
        {"9", std::nullopt},
        {"9:05:", std::nullopt},
        {"ab:cd", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(parseTimeLenient(c.text, it), c.expected);
    }
}

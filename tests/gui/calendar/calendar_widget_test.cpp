/*
 * Checks the month calendar on its own, without a page around it: which cell a click selects, how
 * month and year steps move the date, and how holidays, Easter and names are shown. A fixture
 * fixes today's date and the Italian formats, so positions in the grid are known in advance. The
 * last test builds its own calendars instead, because it changes the formats and the default
 * language that the whole process shares.
 */
#include "gui/calendar/TQVCalendar.h"

#include "gui/calendar/DisplayDates.h"

#include "TestEnv.h"
#include "send_mouse.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>

using namespace vorteka;
using namespace vorteka::gui;

namespace {
// Each test starts on Monday 2 March 2026, with a calendar large enough to have cells to click.
class CalendarWidgetTest : public ::testing::Test
{
protected:
    CalendarWidgetTest()
    {
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        cal.setTodayProvider([] { return QDate(2026, 3, 2); });
        cal.resize(350, 280);
        cal.SetTQVCalendarDate(QDate(2026, 3, 2));
    }
    // Searches the six week rows for the day; row 0 is left out because it holds the day names. A
    // day the month does not have gives the point (0, 0).
    QPoint centreOfDay(int day)
    {
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col < 7; ++col)
                if (cal.GetDayNum(col, row) == day)
                    return cal.cellRect(col, row).center();
        return {};
    }
    TQVCalendar cal;
};
} // namespace

TEST_F(CalendarWidgetTest, ClickingADaySelectsItAndClickingAnEmptyCellKeepsTheDay)
{
    int clicks = 0, changes = 0;
    QObject::connect(&cal, &TQVCalendar::clicked, [&] { ++clicks; });
    QObject::connect(&cal, &TQVCalendar::changed, [&] { ++changes; });
    vorteka::test::click(&cal, centreOfDay(19));
    EXPECT_EQ(cal.selectedDate(), QDate(2026, 3, 19));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
    // Picking a day by hand must end the use of the current date.
    EXPECT_FALSE(cal.UseCurrentDate());

    // March 2026 starts on a Sunday: row 1 holds only day 1, columns 0-5 are empty.
    ASSERT_EQ(cal.GetDayNum(0, 1), 0);
    vorteka::test::click(&cal, cal.cellRect(0, 1).center());
    EXPECT_EQ(cal.selectedDate(), QDate(2026, 3, 19));
    EXPECT_EQ(clicks, 1);
    // The cursor has to stay on the 19th as well: a cursor left on the empty cell would no longer
    // agree with the selected date.
    EXPECT_EQ(cal.GetDayNum(cal.currentColumn(), cal.currentRow()), 19);

    // The day-name row selects nothing; a read-only calendar refuses clicks.
    vorteka::test::click(&cal, cal.cellRect(3, 0).center());
    EXPECT_EQ(cal.selectedDate(), QDate(2026, 3, 19));
    cal.setReadOnly(true);
    vorteka::test::click(&cal, centreOfDay(5));
    EXPECT_EQ(cal.selectedDate(), QDate(2026, 3, 19));
}

TEST_F(CalendarWidgetTest, MonthAndYearStepsKeepTheDayWhereItFits)
{
    // Where the target month is too short the day drops to its last one: 31 March 2024 goes back
    // to 29 February, a leap day, and 29 February 2008 becomes the 28th a year either way.
    // December and January also have to carry the year.
    const struct
    {
        QDate from;
        int step; // +1/-1 month, +12/-12 year
        QDate to;
    } cases[] = {
        {QDate(2026, 1, 31), +1, QDate(2026, 2, 28)},  {QDate(2024, 3, 31), -1, QDate(2024, 2, 29)},
        {QDate(2026, 12, 15), +1, QDate(2027, 1, 15)}, {QDate(2026, 1, 15), -1, QDate(2025, 12, 15)},
        {QDate(2008, 2, 29), +12, QDate(2009, 2, 28)}, {QDate(2008, 2, 29), -12, QDate(2007, 2, 28)},
        {QDate(2026, 7, 31), +12, QDate(2027, 7, 31)},
    };
    for (const auto &c : cases) {
        cal.SetTQVCalendarDate(c.from);
        // Set after the date has been chosen, so that it is the step itself that has to clear it.
        cal.SetBoldDays(3, true, false);
        if (c.step == 1)
            cal.NextMonth();
        else if (c.step == -1)
            cal.PrevMonth();
        else if (c.step == 12)
            cal.NextYear();
        else
            cal.PrevYear();
        EXPECT_EQ(cal.selectedDate(), c.to) << c.from.toString().toStdString();
        EXPECT_FALSE(cal.GetBoldDays(3)) << "steps clear the bold days";
    }
}

TEST_F(CalendarWidgetTest, DateElementsAndStartOfWeek)
{
    cal.SetTQVCalendarDate(QDate(2026, 1, 31));
    // Element 1 is the year, 2 the month and 3 the day. Month 13 and day 0 are out of range and
    // must leave the date alone; any other element, such as 4 below, reads as -1.
    cal.SetDateElement(2, 13);
    cal.SetDateElement(3, 0);
    cal.SetDateElement(2, 2); // 31 February does not exist: refused rather than shifted
    EXPECT_EQ(cal.selectedDate(), QDate(2026, 1, 31));
    cal.SetDateElement(1, 2030);
    EXPECT_EQ(cal.selectedDate(), QDate(2030, 1, 31));
    EXPECT_EQ(cal.GetDateElement(4), -1);

    EXPECT_EQ(cal.GetCellText(0, 0), currentFormats().shortDayNames.at(1)); // Monday first
    // Days count from Monday as 1 to Sunday as 7, while the table of names starts with Sunday at
    // 0. Values outside that range, 0 and 8 here, end up as Monday.
    cal.SetStartOfWeek(7);
    EXPECT_EQ(cal.GetCellText(0, 0), currentFormats().shortDayNames.at(0));
    cal.SetStartOfWeek(0);
    EXPECT_EQ(cal.StartOfWeek(), 1);
    cal.SetStartOfWeek(8);
    EXPECT_EQ(cal.StartOfWeek(), 1);

    // Labels follow the date; the month is in capitals.
    QLabel month, freeDay;
    cal.LabelMonth = &month;
    cal.LabelFreeDay = &freeDay;
    // Entered before the date moves there, so that the label finds the name when it is refreshed.
    cal.SetFreeDays(25, 12, false, "Natale", true);
    cal.SetTQVCalendarDate(QDate(2026, 12, 25));
    EXPECT_EQ(month.text(), "DICEMBRE");
    EXPECT_EQ(freeDay.text(), "Natale");
}

TEST_F(CalendarWidgetTest, EasterIsMarkedOnlyWhenAskedAndFollowsTheYear)
{
    cal.SetTQVCalendarDate(QDate(2011, 4, 1));
    // The date of Easter is worked out even while marking is off; the switch decides only whether
    // that day counts as a holiday.
    EXPECT_EQ(cal.PasquaMese(), 4);
    EXPECT_EQ(cal.PasquaGiorno(), 24);
    EXPECT_FALSE(cal.GetFreeDays(24, 4));
    cal.SetPasqua(true);
    QString name;
    EXPECT_TRUE(cal.GetFreeDays(24, 4, &name));
    EXPECT_EQ(name, "SS. Pasqua");
    cal.NextYear();
    // Easter moves from 24 April 2011 to 8 April 2012, so the old day must lose its mark when the
    // new one gains it.
    EXPECT_FALSE(cal.GetFreeDays(24, 4));
    EXPECT_TRUE(cal.GetFreeDays(8, 4));
    cal.SetTQVCalendarDate(QDate(1899, 6, 1)); // no Easter before 1900; the last one is kept
    EXPECT_EQ(cal.PasquaGiorno(), 8);
    // The stored day is still 8 April, but it belongs to another year and must not be marked in
    // 1899.
    EXPECT_FALSE(cal.GetFreeDays(8, 4));
}

// Names on screen follow the interface language (QLocale's default), even on a system set to
// another one; the system's formats themselves, which dates written to files use, stay as they are.
TEST(CalendarLanguageTest, DayAndMonthNamesFollowTheInterfaceLanguage)
{
    const LocaleFormats saved = currentFormats();
    // The system formats are American in both cases, so an Italian or British name can only have
    // come from the interface language.
    const LocaleFormats american =
        LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setCurrentFormats(american);
    const struct
    {
        QLocale language;
        QString month;
        QString tuesday;
    } cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("DICEMBRE"), QStringLiteral("mar")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("DECEMBER"),
         QStringLiteral("Tue")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language.name().toStdString());
        QLocale::setDefault(c.language);
        TQVCalendar cal;
        QLabel month;
        cal.LabelMonth = &month;
        cal.SetTQVCalendarDate(QDate(2026, 12, 15));
        EXPECT_EQ(month.text(), c.month);
        QStringList header;
        for (int col = 0; col < 7; ++col)
            header << cal.GetCellText(col, 0);
        // Looks for the name in the whole row, so the result does not depend on which day the week
        // starts with.
        EXPECT_TRUE(header.contains(c.tuesday)) << header.join(QLatin1Char(' ')).toStdString();
        // The two sources are kept apart: the long date, with its names, follows the language,
        // while the short date stays that of the system.
        EXPECT_EQ(displayFormats().longDateFormat, LocaleFormats::fromLocale(c.language).longDateFormat);
        EXPECT_EQ(displayFormats().shortDateFormat, american.shortDateFormat);
        EXPECT_EQ(currentFormats(), american);
    }
    // Both settings hold for the whole process, so they are put back for the tests that run
    // afterwards.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setCurrentFormats(saved);
}

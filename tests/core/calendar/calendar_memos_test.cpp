/*
 * Checks which memos fall on which days and how the planner shows them. Each test builds a
 * MemoList from short MemoSpec rows through add(), then queries it with the fixed kNow, so results
 * do not depend on the day the tests run. Expected lists hold either days of the month (boldList)
 * or positions of memos in the list, counted from 0 in the order they were added.
 */
#include "calendar/calendar_memos.h"

#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace vorteka;

namespace {
const LocaleFormats &italian()
{
    static const LocaleFormats f = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return f;
}
const Moment kNow = makeMoment(QDate(2026, 1, 1), QTime(8, 0));

// Filled by position in the tests, so the order of the fields matters; a row may stop early and
// take the defaults for the rest.
struct MemoSpec
{
    int kind;
    QDate date;
    QTime time = QTime(9, 0);
    int quantity = 1;
    int unit = MemoUnit::Giorni;
    QString owner = QStringLiteral("0");
    QString category = QStringLiteral("Memo");
};

MemoRecord *add(MemoList &list, const MemoSpec &s)
{
    MemoRecord r = newMemoRecord(kNow, italian());
    r.kind = s.kind;
    // Date and time go through setMoment with the same Italian formats the record was created
    // with; the numeric fields below are stored as text.
    r.setMoment(makeMoment(s.date, s.time), italian());
    r.field(MemoField::Quantita) = QString::number(s.quantity);
    r.field(MemoField::Unita) = QString::number(s.unit);
    r.field(MemoField::Proprietario) = s.owner;
    r.field(MemoField::Categoria) = s.category;
    return list.append(r);
}

QList<int> boldList(const MemoList &list, int year, int month, const CalendarFilter &filter = {})
{
    const auto bold = boldDaysOfMonth(list, year, month, filter, kNow);
    QList<int> days;
    // Tries all 31 days even in shorter months, so a day marked beyond the month's end would fail
    // the test. The array is indexed by the day itself, and entry 0 is not looked at.
    for (int d = 1; d <= 31; ++d)
        if (bold[static_cast<std::size_t>(d)])
            days << d;
    return days;
}
} // namespace

TEST(BoldDays, EachKindMarksItsOwnDays)
{
    // Some rows worked out: weekly from Friday 27 February adds 7 days at a time and reaches 6,
    // 13, 20 and 27 March. Fortnightly steps by 14 days, not 15: 1, 15, 29. Every two days from
    // the 20th marks nothing earlier in the month. A monthly memo on the 31st falls on 28 February
    // in 2026. Memos that recur every day or every few hours are not marked, while an unknown kind
    // (14) or unit (7) marks just its own date.
    const struct
    {
        const char *what;
        MemoSpec memo;
        int year, month;
        QList<int> days;
    } cases[] = {
        {"single in month", {MemoKind::Singolo, QDate(2026, 3, 10)}, 2026, 3, {10}},
        {"single elsewhere", {MemoKind::Singolo, QDate(2026, 4, 10)}, 2026, 3, {}},
        {"expired", {MemoKind::Scaduto, QDate(2026, 3, 2)}, 2026, 3, {2}},
        {"daily never bold", {MemoKind::Giornaliero, QDate(2026, 1, 1)}, 2026, 3, {}},
        {"postit never bold", {MemoKind::PostIT, QDate(2026, 3, 5)}, 2026, 3, {}},
        {"weekly", {MemoKind::Settimanale, QDate(2026, 2, 27)}, 2026, 3, {6, 13, 20, 27}},
        {"fortnightly", {MemoKind::Quindicinale, QDate(2026, 3, 1)}, 2026, 3, {1, 15, 29}},
        {"monthly from January", {MemoKind::Mensile, QDate(2026, 1, 12)}, 2026, 7, {12}},
        {"monthly not before its start", {MemoKind::Mensile, QDate(2026, 5, 12)}, 2026, 4, {}},
        {"monthly on the 31st clamps", {MemoKind::Mensile, QDate(2026, 1, 31)}, 2026, 2, {28}},
        {"yearly", {MemoKind::Annuale, QDate(2020, 3, 8)}, 2026, 3, {8}},
        {"yearly other month", {MemoKind::Annuale, QDate(2020, 3, 8)}, 2026, 4, {}},
        {"every two days",
         {MemoKind::Personalizzato, QDate(2026, 3, 20), QTime(9, 0), 2},
         2026,
         3,
         {20, 22, 24, 26, 28, 30}},
        {"custom daily never bold",
         {MemoKind::Personalizzato, QDate(2026, 3, 20), QTime(9, 0), 1},
         2026,
         3,
         {}},
        {"every three hours never bold",
         {MemoKind::Personalizzato, QDate(2026, 3, 20), QTime(9, 0), 3, MemoUnit::Ore},
         2026,
         3,
         {}},
        {"kind without a period", {14, QDate(2026, 3, 3)}, 2026, 3, {3}},
        {"custom with an unknown unit",
         {MemoKind::Personalizzato, QDate(2026, 3, 4), QTime(9, 0), 2, 7},
         2026,
         3,
         {4}},
    };
    for (const auto &c : cases) {
        // A new list for each row, so that memos of earlier rows cannot add days.
        MemoList list;
        add(list, c.memo);
        EXPECT_EQ(boldList(list, c.year, c.month), c.days) << c.what;
    }
}

TEST(BoldDays, FiltersOfPrivacyAndCategory)
{
    MemoList list;
    add(list,
        {MemoKind::Singolo, QDate(2026, 3, 1), QTime(9, 0), 1, 2, "10.0.0.9", "Lavoro"});     // other station
    add(list, {MemoKind::Singolo, QDate(2026, 3, 2), QTime(9, 0), 1, 2, "10.0.0.1", "Casa"}); // ours, private
    add(list, {MemoKind::Singolo, QDate(2026, 3, 3), QTime(9, 0), 1, 2, "0", "lavoro"});      // public
    CalendarFilter filter;
    filter.marcaPostazione = "10.0.0.1";
    // The other station's memo is hidden even without onlyPrivate; owner "0" is public and shows
    // for everyone.
    EXPECT_EQ(boldList(list, 2026, 3, filter), QList<int>({2, 3}));
    filter.onlyPrivate = true;
    EXPECT_EQ(boldList(list, 2026, 3, filter), QList<int>({2}));
    filter.onlyPrivate = false;
    filter.byCategory = true;
    filter.category = "LAVORO";
    // Categories match regardless of case, so "LAVORO" finds "lavoro" on the 3rd. The memo of the
    // 1st has that category too, but its owner still keeps it out.
    EXPECT_EQ(boldList(list, 2026, 3, filter), QList<int>({3}));
}

TEST(DayList, MemoOfTheDaySortedByTimeOfDay)
{
    MemoList list;
    add(list, {MemoKind::Singolo, QDate(2026, 3, 10), QTime(15, 0)});
    add(list, {MemoKind::Giornaliero, QDate(2026, 1, 1), QTime(7, 30)});
    add(list, {MemoKind::PostIT, QDate(2026, 3, 10), QTime(6, 0)});
    add(list, {MemoKind::Settimanale, QDate(2026, 3, 3), QTime(11, 0)});
    add(list, {MemoKind::Singolo, QDate(2026, 3, 11), QTime(8, 0)});
    add(list, {15, QDate(2026, 3, 1), QTime(10, 0)}); // no period: its own day only, no stall
    // The order is 07:30, 11:00, 15:00. The weekly memo of 3 March recurs on the 10th; the post-it
    // (position 2) is left out although it carries this date.
    EXPECT_EQ(memosOnDay(list, QDate(2026, 3, 10), {}, kNow), QList<int>({1, 3, 0}));
    // The weekly memo is missing here because it only starts on 3 March.
    EXPECT_EQ(memosOnDay(list, QDate(2026, 3, 1), {}, kNow), QList<int>({1, 5}));
    // The planner's week, read in one pass: each day keeps its own Memo and order.
    EXPECT_EQ(memosOnDays(list, QDate(2026, 3, 8), 7, {}, kNow),
              QList<QList<int>>({{1}, {1}, {1, 3, 0}, {1, 4}, {1}, {1}, {1}}));
}

TEST(WeekView, DatesFromMondayAndSlotMapping)
{
    // A Sunday closes its week rather than opening the next, so it goes back six days.
    EXPECT_EQ(mondayOf(QDate(2026, 3, 15)), QDate(2026, 3, 9)); // Sunday -> Monday before
    EXPECT_EQ(mondayOf(QDate(2026, 3, 9)), QDate(2026, 3, 9));
    // Weeks may cross the new year: Friday 1 January 2027 is column 4 of the week that starts on
    // 28 December.
    EXPECT_EQ(mondayOf(QDate(2027, 1, 1)), QDate(2026, 12, 28));
    EXPECT_EQ(columnDate(QDate(2026, 12, 28), 4), QDate(2027, 1, 1));
    EXPECT_EQ(columnDate(QDate(2026, 2, 23), 6), QDate(2026, 3, 1));

    // A slot starts at slot x unit minutes after midnight: 29 x 30 = 870 minutes is 14:30. Slot 48
    // gives 1440 minutes, a full day, and wraps to 00:00.
    const struct
    {
        int slot, unit;
        QTime time;
    } cases[] = {{29, 30, QTime(14, 30)}, {0, 30, QTime(0, 0)}, {47, 30, QTime(23, 30)},
                 {48, 30, QTime(0, 0)},   {7, 1, QTime(0, 7)},  {23, 60, QTime(23, 0)},
                 {3, 15, QTime(0, 45)}};
    for (const auto &s : cases)
        EXPECT_EQ(slotTime(s.slot, s.unit), s.time) << s.slot << " x " << s.unit;
    // Rounds down to the slot that contains the time: 14:45 is 885 minutes, and 885 / 30 gives 29.
    EXPECT_EQ(slotOfTime(QTime(14, 45), 30), 29);
    EXPECT_EQ(slotOfTime(QTime(14, 45), 0), 29); // a broken unit counts as 30
}

TEST(PlannerItem, TextCaptionAndTitle)
{
    // The planner functions below take no formats argument, so the current ones are set first to
    // keep the result independent of the computer's locale.
    setCurrentFormats(italian());
    MemoList list;
    MemoRecord *m = add(list, {MemoKind::Mensile, QDate(2026, 3, 10), QTime(14, 5), 1, 2, "0", "Lavoro"});
    // A double degree sign separates lines and becomes a newline in the planner text; the single
    // one in "20°C" must survive.
    m->field(MemoField::Messaggio) = QString::fromUtf8("Prima riga°°Seconda riga 20°C");
    EXPECT_EQ(plannerItemText(*m, kNow), QString::fromUtf8("14:05 - Prima riga\nSeconda riga 20°C"));
    // The second argument chooses what leads the caption: 0 puts the kind first, 1 the category.
    EXPECT_EQ(plannerItemCaption(*m, 0, kNow), "Mensile - ore 14:05 Lavoro");
    EXPECT_EQ(plannerItemCaption(*m, 1, kNow), "Lavoro - ore 14:05 Mensile");
    // A word after a bracket is capitalised too, the accented letter does not start a new word,
    // and the double space is kept.
    EXPECT_EQ(titleCase(QString::fromUtf8("lunedì 3 marzo 2008  (2 memo)")),
              QString::fromUtf8("Lunedì 3 Marzo 2008  (2 Memo)"));
    EXPECT_EQ(titleCase("0"), "0");
}

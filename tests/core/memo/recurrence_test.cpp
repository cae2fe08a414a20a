/*
 * Checks how a Memo's moment moves in time: single steps with ProssimaRicorrenza, the catch-up of
 * a whole list with AllineaMemoScaduti, the day and month queries, and the search for the next
 * Memo due. A moment takes three forms here: a Moment, a double that the stepping functions
 * advance in place, and the text in the Data field. Where a list is also sorted or searched,
 * catch-up runs first, because both depend on the moments it leaves.
 */
#include "memo/memo_list.h"
#include "memo/recurrence.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

#include <QList>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::customMemo;
using vorteka::test::italian;
using vorteka::test::memoAt;
using vorteka::test::number;

namespace {

// The moments reached by stepping a Memo `steps` times with ProssimaRicorrenza.
QList<Moment> steps(const MemoRecord &memo, int count)
{
    double d = LeggiDataMemo(memo.field(MemoField::Data), Moment());
    QList<Moment> out;
    for (int i = 0; i < count; ++i) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void. A failed step is reported and the loop goes on.
        EXPECT_TRUE(ProssimaRicorrenza(memo, d));
        out << momentFromDateNumber(d);
    }
    return out;
}

} // namespace

// A step works on the moment reached, not on the day first chosen, so a clamped day stays clamped:
// 31 January 2009 gives 28 February, then 28 March. The yearly row shows the same across a leap
// year: 29 February 2008 becomes the 28th in 2009 and is still the 28th in 2012.
TEST(Recurrence, MonthStepsClampAndKeepTheClampedDay)
{
    const struct
    {
        const char *name;
        int kind;
        Moment start;
        QList<Moment> expected;
    } cases[] = {
        {"monthly 31 Jan",
         MemoKind::Mensile,
         at(2009, 1, 31, 10, 0),
         {at(2009, 2, 28, 10, 0), at(2009, 3, 28, 10, 0), at(2009, 4, 28, 10, 0)}},
        {"monthly 31 Jan leap",
         MemoKind::Mensile,
         at(2008, 1, 31, 10, 0),
         {at(2008, 2, 29, 10, 0), at(2008, 3, 29, 10, 0)}},
        {"yearly 29 Feb",
         MemoKind::Annuale,
         at(2008, 2, 29, 7, 30),
         {at(2009, 2, 28, 7, 30), at(2010, 2, 28, 7, 30), at(2011, 2, 28, 7, 30), at(2012, 2, 28, 7, 30)}},
        {"four-yearly 29 Feb", MemoKind::Quadriennale, at(2008, 2, 29), {at(2012, 2, 29), at(2016, 2, 29)}},
        {"bimonthly 31 Dec",
         MemoKind::Bimestrale,
         at(2025, 12, 31, 23, 59),
         {at(2026, 2, 28, 23, 59), at(2026, 4, 28, 23, 59)}},
        {"quarterly 30 Nov", MemoKind::Trimestrale, at(2025, 11, 30), {at(2026, 2, 28), at(2026, 5, 28)}},
        {"semestral 31 Aug", MemoKind::Semestrale, at(2025, 8, 31), {at(2026, 2, 28), at(2026, 8, 28)}},
        {"weekly",
         MemoKind::Settimanale,
         at(2026, 12, 29, 9, 0),
         {at(2027, 1, 5, 9, 0), at(2027, 1, 12, 9, 0)}},
        {"fortnightly", MemoKind::Quindicinale, at(2024, 2, 20), {at(2024, 3, 5), at(2024, 3, 19)}},
    };
    // The length of the expected list sets the number of steps, and the start is not part of it.
    // In the fortnightly row 20 February 2024 plus 14 days is 5 March, since that February has 29
    // days.
    for (const auto &c : cases)
        EXPECT_EQ(steps(memoAt(c.kind, c.start), static_cast<int>(c.expected.size())), c.expected) << c.name;
}

// The unit text selects minutes for 0, hours for 1 and days for 2: 90 of unit 0 from 23:00 gives
// 00:30 the next day. 65537 is 65536 + 1, so its low 16 bits are 1 and the step is one hour, from
// 23:00 to midnight.
TEST(Recurrence, CustomUnitsAndQuantities)
{
    const Moment start = at(2026, 3, 1, 23, 0);
    const struct
    {
        const char *quantity, *unit;
        Moment expected;
    } cases[] = {
        {"90", "0", at(2026, 3, 2, 0, 30)},   {"3", "1", at(2026, 3, 2, 2, 0)},
        {"10", "2", at(2026, 3, 11, 23, 0)},  {"0", "0", at(2026, 3, 1, 23, 1)}, // quantity 0 steps one unit
        {"-5", "1", at(2026, 3, 2, 0, 0)},                                       // below 1 counts as 1
        {"x", "2", at(2026, 3, 2, 23, 0)},                                       // unreadable quantity: 1
        {"2", "", at(2026, 3, 1, 23, 2)},                                        // unreadable unit: minutes
        {"1", "65537", at(2026, 3, 2, 0, 0)}, // only the low 16 bits of the unit count
    };
    for (const auto &c : cases) {
        double d = number(start);
        EXPECT_TRUE(ProssimaRicorrenza(customMemo(start, c.quantity, c.unit), d));
        EXPECT_EQ(momentFromDateNumber(d), c.expected) << c.quantity << " " << c.unit;
    }
}

// A true result does not prove that the number moved: kinds 14 and 16 and custom units 3 and -1
// return true and leave d as it was. A loop that steps until some date is passed would not end on
// them, so it needs hasPeriod() to tell them apart.
TEST(Recurrence, KindsWithoutAStepReportAsDocumented)
{
    const Moment start = at(2026, 3, 1, 12, 0);
    const struct
    {
        MemoRecord memo;
        bool result;
    } cases[] = {
        {memoAt(MemoKind::Singolo, start), false},
        {memoAt(MemoKind::Scaduto, start), false},
        {memoAt(MemoKind::PostIT, start), false},
        {memoAt(MemoKind::Sconosciuto, start), false},
        {memoAt(14, start), true},
        {memoAt(16, start), true},
        {customMemo(start, "1", "3"), true},
        {customMemo(start, "1", "-1"), true},
    };
    for (const auto &c : cases) {
        double d = number(start);
        EXPECT_EQ(ProssimaRicorrenza(c.memo, d), c.result) << c.memo.kind;
        EXPECT_EQ(d, number(start)) << c.memo.kind;
        EXPECT_FALSE(periodOf(c.memo).hasPeriod()) << c.memo.kind;
    }
}

// 100000 minutes are 69 days, 10 hours and 40 minutes, which leads from 1 January to 11 March
// 10:40. The moment is carried as a double, so a tiny error in each step would add up over the
// loop and show in the seconds or milliseconds.
TEST(Recurrence, MinuteStepsNeverDrift)
{
    const MemoRecord memo = customMemo(at(2026, 1, 1, 0, 0), "1", "0");
    double d = number(at(2026, 1, 1, 0, 0));
    for (int i = 0; i < 100000; ++i)
        ProssimaRicorrenza(memo, d);
    // Through the text form too, as the data file keeps it.
    MemoRecord stored = memo;
    stored.setMoment(d, italian());
    const Moment reached = momentFromDateNumber(LeggiDataMemo(stored.field(MemoField::Data), Moment()));
    EXPECT_EQ(reached, at(2026, 3, 11, 10, 40));
    EXPECT_EQ(reached.time().second(), 0);
    EXPECT_EQ(reached.time().msec(), 0);
}

// A Memo is past once its moment lies before the start of the current minute: one set for 10:30 is
// still current at 10:30:59.999 and past at 10:31:00.000. The last row has a later time of day in
// an earlier year, so comparing times alone would fail.
TEST(Recurrence, MemoPassatoUsesTheStartOfTheCurrentMinute)
{
    const Moment memo = at(2026, 6, 1, 10, 30);
    const struct
    {
        Moment now;
        bool past;
    } cases[] = {
        {at(2026, 6, 1, 10, 29, 59, 999), false},
        {at(2026, 6, 1, 10, 30, 0, 0), false}, // its own minute, at zero milliseconds
        {at(2026, 6, 1, 10, 30, 45, 0), false},
        {at(2026, 6, 1, 10, 30, 45, 1), false}, // its own minute with milliseconds
        {at(2026, 6, 1, 10, 30, 59, 999), false},
        {at(2026, 6, 1, 10, 31, 0, 0), true},
        {at(2025, 6, 1, 10, 31, 0, 0), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemoPassato(number(memo), c.now), c.past)
            << c.now.toString(Qt::ISODateWithMs).toStdString();
}

// The keys a catch-up hands to the sort are the moments as the list reads them afterwards:
// empty texts first, unreadable ones last, moved Memo at the moment written, not the one computed.
TEST(CatchUp, ItsSortKeysAreTheMomentsAsWritten)
{
    const Moment now = at(2026, 3, 18, 9, 0, 20, 613);
    MemoList list;
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 1, 9, 0, 0, 1)));
    list.append(memoAt(MemoKind::Singolo, at(2026, 3, 17, 9, 0)));
    list.append(memoAt(MemoKind::Settimanale, at(2026, 3, 18, 9, 0)));
    list.append(memoAt(MemoKind::Mensile, at(2026, 4, 2, 7, 45)));
    MemoRecord garbage = memoAt(MemoKind::Giornaliero, at(2026, 3, 1));
    garbage.field(MemoField::Data) = "domani";
    list.append(garbage);
    MemoRecord empty = memoAt(MemoKind::Singolo, at(2026, 3, 1));
    empty.field(MemoField::Data).clear();
    list.append(empty);
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 17, 8, 59, 59, 999)));

    std::vector<double> keys;
    AllineaMemoScaduti(list, now, italian(), &keys);
    // Key i belongs to the record at position i, as the list is not sorted in between. ASSERT is
    // needed because the loop would index past the end of a vector that is too short.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(keys[static_cast<std::size_t>(i)], sortKeyOf(*list.at(i))) << i;
}

// A moment that cannot be read is never taken for the current one: its Memo is not due now nor
// later, is neither expired nor moved on (its text stays as written), lies on no day of the
// calendar and sorts after every readable Memo, in list order.
TEST(CatchUp, AnUnreadableMomentIsNeverDueNeverMovedAndSortsLast)
{
    // Looking like a number is not enough to be readable: momentUnreadable must hold for 3000000
    // and -700000 just as for domani.
    const char *const texts[] = {"3000000", "domani", "1e300", "-700000", "39508,5,1", "  #46083 "};
    const int kinds[] = {MemoKind::Singolo, MemoKind::Giornaliero, MemoKind::Annuale,
                         MemoKind::Personalizzato};
    const Moment loadedAt = at(2026, 3, 18, 9, 0, 20, 613);
    for (const char *text : texts) {
        for (const int kind : kinds) {
            SCOPED_TRACE(std::string(text) + " kind " + std::to_string(kind));
            MemoList list;
            // The pointers from append are still used after further appends and after
            // RiordinaMemo, so the list has to keep its records at fixed addresses while their
            // order changes.
            MemoRecord *unreadable = list.append(memoAt(kind, loadedAt, QStringLiteral("illeggibile")));
            unreadable->field(MemoField::Data) = QString::fromLatin1(text);
            MemoRecord *other = list.append(memoAt(kind, loadedAt));
            other->field(MemoField::Data) = QString::fromLatin1(text);
            MemoRecord *readable = list.append(memoAt(MemoKind::Settimanale, at(2026, 3, 25, 8, 0)));
            EXPECT_TRUE(momentUnreadable(*unreadable));

            // Due neither in the minute of the load nor in any later one.
            for (const Moment &now : {loadedAt, loadedAt.addMSecs(59311), loadedAt.addDays(400)}) {
                // 59311 ms after 09:00:20.613 is 09:01:19.924, the next minute. After 400 days the
                // weekly Memo of 25 March 2026 is long past, so catch-up has to move it on before
                // nextDueIndex can find it at 0.
                AllineaMemoScaduti(list, now, italian());
                list.RiordinaMemo();
                EXPECT_EQ(list.at(0), readable);
                EXPECT_EQ(list.at(1), unreadable);
                EXPECT_EQ(list.at(2), other);
                EXPECT_EQ(nextDueIndex(list, now, QString()), 0);
                EXPECT_FALSE(MemoNelGiorno(*unreadable, now.date(), now));
                EXPECT_EQ(unreadable->kind, kind);
                EXPECT_EQ(unreadable->field(MemoField::Data), QString::fromLatin1(text));
            }
        }
    }
}

// The weekly Memo steps from 25 February over 4, 11 and 18 March; the last, at 08:00, is before
// 09:00, so it ends on 25 March. The daily one stops at 18 March 09:00, because the minute of now
// is not past yet.
TEST(CatchUp, MovesRecurringMemoToTheirFirstOccurrenceThatIsNotPast)
{
    const Moment now = at(2026, 3, 18, 9, 0, 20);
    const QString other = "10.0.0.99";
    MemoList list;
    MemoRecord *weekly = list.append(memoAt(MemoKind::Settimanale, at(2026, 2, 25, 8, 0)));
    MemoRecord *disabledDaily = list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 10, 9, 0)));
    disabledDaily->enabled = false;
    MemoRecord *foreignMonthly = list.append(memoAt(MemoKind::Mensile, at(2025, 12, 31, 20, 0)));
    foreignMonthly->field(MemoField::Proprietario) = other;
    MemoRecord *single = list.append(memoAt(MemoKind::Singolo, at(2026, 3, 17, 9, 0)));
    const QString singleDate = single->field(MemoField::Data);
    MemoRecord *future = list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 18, 9, 1)));
    const QString futureDate = future->field(MemoField::Data);
    MemoRecord *postIt = list.append(memoAt(MemoKind::PostIT, at(2020, 1, 1)));

    // The count covers the three recurring Memo that moved and the single one that expired. The
    // daily Memo due at 09:01 and the PostIT are left alone and not counted.
    EXPECT_EQ(AllineaMemoScaduti(list, now, italian()), 4);

    EXPECT_EQ(test::momentOf(*weekly), at(2026, 3, 25, 8, 0)); // three missed, none shown
    // The moment also shows in the caption and in the Ora field, so moving a Memo has to refresh
    // them together with Data.
    EXPECT_EQ(weekly->caption, "25/03/2026");
    EXPECT_EQ(weekly->field(MemoField::Ora), "08:00");
    EXPECT_EQ(test::momentOf(*disabledDaily), at(2026, 3, 18, 9, 0));   // disabled Memo move too
    EXPECT_EQ(test::momentOf(*foreignMonthly), at(2026, 3, 28, 20, 0)); // clamped via February
    EXPECT_EQ(single->kind, MemoKind::Scaduto);
    EXPECT_EQ(single->field(MemoField::Data), singleDate);
    EXPECT_EQ(future->field(MemoField::Data), futureDate);
    EXPECT_EQ(test::momentOf(*postIt), at(2020, 1, 1));
}

// Ten years of minutes are 3652 days, or 5258880 steps. Divided by 7 that leaves 4, so the first
// multiple not yet past comes 3 minutes after 09:00. From the start of 1990 to 09:00 there are
// 317409 hours, one short of a multiple of 5, hence 10:00. The monthly row is clamped in February
// 1950 and keeps the 28th from then on.
TEST(CatchUp, LongPausesCostNothingAndLandExactly)
{
    const Moment now = at(2026, 3, 18, 9, 0, 30, 500);
    const struct
    {
        const char *name;
        MemoRecord memo;
        Moment expected;
    } cases[] = {
        {"every minute, ten years", customMemo(at(2016, 3, 18, 9, 0), "1", "0"), at(2026, 3, 18, 9, 0)},
        {"every 7 minutes", customMemo(at(2016, 3, 18, 9, 0), "7", "0"), at(2026, 3, 18, 9, 3)},
        {"every 5 hours", customMemo(at(1990, 1, 1, 0, 0), "5", "1"), at(2026, 3, 18, 10, 0)},
        {"daily from 1899", memoAt(MemoKind::Giornaliero, at(1899, 12, 30, 6, 15)), at(2026, 3, 19, 6, 15)},
        {"monthly 31st from 1950", memoAt(MemoKind::Mensile, at(1950, 1, 31, 12, 0)), at(2026, 3, 28, 12, 0)},
        {"yearly 30 Apr", memoAt(MemoKind::Annuale, at(1800, 4, 30, 8, 0)), at(2026, 4, 30, 8, 0)},
        // Jan, Mar, May, Jul have 31 days, then September clamps to the 30th for good.
        {"bimonthly 31 Jan", memoAt(MemoKind::Bimestrale, at(1700, 1, 31)), at(2026, 3, 30)},
        {"four-yearly 29 Feb", memoAt(MemoKind::Quadriennale, at(1904, 2, 29)), at(2028, 2, 29)},
    };
    for (const auto &c : cases) {
        MemoList list;
        MemoRecord *memo = list.append(c.memo);
        AllineaMemoScaduti(list, now, italian());
        EXPECT_EQ(test::momentOf(*memo), c.expected) << c.name;
    }
}

// The step from 29 February 2096 reaches 28 February 2100, which is past on 1 January 2104. The
// next step starts from the 28th and keeps it, even though 2104 is a leap year again.
TEST(CatchUp, FourYearlyMemoClampsOnlyAtACenturyWithoutLeapDay)
{
    MemoList list;
    MemoRecord *memo = list.append(memoAt(MemoKind::Quadriennale, at(2096, 2, 29)));
    AllineaMemoScaduti(list, at(2104, 1, 1), italian());
    EXPECT_EQ(test::momentOf(*memo), at(2104, 2, 28)); // 2100 has no 29 February
}

TEST(CatchUp, WallClockTimesIgnoreDaylightSaving)
{
    // 29 March 2026 02:30 does not exist in most of Europe; the Memo keeps its wall-clock time.
    qputenv("TZ", "Europe/Rome");
    MemoList list;
    MemoRecord *daily = list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 27, 2, 30)));
    MemoRecord *hourly = list.append(customMemo(at(2026, 3, 28, 23, 0), "1", "1"));
    AllineaMemoScaduti(list, at(2026, 3, 30, 0, 0), italian());
    // The environment belongs to the whole test process, so TZ is cleared right after the
    // catch-up.
    qunsetenv("TZ");
    EXPECT_EQ(test::momentOf(*daily), at(2026, 3, 30, 2, 30));
    EXPECT_EQ(daily->field(MemoField::Ora), "02:30");
    EXPECT_EQ(test::momentOf(*hourly), at(2026, 3, 30, 0, 0)); // 25 plain hours
}

// A Memo without a period must be neither moved nor expired, even years after its moment. Asking
// for March 2026 and then for January 2020 works with the same d, because nothing advances it.
TEST(CatchUp, KindsWithoutAPeriodNeverStallAnyLoop)
{
    const Moment now = at(2026, 3, 18, 12, 0);
    const QList<MemoRecord> memos = {memoAt(14, at(2020, 1, 1)), memoAt(15, at(2020, 1, 1)),
                                     memoAt(16, at(2020, 1, 1)), customMemo(at(2020, 1, 1), "1", "3")};
    for (const MemoRecord &memo : memos) {
        MemoList list;
        MemoRecord *row = list.append(memo);
        EXPECT_EQ(AllineaMemoScaduti(list, now, italian()), 0);
        EXPECT_EQ(row->kind, memo.kind);
        EXPECT_TRUE(MemoNelGiorno(memo, QDate(2020, 1, 1), now));
        EXPECT_FALSE(MemoNelGiorno(memo, QDate(2026, 3, 18), now));
        double d = number(at(2020, 1, 1));
        EXPECT_FALSE(MemoNelMese(memo, QDate(2026, 3, 1), d));
        EXPECT_TRUE(MemoNelMese(memo, QDate(2020, 1, 15), d));
    }
}

// Occurrences are counted from the Memo's own moment onwards. From 1 March 00:00, steps of 36
// hours fall on 2 March 12:00, 4 March 00:00, 5 March 12:00 and 7 March 00:00, which skips the
// 6th. The Memo of 31 January is clamped in February, so it meets 28 April but not 31 May.
TEST(Occurrences, MemoNelGiornoStepsForwardOnly)
{
    const Moment now = at(2026, 3, 18, 12, 0);
    const struct
    {
        const char *name;
        MemoRecord memo;
        QDate day;
        bool expected;
    } cases[] = {
        {"daily, later day", memoAt(MemoKind::Giornaliero, at(2026, 3, 1, 9, 0)), QDate(2026, 4, 2), true},
        {"daily, day before its moment", memoAt(MemoKind::Giornaliero, at(2026, 3, 20, 9, 0)),
         QDate(2026, 3, 19), false},
        {"weekly, off day", memoAt(MemoKind::Settimanale, at(2026, 3, 2)), QDate(2026, 3, 17), false},
        {"weekly, on day", memoAt(MemoKind::Settimanale, at(2026, 3, 2)), QDate(2026, 3, 16), true},
        {"monthly clamped", memoAt(MemoKind::Mensile, at(2026, 1, 31)), QDate(2026, 4, 28), true},
        {"monthly not back to 31", memoAt(MemoKind::Mensile, at(2026, 1, 31)), QDate(2026, 5, 31), false},
        {"expired on its day", memoAt(MemoKind::Scaduto, at(2026, 3, 2, 8, 0)), QDate(2026, 3, 2), true},
        {"single, other day", memoAt(MemoKind::Singolo, at(2026, 3, 2)), QDate(2026, 3, 3), false},
        {"PostIT never", memoAt(MemoKind::PostIT, at(2026, 3, 2)), QDate(2026, 3, 2), false},
        {"unknown never", memoAt(MemoKind::Sconosciuto, at(2026, 3, 2)), QDate(2026, 3, 2), false},
        {"every 36 hours", customMemo(at(2026, 3, 1, 0, 0), "36", "1"), QDate(2026, 3, 5), true},
        {"every 36 hours, gap", customMemo(at(2026, 3, 1, 0, 0), "36", "1"), QDate(2026, 3, 6), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemoNelGiorno(c.memo, c.day, now), c.expected) << c.name;
}

// MemoNelMese advances d for a recurring Memo, so one variable has to serve the whole sequence,
// starting at the Memo's moment and asked for months in ascending order. The day of the date
// passed need not match: 10 January gives true for a Memo of the 31st.
TEST(Occurrences, MemoNelMeseCarriesItsStartFromMonthToMonth)
{
    const MemoRecord quarterly = memoAt(MemoKind::Trimestrale, at(2026, 1, 31, 9, 0));
    double d = number(at(2026, 1, 31, 9, 0));
    QList<bool> marks;
    for (int month = 1; month <= 12; ++month)
        marks << MemoNelMese(quarterly, QDate(2026, month, 10), d);
    EXPECT_EQ(marks,
              QList<bool>({true, false, false, true, false, false, true, false, false, true, false, false}));
    // 31 Jan, 30 Apr, 30 Jul, 30 Oct; December's test left it on the first one after it.
    EXPECT_EQ(momentFromDateNumber(d), at(2027, 1, 30, 9, 0));

    const MemoRecord single = memoAt(MemoKind::Singolo, at(2026, 5, 31));
    double s = number(at(2026, 5, 31));
    EXPECT_FALSE(MemoNelMese(single, QDate(2026, 4, 1), s));
    EXPECT_TRUE(MemoNelMese(single, QDate(2026, 5, 1), s));
    EXPECT_FALSE(MemoNelMese(single, QDate(2026, 6, 1), s));
}

// Five rows that must be skipped come first, and the search gives -1 while they are alone. Once
// the daily Memo is added the answer is 5, its zero-based position with the skipped rows counted.
TEST(NextDue, FirstEnabledFutureMemoOfThisStation)
{
    const Moment now = at(2026, 3, 18, 12, 0, 10);
    const QString here = "10.0.0.1";
    MemoList list;
    list.append(memoAt(MemoKind::Singolo, at(2026, 3, 18, 11, 59)));    // past
    list.append(memoAt(MemoKind::Scaduto, at(2026, 3, 18, 12, 5)));     // expired
    list.append(memoAt(MemoKind::PostIT, at(2026, 3, 18, 12, 5)));      // PostIT
    MemoRecord off = memoAt(MemoKind::Singolo, at(2026, 3, 18, 12, 5)); // disabled
    off.enabled = false;
    list.append(off);
    MemoRecord foreign = memoAt(MemoKind::Singolo, at(2026, 3, 18, 12, 5));
    foreign.field(MemoField::Proprietario) = "10.0.0.2";
    list.append(foreign);
    EXPECT_EQ(nextDueIndex(list, now, here), -1);
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 3, 18, 12, 0))); // this minute: still due
    EXPECT_EQ(nextDueIndex(list, now, here), 5);
}

// Hostile files: each one is read within the import's limits, quickly, and what was left out is
// said. The big inputs are made here, never stored.
#include "ical/icalendar.h"

#include "ical_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorteka;
using vorteka::test::italian;

namespace {

QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Prova//IT\r\n" + body + "END:VCALENDAR\r\n";
}

QByteArray event(int uid, const QByteArray &lines)
{
    return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(uid) + "\r\nDTSTART:20270113T100000\r\n" + lines +
           "END:VEVENT\r\n";
}

// A zone whose daylight time repeats at `freq`.
QByteArray restlessZone(const char *freq)
{
    // Standard time starts on the full minute and daylight time 30 seconds later, so the offset
    // flips twice in each period. From 1970 to 2027 each half repeats about 500000 times at HOURLY
    // and 30 million times at MINUTELY, a costly walk for one start time.
    return QByteArray(
               "BEGIN:VTIMEZONE\r\nTZID:Marte/Inquieto\r\n"
               "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
               "RRULE:FREQ=") +
           freq +
           "\r\nEND:STANDARD\r\n"
           "BEGIN:DAYLIGHT\r\nDTSTART:19700101T000030\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
           "RRULE:FREQ=" +
           freq + "\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
}

QByteArray zonedEvent(const char *freq)
{
    return calendar(restlessZone(freq) +
                    "BEGIN:VEVENT\r\nUID:z\r\nDTSTART;TZID=Marte/Inquieto:20270113T100000\r\n"
                    "SUMMARY:Zona\r\nEND:VEVENT\r\n");
}

struct HostileCase
{
    const char *name;
    // A function rather than the bytes, so that a large input is built when its test runs and not
    // at program start.
    std::function<QByteArray()> file;
    bool readable;
    int entries;
    int memos;
    // Counts events, not the Memo they would have made.
    int overLimit;
    QStringList says; // texts the report (or the refusal) holds, one line each, in order
};

class ICalLimits : public ::testing::TestWithParam<HostileCase>
{
};

TEST_P(ICalLimits, EndsWithTheBoundedResultAndSaysWhy)
{
    vorteka::test::useRomeTime();
    const HostileCase &c = GetParam();
    ICalendarImportOptions options;
    options.now = makeMoment(QDate(2027, 1, 2), QTime(8, 0, 0, 375));
    const ICalendarImport read = decodeICalendar(c.file(), options, italian());
    EXPECT_EQ(read.readable, c.readable);
    EXPECT_EQ(read.entries, c.entries);
    EXPECT_EQ(static_cast<int>(read.memos.size()), c.memos);
    EXPECT_EQ(read.overLimit, c.overLimit);
    // A refused file explains itself in `refused`, a readable one in `report`; as lists both go
    // through the same checks.
    const QStringList said = read.readable ? read.report : QStringList{read.refused};
    ASSERT_EQ(said.size(), c.says.size()) << said.join(QLatin1Char('\n')).left(2000).toStdString();
    for (qsizetype i = 0; i < said.size(); ++i)
        EXPECT_TRUE(said.at(i).contains(c.says.at(i))) << said.at(i).left(2000).toStdString();
}

// The secondly rule asks for 30 February, a day that never comes, so COUNT=5 could not end a
// search for it; the rule is turned down for its frequency instead. In the two zone cases the
// event survives and only the zone is dropped, which gives two lines: one for the definition, one
// for the event's TZID.
const HostileCase kHostile[] = {
    {"DeepNesting",
     [] { return QByteArray("BEGIN:VCALENDAR\r\n").repeated(200000); },
     false,
     0,
     0,
     0,
     {QStringLiteral("Riga 9: componenti annidati oltre 8 livelli")}},
    {"NestingWithinTheLimitIsRead",
     [] {
         // One calendar wrapped six more times makes seven levels and the event inside is the
         // eighth, exactly the limit.
         QByteArray inner = calendar(event(1, "SUMMARY:Dentro\r\n"));
         for (int i = 0; i < 6; ++i)
             inner = calendar(inner);
         return inner;
     },
     true,
     1,
     1,
     0,
     {}},
    {"ImpossibleSecondlyRule",
     [] { return calendar(event(1, "RRULE:FREQ=SECONDLY;COUNT=5;BYMONTH=2;BYMONTHDAY=30\r\n")); },
     true,
     1,
     0,
     0,
     {QStringLiteral("più fitta di un giorno")}},
    {"MinutelyZone",
     [] { return zonedEvent("MINUTELY"); },
     true,
     1,
     1,
     0,
     {QStringLiteral("«Marte/Inquieto» non usato"), QStringLiteral("«Marte/Inquieto» sconosciuto")}},
    {"HourlyZone",
     [] { return zonedEvent("HOURLY"); },
     true,
     1,
     1,
     0,
     {QStringLiteral("«Marte/Inquieto» non usato"), QStringLiteral("«Marte/Inquieto» sconosciuto")}},
    {"ManyEventsTimesCount",
     [] {
         // 2000 events ask for 200000 Memo. The first 100 fill the cap of 10000 and the other 1900
         // show up only in `overLimit`, with no report line.
         QByteArray body;
         for (int i = 0; i < 2000; ++i)
             body += event(i, "RRULE:FREQ=DAILY;COUNT=100\r\n");
         return calendar(body);
     },
     true,
     2000,
     ical_limits::kMaxMemos,
     2000 - ical_limits::kMaxMemos / 100,
     {}},
    {"TheFileBudgetOfSteps",
     [] {
         // Every half-hour in UTC: each event's daylight-time check walks a year of steps.
         QByteArray body;
         // Running out of budget costs only the check: all 20 events still become Memo, and 20 -
         // 14 = 6 lines are reported.
         for (int i = 0; i < 20; ++i)
             body += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
                     "\r\nDTSTART:20270413T100000Z\r\nRRULE:FREQ=MINUTELY;INTERVAL=30\r\nEND:VEVENT\r\n";
         return calendar(body);
     },
     true, 20, 20, 0,
     // Each event's check walks about 2 * 17520 steps: the budget covers 14 of them, the rest are
     // said unchecked.
     QStringList(6, QStringLiteral("ora legale locale non è stato fatto: il file richiede troppi calcoli"))},
    {"HugeSummaryLine",
     [] {
         // A folded line: the limit is on the line as read, not on one physical line.
         QByteArray folded = "SUMMARY:" + QByteArray(70, 'x');
         // 2 * 262144 / 70 gives 7489 continuations, 524230 bytes once joined, while each physical
         // line holds about 71. Only SUMMARY is dropped; the event still becomes a Memo.
         for (int i = 0; i < 2 * ical_limits::kMaxLineBytes / 70; ++i)
             folded += "\r\n " + QByteArray(70, 'y');
         return calendar(event(1, folded + "\r\n"));
     },
     true,
     1,
     1,
     0,
     {QStringLiteral("riga 7: più lunga di 262144 byte, ignorata")}},
};

INSTANTIATE_TEST_SUITE_P(Hostile, ICalLimits, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<HostileCase> &row) {
                             // GoogleTest makes this part of the test's name, so `name` must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(row.param.name);
                         });

} // namespace

namespace {

TEST(ICalProgress, CountsTheEventsAndAFalseAnswerStopsTheReading)
{
    QByteArray body;
    for (int i = 0; i < 5; ++i)
        body += event(i, "SUMMARY:Evento\r\n");
    ICalendarImportOptions options;
    options.now = makeMoment(QDate(2027, 1, 2), QTime(8, 0, 0, 375));
    QList<std::pair<int, int>> calls;
    // No count equals -1, so the first reading is never stopped. The callback captures `stopAt` by
    // reference, so setting it to 2 later changes what the same callback answers.
    int stopAt = -1;
    options.progress = [&](int read, int total) {
        calls.append({read, total});
        return read != stopAt;
    };

    const ICalendarImport whole = decodeICalendar(calendar(body), options, italian());
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.memos.size(), 5U);
    // The call comes before each event with the number already read, so the last one is 4 of 5 and
    // 5 of 5 never comes.
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}));

    calls.clear();
    stopAt = 2;
    const ICalendarImport stopped = decodeICalendar(calendar(body), options, italian());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.memos.empty()) << "nothing half read is kept";
    EXPECT_EQ(stopped.entries, 0);
    // The calls for 0, 1 and 2: the false answer at 2 ends the reading, and the two events already
    // read are dropped.
    EXPECT_EQ(calls.size(), 3);
}

} // namespace

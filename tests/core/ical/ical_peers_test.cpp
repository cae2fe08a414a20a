// Files as other calendars write them: what each event becomes, and what is reported instead.
#include "ical/icalendar.h"
#include "memo/recurrence.h"

#include "ical_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace vorteka;
using vorteka::test::italian;

namespace {

// Given both to the decoder and to displayMessage, so that expected messages can be written with
// plain line breaks. Both sides have to use the same character.
const QChar kMarker(176);

struct Expected
{
    // The MemoKind as a number. In the cases below 0 is a single date, 1 daily, 3 weekly, 4 every
    // two weeks, 9 every six months, 10 yearly and 17 a custom interval.
    int kind;
    const char *moment; // local wall clock, "yyyy-MM-dd HH:mm"
    // Null means that the message is not compared, which suits the cases that are only about
    // dates.
    const char *message = nullptr;
    // Compared for custom intervals only; rowOf gives 0 for the other kinds. The unit is not
    // compared: every 3 days and every 6 hours are both kind 17, told apart by 3 and 6.
    int quantity = 0;
};

struct PeerCase
{
    const char *name;
    // Null for the one case whose text is put together in the test from kOwnZone.
    const char *events; // between BEGIN:VCALENDAR and END:VCALENDAR, lines ending in \n
    std::vector<Expected> memos;
    // The exact number of report lines, so the default 0 also asserts that nothing was reported.
    int reported = 0;
    const char *reportSays = nullptr; // a text the report must hold
};

// The line ends are converted in one pass over the whole text. `events` must therefore use bare
// \n, since a \r\n already there would come out with two \r. A \n followed by a space stays a
// folded line.
QByteArray calendar(const char *events)
{
    QByteArray text = QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Prova//Calendario//IT\n") + events +
                      "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// Leaves the time for all-day events at the options' default, which is where the 09:00 of the
// all-day cases comes from.
ICalendarImport import(const QByteArray &file)
{
    ICalendarImportOptions options;
    options.now = makeMoment(QDate(2027, 1, 1), QTime(8, 0, 0, 125));
    options.marker = kMarker;
    return decodeICalendar(file, options, italian());
}

using Row = std::tuple<QString, int, QString, int>;

// Reduces a Memo to what a case can state, with the moment first. Its year-to-minute text sorts in
// time order, and seconds and milliseconds are left out of the comparison.
Row rowOf(const MemoRecord &m, bool withMessage)
{
    return {momentFromDateNumber(sortKeyOf(m)).toString(QStringLiteral("yyyy-MM-dd HH:mm")), m.kind,
            withMessage ? displayMessage(m.field(MemoField::Messaggio), kMarker) : QString(),
            m.kind == MemoKind::Personalizzato ? m.quantity() : 0};
}

// The offset is the same before and after, so the zone never changes. Its name is not one the
// system knows, so only this definition can give the right time: 09:00 at +05:30 is 03:30 UTC,
// 04:30 in Rome in winter.
const char *const kOwnZone = "BEGIN:VTIMEZONE\nTZID:Fuso di prova\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                             "TZOFFSETFROM:+0530\nTZOFFSETTO:+0530\nEND:STANDARD\nEND:VTIMEZONE\n";

// Weekday rules are split into one Memo for each day, beginning at that day's first occurrence.
// With INTERVAL=2 and TU,TH from Wednesday 13 January, the start matches no listed day and becomes
// a single Memo. Thursday 14 is in the same week, while Tuesday 12 is already past, so Tuesday
// begins two weeks on, on the 26th. Rules with a count or an end date become single dates instead,
// less the EXDATE ones.
const PeerCase kCases[] = {
    {"all-day event at the all-day time",
     "BEGIN:VEVENT\nUID:1\nDTSTART;VALUE=DATE:20270310\nDTEND;VALUE=DATE:20270311\nSUMMARY:Compleanno\n"
     "END:VEVENT\n",
     {{0, "2027-03-10 09:00", "Compleanno"}}},
    {"all-day weekly event",
     "BEGIN:VEVENT\nUID:2\nDTSTART;VALUE=DATE:20270310\nRRULE:FREQ=WEEKLY\nSUMMARY:Palestra\nEND:VEVENT\n",
     {{3, "2027-03-10 09:00"}}},
    {"zone defined in the file", nullptr, {{0, "2027-01-15 04:30"}}},
    {"zone known to the system",
     "BEGIN:VEVENT\nUID:4\nDTSTART;TZID=Asia/Tokyo:20270115T090000\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-15 01:00"}}},
    {"zone by its Windows name",
     "BEGIN:VEVENT\nUID:5\nDTSTART;TZID=Tokyo Standard Time:20270115T090000\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-15 01:00"}}},
    {"UTC time in summer",
     "BEGIN:VEVENT\nUID:6\nDTSTART:20270715T080000Z\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-07-15 10:00"}}},
    {"unknown zone taken as local and reported",
     "BEGIN:VEVENT\nUID:7\nDTSTART;TZID=Marte/Base:20270115T090000\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-15 09:00"}},
     1},
    {"folded lines, one through a letter's bytes",
     "BEGIN:VEVENT\nUID:8\nDTSTART:20270115T090000\nSUMMARY:Visita dal dentista, con una descrizione lun\n "
     "ga: perch\xC3\n"
     " \xA9 no\nDESCRIPTION:Visita dal dentista, con una descrizione lun\n ga: perch\xC3\xA9 no\\nPortare le "
     "lastre\n"
     "END:VEVENT\n",
     {{0, "2027-01-15 09:00",
       "Visita dal dentista, con una descrizione lunga: perch\u00e9 no\nPortare le lastre"}}},
    {"title and a different description",
     "BEGIN:VEVENT\nUID:9\nDTSTART:20270115T090000\nSUMMARY:Cena\nDESCRIPTION:Da Mario\nEND:VEVENT\n",
     {{0, "2027-01-15 09:00", "Cena\nDa Mario"}}},
    {"three weekdays become three weekly Memo",
     "BEGIN:VEVENT\nUID:10\nDTSTART:20270113T100000\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR\nSUMMARY:x\nEND:"
     "VEVENT\n",
     {{3, "2027-01-13 10:00"}, {3, "2027-01-15 10:00"}, {3, "2027-01-18 10:00"}}},
    {"weekdays without the start's: the start still counts",
     "BEGIN:VEVENT\nUID:11\nDTSTART:20270113T100000\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH\nSUMMARY:x\n"
     "END:VEVENT\n",
     {{0, "2027-01-13 10:00"}, {4, "2027-01-14 10:00"}, {4, "2027-01-26 10:00"}}},
    {"a count becomes its occurrences",
     "BEGIN:VEVENT\nUID:12\nDTSTART:20270113T100000\nRRULE:FREQ=DAILY;COUNT=3\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-13 10:00"}, {0, "2027-01-14 10:00"}, {0, "2027-01-15 10:00"}}},
    {"an end date with an exception",
     "BEGIN:VEVENT\nUID:13\nDTSTART:20270113T100000\nRRULE:FREQ=WEEKLY;UNTIL=20270203T235959Z\n"
     "EXDATE:20270120T100000\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-13 10:00"}, {0, "2027-01-27 10:00"}, {0, "2027-02-03 10:00"}}},
    {"extra dates of a single event",
     "BEGIN:VEVENT\nUID:14\nDTSTART:20270113T100000\nRDATE:20270201T110000,20270301T120000\nSUMMARY:x\n"
     "END:VEVENT\n",
     {{0, "2027-01-13 10:00"}, {0, "2027-02-01 11:00"}, {0, "2027-03-01 12:00"}}},
    {"intervals Vorteka repeats",
     "BEGIN:VEVENT\nUID:15\nDTSTART:20270113T100000\nRRULE:FREQ=YEARLY\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:16\nDTSTART:20270113T100000\nRRULE:FREQ=DAILY;INTERVAL=3\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:17\nDTSTART:20270113T100000\nRRULE:FREQ=HOURLY;INTERVAL=6\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:18\nDTSTART:20270113T100000\nRRULE:FREQ=MONTHLY;INTERVAL=6;BYMONTHDAY=13\nSUMMARY:x\n"
     "END:VEVENT\n",
     {{10, "2027-01-13 10:00"},
      {17, "2027-01-13 10:00", nullptr, 3},
      {17, "2027-01-13 10:00", nullptr, 6},
      {9, "2027-01-13 10:00"}}},
    {"rules without an equivalent are reported, one line each",
     "BEGIN:VEVENT\nUID:19\nDTSTART:20270113T100000\nRRULE:FREQ=DAILY\nEXDATE:20270114T100000\nSUMMARY:x\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:20\nDTSTART:20270111T100000\nRRULE:FREQ=MONTHLY;BYDAY=2MO\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:21\nDTSTART:20270131T100000\nRRULE:FREQ=MONTHLY\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:22\nDTSTART:20270113T100000\nRRULE:FREQ=MONTHLY;INTERVAL=5\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:23\nDTSTART:20270113T100000\nRRULE:FREQ=DAILY;COUNT=500\nSUMMARY:x\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:24\nSUMMARY:senza data\nEND:VEVENT\n",
     {},
     6},
    // RFC 5545 writes UNTIL in UTC beside a start with a zone: the last occurrence still counts,
    // whether the zone is the system's, the file's own or named as Windows names it.
    {"end in UTC of an event in a zone of the system",
     "BEGIN:VEVENT\nUID:30\nDTSTART;TZID=Europe/"
     "Rome:20270113T100000\nRRULE:FREQ=WEEKLY;UNTIL=20270203T090000Z\n"
     "SUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-13 10:00"}, {0, "2027-01-20 10:00"}, {0, "2027-01-27 10:00"}, {0, "2027-02-03 10:00"}}},
    {"end in UTC of an event in the file's own zone",
     "BEGIN:VTIMEZONE\nTZID:Fuso delle prove\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0530\n"
     "TZOFFSETTO:+0530\nEND:STANDARD\nEND:VTIMEZONE\n"
     "BEGIN:VEVENT\nUID:31\nDTSTART;TZID=Fuso delle prove:20270113T100000\n"
     "RRULE:FREQ=DAILY;UNTIL=20270115T043000Z\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-13 05:30"}, {0, "2027-01-14 05:30"}, {0, "2027-01-15 05:30"}}},
    {"end in UTC of an event in a zone by its Windows name",
     "BEGIN:VEVENT\nUID:32\nDTSTART;TZID=Tokyo Standard Time:20270113T090000\n"
     "RRULE:FREQ=DAILY;UNTIL=20270115T000000Z\nSUMMARY:x\nEND:VEVENT\n",
     {{0, "2027-01-13 01:00"}, {0, "2027-01-14 01:00"}, {0, "2027-01-15 01:00"}}},
    // An endless rule repeats on its own zone's clock: where that one and the local one change
    // for daylight saving on other days, or not at all, the Memo keeps the start's local time
    // and the report says from when the event is elsewhere.
    {"weekly event in UTC across the change to summer time",
     "BEGIN:VEVENT\nUID:33\nDTSTART:20270113T090000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:x\nEND:VEVENT\n",
     {{3, "2027-01-13 10:00"}},
     1,
     "31/03/2027 l'evento cade alle 11:00"},
    {"weekly event in New York, whose summer time starts earlier",
     "BEGIN:VEVENT\nUID:34\nDTSTART;TZID=America/New_York:20270113T090000\nRRULE:FREQ=WEEKLY\nSUMMARY:x\n"
     "END:VEVENT\n",
     {{3, "2027-01-13 15:00"}},
     1,
     "17/03/2027 l'evento cade alle 14:00"},
    {"weekdays in UTC, one Memo each",
     "BEGIN:VEVENT\nUID:35\nDTSTART:20270113T090000Z\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\nSUMMARY:x\nEND:VEVENT\n",
     {{3, "2027-01-13 10:00"}, {3, "2027-01-18 10:00"}},
     1,
     "29/03/2027 l'evento cade alle 11:00"},
    {"daily event in Berlin keeps the local time",
     "BEGIN:VEVENT\nUID:36\nDTSTART;TZID=Europe/Berlin:20270113T090000\nRRULE:FREQ=DAILY\nSUMMARY:x\n"
     "END:VEVENT\n",
     {{1, "2027-01-13 09:00"}}},
    {"yearly event in UTC in winter keeps the local time",
     "BEGIN:VEVENT\nUID:37\nDTSTART:20270113T090000Z\nRRULE:FREQ=YEARLY\nSUMMARY:x\nEND:VEVENT\n",
     {{10, "2027-01-13 10:00"}}},
    {"to-dos with a start, and without",
     "BEGIN:VTODO\nUID:25\nDTSTART:20270113T100000\nSUMMARY:Pagare\nEND:VTODO\n"
     "BEGIN:VTODO\nUID:26\nDUE:20270113T100000\nSUMMARY:Senza inizio\nEND:VTODO\n",
     {{0, "2027-01-13 10:00", "Pagare"}},
     1},
};

} // namespace

TEST(ICalPeers, EachEventBecomesWhatVortekaCanRepeatOrIsReported)
{
    // The expected moments are Rome wall-clock times, so the zone has to be set before anything is
    // decoded: 08:00 UTC in July is expected as 10:00.
    vorteka::test::useRomeTime();
    for (const PeerCase &c : kCases) {
        // The joined bytes are a temporary that lives until the end of the full expression.
        // calendar() builds its own array from the pointer before then, so the pointer must not be
        // kept in a variable for later use.
        const QByteArray file =
            c.events ? calendar(c.events)
                     : calendar((QByteArray(kOwnZone) + "BEGIN:VEVENT\nUID:3\nDTSTART;TZID=Fuso di prova:"
                                                        "20270115T090000\nSUMMARY:x\nEND:VEVENT\n")
                                    .constData());
        const ICalendarImport got = import(file);
        EXPECT_TRUE(got.readable) << c.name;
        EXPECT_EQ(int(got.report.size()), c.reported) << c.name << ": " << got.report.join('|').toStdString();
        // Where a time shift is expected, the text fixes the first date that differs. New York
        // goes to summer time on 14 March 2027, two weeks before Rome, so on Wednesday 17 March
        // 09:00 there is 14:00 in Rome and no longer 15:00.
        if (c.reportSays) {
            EXPECT_TRUE(got.report.join('|').contains(QString::fromUtf8(c.reportSays)))
                << c.name << ": " << got.report.join('|').toStdString();
        }
        std::vector<Row> want;
        std::vector<Row> have;
        for (const Expected &e : c.memos)
            want.emplace_back(QString::fromLatin1(e.moment), e.kind,
                              e.message ? QString::fromUtf8(e.message) : QString(), e.quantity);
        for (std::size_t i = 0; i < got.memos.size(); ++i) {
            // Whether to compare the message is looked up by position, before the sorting below. A
            // case that states messages therefore needs them in the order the decoder returns;
            // those above have a single Memo each. The size check covers an import that returns
            // more Memo than expected.
            const bool withMessage = i < c.memos.size() && c.memos[i].message;
            have.push_back(rowOf(got.memos[i], withMessage));
        }
        // Both sides are sorted so that a case passes whatever order the Memo of one rule come in.
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        EXPECT_EQ(have, want) << c.name;
        for (const MemoRecord &m : got.memos)
            EXPECT_TRUE(m.enabled) << c.name;
    }
}

// A rule past the limit is left out whole, not cut short: COUNT=100 gives 100 Memo and no report,
// COUNT=101 gives none and one line.
TEST(ICalPeers, ARuleWithAnEndBecomesAtMostAHundredMemo)
{
    const struct
    {
        const char *count;
        std::size_t memos;
        qsizetype reported;
    } cases[] = {{"100", 100, 0}, {"101", 0, 1}};
    for (const auto &c : cases) {
        const QByteArray event =
            QByteArray("BEGIN:VEVENT\nUID:1\nDTSTART:20270113T100000\nRRULE:FREQ=DAILY;COUNT=") + c.count +
            "\nSUMMARY:x\nEND:VEVENT\n";
        const ICalendarImport got = import(calendar(event.constData()));
        EXPECT_EQ(got.memos.size(), c.memos) << c.count;
        EXPECT_EQ(got.report.size(), c.reported) << c.count;
    }
}

TEST(ICalPeers, NotACalendarIsUnreadable)
{
    // Passed to the decoder as they are, without calendar() around them: an empty file, plain
    // text, and a text in another format with its own section header.
    for (const char *text : {"", "ciao", "[INFO]\r\nType=Vorteka Export Data File\r\n"})
        EXPECT_FALSE(import(QByteArray(text)).readable) << text;
}

TEST(ICalPeers, TenThousandEventsAllArrive)
{
    vorteka::test::useRomeTime();
    QByteArray events;
    for (int i = 0; i < 10000; ++i) {
        // The days wrap after 700, so the events run from 1 January 2027 into November 2028 and
        // many share a day.
        const QDate day = QDate(2027, 1, 1).addDays(i % 700);
        // The hour runs from 10 to 19, always two digits, so with 1500 after it the time has the
        // six digits it needs. Every third event repeats weekly without an end and still makes
        // only one Memo, which keeps the total at one for each event.
        events += "BEGIN:VEVENT\nUID:e" + QByteArray::number(i) +
                  "\nDTSTART:" + day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T" +
                  QByteArray::number(10 + i % 10) + "1500\nSUMMARY:Evento " + QByteArray::number(i) +
                  (i % 3 == 0 ? "\nRRULE:FREQ=WEEKLY" : "") + "\nEND:VEVENT\n";
    }
    const ICalendarImport got = import(calendar(events.constData()));
    EXPECT_EQ(got.entries, 10000);
    EXPECT_TRUE(got.report.isEmpty());
    // Stops the test here on a wrong count, because the next check reads index 9999.
    ASSERT_EQ(got.memos.size(), 10000u);
    // The last event shows that file order is kept. 9999 % 700 = 199 days after 1 January is 19
    // July 2027, 10 + 9999 % 10 gives 19:15, and 9999 divides by 3, so it is weekly.
    EXPECT_EQ(rowOf(got.memos[9999], true), Row(QStringLiteral("2027-07-19 19:15"), MemoKind::Settimanale,
                                                QStringLiteral("Evento 9999"), 0));
}

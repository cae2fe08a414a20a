// Every exported recurrence, expanded by the iCalendar library as a peer calendar expands it, must
// land on exactly the moments of Vorteka's own steps from the same start.
#include "ical/icalendar.h"
#include "memo/memo_list.h"
#include "memo/recurrence.h"

#include "ical_test_support.h"

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <cstdlib>
#include <set>

using namespace vorteka;
using vorteka::test::memoAt;

namespace {

Moment momentOf(icaltimetype t)
{
    return makeMoment(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// The recurrence set of the one event of an exported file, up to `end`: the RRULE's moments (or
// DTSTART alone without one), the RDATEs, less the EXDATEs. A DTSTART the rule does not give is
// left out by some peers and kept by others (RFC 5545 leaves it undefined): it must be the rule's
// first moment.
std::set<Moment> peerMoments(const QByteArray &file, const Moment &end)
{
    icalcomponent *calendar = icalparser_parse_string(file.constData());
    EXPECT_NE(calendar, nullptr);
    std::set<Moment> moments;
    if (!calendar)
        return moments;
    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icalproperty *rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(rrule), start);
        const icaltimetype first = icalrecur_iterator_next(it);
        EXPECT_EQ(momentOf(first), momentOf(start)) << "DTSTART is not the rule's first moment";
        for (icaltimetype t = first; !icaltime_is_null_time(t) && momentOf(t) <= end;
             t = icalrecur_iterator_next(it))
            moments.insert(momentOf(t));
        icalrecur_iterator_free(it);
    } else {
        moments.insert(momentOf(start));
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        if (momentOf(icalproperty_get_rdate(p).time) <= end)
            moments.insert(momentOf(icalproperty_get_rdate(p).time));
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        moments.erase(momentOf(icalproperty_get_exdate(p)));
    icalcomponent_free(calendar);
    return moments;
}

std::set<Moment> vortekaMoments(const MemoRecord &memo, const Moment &end)
{
    std::set<Moment> moments;
    double d = sortKeyOf(memo);
    for (Moment m = momentFromDateNumber(d); m <= end; m = momentFromDateNumber(d)) {
        moments.insert(m);
        if (!ProssimaRicorrenza(memo, d))
            break;
    }
    return moments;
}

QString describe(const std::set<Moment> &a, const std::set<Moment> &b)
{
    QStringList diff;
    for (const Moment &m : a)
        if (!b.count(m))
            diff << QStringLiteral("solo Vorteka ") + m.toString(Qt::ISODate);
    for (const Moment &m : b)
        if (!a.count(m))
            diff << QStringLiteral("solo iCalendar ") + m.toString(Qt::ISODate);
    return diff.mid(0, 6).join(QStringLiteral(", "));
}

struct KindCase
{
    int kind;
    int quantity;
    int unit;
};

constexpr KindCase kKinds[] = {
    {MemoKind::Giornaliero, 0, 0},     {MemoKind::Settimanale, 0, 0},    {MemoKind::Quindicinale, 0, 0},
    {MemoKind::Mensile, 0, 0},         {MemoKind::Bimestrale, 0, 0},     {MemoKind::Trimestrale, 0, 0},
    {MemoKind::Quadrimestrale, 0, 0},  {MemoKind::Semestrale, 0, 0},     {MemoKind::Annuale, 0, 0},
    {MemoKind::Biennale, 0, 0},        {MemoKind::Triennale, 0, 0},      {MemoKind::Quadriennale, 0, 0},
    {MemoKind::Personalizzato, 90, 0}, {MemoKind::Personalizzato, 5, 1}, {MemoKind::Personalizzato, 10, 2},
};

// Month ends in every stage of their drift, a leap day, and an ordinary day.
const QDate kStarts[] = {
    QDate(2027, 1, 29), QDate(2027, 1, 30), QDate(2027, 1, 31), QDate(2028, 2, 29),
    QDate(2027, 3, 31), QDate(2027, 8, 31), QDate(2027, 4, 30), QDate(2027, 5, 15),
};

} // namespace

TEST(ICalRules, PeerExpansionMatchesVortekaStepsForTwoYears)
{
    for (const KindCase &k : kKinds) {
        for (const QDate &day : kStarts) {
            const Moment start = makeMoment(day, QTime(10, 30));
            MemoList list;
            const MemoRecord &memo = *list.append(memoAt(k.kind, start, k.quantity, k.unit));
            const Moment end = makeMoment(day.addYears(2), QTime(23, 59));
            const std::set<Moment> ours = vortekaMoments(memo, end);
            const std::set<Moment> peers = peerMoments(encodeICalendar(list, start, QChar(176)), end);
            EXPECT_EQ(ours, peers) << "kind " << k.kind << " q " << k.quantity << " u " << k.unit << " from "
                                   << day.toString(Qt::ISODate).toStdString() << ": "
                                   << describe(ours, peers).toStdString();
        }
    }
}

// A four-yearly Memo of 29 February meets 2100, which is no leap year: from then on it keeps the
// 28th, and so must the peer.
TEST(ICalRules, LeapDayEveryFourYearsKeepsMatchingAcrossTheCentury)
{
    const Moment start = makeMoment(QDate(2028, 2, 29), QTime(8, 0));
    MemoList list;
    const MemoRecord &memo = *list.append(memoAt(MemoKind::Quadriennale, start));
    const Moment end = makeMoment(QDate(2130, 1, 1));
    const std::set<Moment> ours = vortekaMoments(memo, end);
    EXPECT_TRUE(ours.count(makeMoment(QDate(2104, 2, 28), QTime(8, 0))));
    EXPECT_EQ(ours, peerMoments(encodeICalendar(list, start, QChar(176)), end));
}

TEST(ICalRules, PlainRulesWhereNoMonthCanCutTheDay)
{
    const Moment ordinary = makeMoment(QDate(2027, 5, 15), QTime(10, 30));
    struct Case
    {
        MemoRecord memo;
        Moment start;
        const char *rule;
    } cases[] = {
        {memoAt(MemoKind::Quindicinale, ordinary), ordinary, "FREQ=WEEKLY;INTERVAL=2"},
        {memoAt(MemoKind::Trimestrale, ordinary), ordinary, "FREQ=MONTHLY;INTERVAL=3"},
        {memoAt(MemoKind::Biennale, ordinary), ordinary, "FREQ=YEARLY;INTERVAL=2"},
        {memoAt(MemoKind::Personalizzato, ordinary, 90, 0), ordinary, "FREQ=MINUTELY;INTERVAL=90"},
        // January always has its 31st.
        {memoAt(MemoKind::Annuale, makeMoment(QDate(2027, 1, 31))), makeMoment(QDate(2027, 1, 31)),
         "FREQ=YEARLY"},
        {memoAt(MemoKind::Singolo, ordinary), ordinary, ""},
        {memoAt(MemoKind::PostIT, ordinary), ordinary, ""},
        {memoAt(MemoKind::Personalizzato, ordinary, 3, 7), ordinary, ""},
    };
    for (const Case &c : cases) {
        const ICalRecurrence r = iCalRecurrenceOf(c.memo, c.start);
        EXPECT_EQ(r.rule, QLatin1String(c.rule)) << c.rule;
        EXPECT_EQ(r.start, c.start) << c.rule;
        EXPECT_TRUE(r.extraMoments.isEmpty()) << c.rule;
    }
}

// Where the day drifts, the rule starts on the first moment of its final day, so that the DTSTART
// written is one of the rule's moments; the Memo's own moment and the drift before it are extra
// moments.
TEST(ICalRules, ADriftingDayStartsTheRuleOnItsFinalDay)
{
    const struct
    {
        int kind;
        QDate memo;
        const char *rule;
        QDate start;
        QList<QDate> extra;
    } cases[] = {
        {MemoKind::Mensile,
         QDate(2027, 1, 31),
         "FREQ=MONTHLY;BYMONTHDAY=28",
         QDate(2027, 2, 28),
         {QDate(2027, 1, 31)}},
        {MemoKind::Bimestrale,
         QDate(2027, 7, 31),
         "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=30",
         QDate(2027, 9, 30),
         {QDate(2027, 7, 31)}},
        {MemoKind::Annuale,
         QDate(2028, 2, 29),
         "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28",
         QDate(2029, 2, 28),
         {QDate(2028, 2, 29)}},
        {MemoKind::Trimestrale,
         QDate(2025, 5, 31),
         "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=28",
         QDate(2026, 2, 28),
         {QDate(2025, 5, 31), QDate(2025, 8, 31), QDate(2025, 11, 30)}},
    };
    for (const auto &c : cases) {
        const Moment at = makeMoment(c.memo, QTime(9, 15));
        const ICalRecurrence r = iCalRecurrenceOf(memoAt(c.kind, at), at);
        EXPECT_EQ(r.rule, QLatin1String(c.rule)) << c.rule;
        EXPECT_EQ(r.start, makeMoment(c.start, QTime(9, 15))) << c.rule;
        QList<QDate> extra;
        for (const Moment &m : r.extraMoments)
            extra << m.date();
        EXPECT_EQ(extra, c.extra) << c.rule;
    }
}

// The recurrence rule of a Memo as a peer calendar must read it.
#include "ical/icalendar.h"

#include "ical/ical_common.h"

#include "memo/recurrence.h"
#include "util/date_number.h"

#include <QDate>

namespace vorteka {

namespace {

constexpr qint64 kMsPerMinute = 60 * 1000;
constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;

QString withInterval(const char *freq, qint64 interval)
{
    QString rule = QStringLiteral("FREQ=") + QLatin1String(freq);
    if (interval != 1)
        rule += QStringLiteral(";INTERVAL=") + QString::number(interval);
    return rule;
}

QString fixedRule(const MemoRecord &memo, qint64 ms)
{
    switch (memo.kind) {
    case MemoKind::Settimanale:
    case MemoKind::Quindicinale:
        return withInterval("WEEKLY", ms / (7 * kMsPerDay));
    default:
        break;
    }
    if (ms % kMsPerDay == 0)
        return withInterval("DAILY", ms / kMsPerDay);
    if (ms % kMsPerHour == 0)
        return withInterval("HOURLY", ms / kMsPerHour);
    return withInterval("MINUTELY", ms / kMsPerMinute);
}

// Whether some month of the cycle is shorter than `day` in some year, so a later step may still
// clamp. The cycle repeats within 12 steps; a cycle through February can always clamp to 28 (a
// four-yearly Memo of 29 February meets a century year that is not a leap year).
bool mayClampLater(int firstMonth, int period, int day)
{
    static constexpr int shortest[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int k = 0; k < 12; ++k) {
        const int month = (firstMonth - 1 + k * period) % 12;
        if (shortest[month] < day)
            return true;
    }
    return false;
}

// Monthly and yearly steps. A plain rule repeats the start's day and skips a month that lacks
// it, while Vorteka takes the month's last day and keeps that day from then on. So from the 29th
// on, the day drifts down in stages until no month of the cycle can cut it further: the rule
// names that final day and starts on the first moment that has it, since a start the rule does
// not give is left out or kept at a peer's whim; the moments before it are listed apart.
ICalRecurrence monthRule(const MemoRecord &memo, const Moment &start, int period)
{
    ICalRecurrence out;
    out.rule = period % 12 == 0 ? withInterval("YEARLY", period / 12) : withInterval("MONTHLY", period);
    out.start = start;
    const QDate first = start.date();
    if (first.day() <= 28)
        return out;

    const double origin = dateNumberFromMoment(start);
    QList<Moment> moments{start};
    int finalDay = first.day();
    // Bounded: the day only falls, and a cycle meets its shortest month within 12 steps or its
    // next non-leap February within 100 years.
    for (qint64 step = 1; step <= 1200; ++step) {
        if (!mayClampLater(first.month(), period, finalDay))
            break;
        const Moment next = momentFromDateNumber(stepOccurrence(memo, origin, step));
        if (!next.isValid())
            break;
        moments.append(next);
        finalDay = next.date().day();
        if (finalDay == 28)
            break;
    }
    // The first moment on the final day; the days before it only fall.
    qsizetype onFinalDay = 0;
    while (moments.at(onFinalDay).date().day() != finalDay)
        ++onFinalDay;
    if (onFinalDay == 0)
        return out; // the start's day holds in every month of the cycle

    if (period % 12 == 0)
        out.rule += QStringLiteral(";BYMONTH=") + QString::number(first.month());
    out.rule += QStringLiteral(";BYMONTHDAY=") + QString::number(finalDay);
    out.start = moments.at(onFinalDay);
    out.extraMoments = moments.mid(0, onFinalDay);
    return out;
}

} // namespace

Moment ical::exportedStart(const QString &dateNumberText)
{
    Moment start = momentFromDateNumber(parseDateNumber(dateNumberText).value_or(0.0));
    if (!start.isValid())
        start = momentFromDateNumber(0.0);
    const Moment last = makeMoment(QDate(3000, 12, 31), QTime(23, 59, 59));
    return start > last ? last : toSeconds(start);
}

ICalRecurrence iCalRecurrenceOf(const MemoRecord &memo, const Moment &start)
{
    ICalRecurrence out;
    out.start = start;
    // A moment that cannot be read repeats nowhere: its Memo never goes off.
    const RecurrencePeriod period = periodOf(memo);
    if (!period.hasPeriod() || !start.isValid() || momentUnreadable(memo))
        return out;
    if (period.type == RecurrencePeriod::Type::Fixed) {
        out.rule = fixedRule(memo, period.ms);
        return out;
    }
    return monthRule(memo, start, period.months);
}

Moment ical::exportedDtStart(const MemoRecord &memo)
{
    return iCalRecurrenceOf(memo, exportedStart(memo.field(MemoField::Data))).start;
}

} // namespace vorteka

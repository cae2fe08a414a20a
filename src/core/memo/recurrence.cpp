#include "memo/recurrence.h"

#include "memo/moment_texts.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <algorithm>

namespace vorteka {

namespace {

constexpr qint64 kMsPerMinute = 60 * 1000;
constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;

bool neverMoves(int kind)
{
    return kind == MemoKind::Singolo || kind == MemoKind::Scaduto || kind == MemoKind::PostIT ||
           kind == MemoKind::Sconosciuto;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int daysInMonth(qint64 year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && QDate::isLeapYear(static_cast<int>(year)))
        return 29;
    return days[month - 1];
}

// `steps` steps of `period` months from `date`, each step keeping the day unless the target month
// is shorter, in which case the month's last day is taken and later steps start from it. So the
// day after n steps is the smallest of the first day and the lengths of the months passed.
QDate addMonthsClamped(const QDate &date, int period, qint64 steps)
{
    const qint64 base = static_cast<qint64>(date.year()) * 12 + (date.month() - 1);
    int day = date.day();
    if (day > 28) {
        bool februarySeen = false;
        for (qint64 i = 1; i <= steps && day > 28; ++i) {
            const qint64 index = base + i * period;
            const int month = static_cast<int>(index - floorDiv(index, 12) * 12) + 1;
            day = std::min(day, daysInMonth(floorDiv(index, 12), month));
            februarySeen = februarySeen || month == 2;
            // The months passed repeat every 12 steps at most: without a February among them no
            // later month is shorter than those already seen.
            if (i >= 12 && !februarySeen)
                break;
        }
    }
    const qint64 target = base + steps * period;
    const qint64 year = floorDiv(target, 12);
    const int month = static_cast<int>(target - year * 12) + 1;
    return QDate(static_cast<int>(year), month, day);
}

qint64 monthIndex(const QDate &date)
{
    return static_cast<qint64>(date.year()) * 12 + (date.month() - 1);
}

} // namespace

RecurrencePeriod periodOf(const MemoRecord &memo)
{
    RecurrencePeriod period;
    auto fixed = [&period](qint64 ms) {
        period.type = RecurrencePeriod::Type::Fixed;
        period.ms = ms;
    };
    auto months = [&period](int count) {
        period.type = RecurrencePeriod::Type::Months;
        period.months = count;
    };
    switch (memo.kind) {
    case MemoKind::Giornaliero:
        fixed(kMsPerDay);
        break;
    case MemoKind::Settimanale:
        fixed(7 * kMsPerDay);
        break;
    case MemoKind::Quindicinale:
        fixed(14 * kMsPerDay);
        break;
    case MemoKind::Mensile:
        months(1);
        break;
    case MemoKind::Bimestrale:
        months(2);
        break;
    case MemoKind::Trimestrale:
        months(3);
        break;
    case MemoKind::Quadrimestrale:
        months(4);
        break;
    case MemoKind::Semestrale:
        months(6);
        break;
    case MemoKind::Annuale:
        months(12);
        break;
    case MemoKind::Biennale:
        months(24);
        break;
    case MemoKind::Triennale:
        months(36);
        break;
    case MemoKind::Quadriennale:
        months(48);
        break;
    case MemoKind::Personalizzato: {
        const qint64 quantity = memo.quantity();
        switch (memo.unit()) {
        case MemoUnit::Minuti:
            fixed(quantity * kMsPerMinute);
            break;
        case MemoUnit::Ore:
            fixed(quantity * kMsPerHour);
            break;
        case MemoUnit::Giorni:
            fixed(quantity * kMsPerDay);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return period;
}

double stepOccurrence(const MemoRecord &memo, double dateNumber, qint64 steps)
{
    return stepOccurrence(periodOf(memo), dateNumber, steps);
}

double stepOccurrence(const RecurrencePeriod &period, double dateNumber, qint64 steps)
{
    if (!period.hasPeriod() || steps <= 0 || !dateNumberInRange(dateNumber))
        return dateNumber;
    if (period.type == RecurrencePeriod::Type::Fixed) {
        // Whole milliseconds: a thousand minute steps land exactly on the minute.
        return dateNumberFromMs(msFromDateNumber(dateNumber) + steps * period.ms);
    }
    const Moment moment = momentFromDateNumber(dateNumber);
    const QDate date = addMonthsClamped(moment.date(), period.months, steps);
    if (!date.isValid())
        return dateNumber;
    return dateNumberFromMoment(makeMoment(date, moment.time()));
}

bool ProssimaRicorrenza(const MemoRecord &memo, double &dateNumber)
{
    if (neverMoves(memo.kind))
        return false;
    dateNumber = stepOccurrence(memo, dateNumber, 1);
    return true;
}

double firstOccurrenceFrom(const MemoRecord &memo, double dateNumber, qint64 thresholdMs)
{
    const RecurrencePeriod period = periodOf(memo);
    if (!period.hasPeriod() || !dateNumberInRange(dateNumber))
        return dateNumber;
    const qint64 ms = msFromDateNumber(dateNumber);
    if (ms >= thresholdMs)
        return dateNumber;
    if (period.type == RecurrencePeriod::Type::Fixed) {
        const qint64 gap = thresholdMs - ms;
        const qint64 steps = gap / period.ms + (gap % period.ms != 0 ? 1 : 0);
        return dateNumberFromMs(ms + steps * period.ms);
    }
    // Months: jump to just before the threshold's month by the month count, then step singly.
    const Moment moment = momentFromDateNumber(dateNumber);
    const qint64 monthsBehind = monthIndex(momentFromMs(thresholdMs).date()) - monthIndex(moment.date());
    const qint64 jump = std::max<qint64>(0, monthsBehind / period.months - 1);
    double current = stepOccurrence(memo, dateNumber, jump);
    while (msFromDateNumber(current) < thresholdMs) {
        const double next = stepOccurrence(memo, current, 1);
        if (next <= current)
            break; // out of the calendar's range: never loop
        current = next;
    }
    return current;
}

qint64 pastThresholdMs(const Moment &now)
{
    // A Memo is due during its whole minute: only the start of the current minute counts, never
    // its seconds or milliseconds, or a search early in the minute would expire or move on a Memo
    // before the tick of that minute could fire it.
    const QTime t = now.time();
    return msFromMoment(makeMoment(now.date(), QTime(t.hour(), t.minute())));
}

bool MemoPassato(double dateNumber, const Moment &now)
{
    return msFromDateNumber(dateNumber) < pastThresholdMs(now);
}

namespace {

int catchUpRows(MemoList &list, int from, int to, const Moment &now, const LocaleFormats &formats,
                std::vector<double> *sortKeys)
{
    from = std::clamp(from, 0, list.size());
    to = std::clamp(to, from, list.size());
    const qint64 threshold = pastThresholdMs(now);
    MomentTexts texts(formats);
    int changed = 0;
    if (sortKeys) {
        sortKeys->clear();
        sortKeys->reserve(static_cast<std::size_t>(to - from));
    }
    for (int i = from; i < to; ++i) {
        list.readAhead(i);
        MemoRecord &memo = list[i];
        // Read once for the catch-up and the sort alike. An unreadable moment reads as later than
        // any other: never past, so never expired nor moved on, and sorted last.
        const double d = LeggiDataMemo(memo.field(MemoField::Data), now);
        double key = d;
        const bool past = msFromDateNumber(d) < threshold;
        if (memo.kind == MemoKind::Singolo && past) {
            memo.kind = MemoKind::Scaduto;
            ++changed;
        } else if (past && !neverMoves(memo.kind) && periodOf(memo).hasPeriod()) {
            const double next = firstOccurrenceFrom(memo, d, threshold);
            if (next != d) {
                texts.setMoment(memo, next);
                key = sortKeyOf(memo); // the text written, as a later sort would read it
                ++changed;
            }
        }
        if (sortKeys)
            sortKeys->push_back(key);
    }
    return changed;
}

} // namespace

int AllineaMemoScaduti(MemoList &list, const Moment &now, const LocaleFormats &formats,
                       std::vector<double> *sortKeys)
{
    return catchUpRows(list, 0, list.size(), now, formats, sortKeys);
}

int AllineaMemoScaduti(MemoList &list, int from, int to, const Moment &now, const LocaleFormats &formats)
{
    return catchUpRows(list, from, to, now, formats, nullptr);
}

bool MemoNelGiorno(const MemoRecord &memo, const QDate &day, const Moment &now)
{
    if (memo.kind == MemoKind::PostIT || memo.kind == MemoKind::Sconosciuto)
        return false;
    return MemoNelGiorno(memo, LeggiDataMemo(memo.field(MemoField::Data), now), dayNumberOf(day));
}

bool MemoNelGiorno(const MemoRecord &memo, double moment, qint64 dayNumber)
{
    if (memo.kind == MemoKind::PostIT || memo.kind == MemoKind::Sconosciuto)
        return false;
    if (memo.kind != MemoKind::Singolo && memo.kind != MemoKind::Scaduto)
        moment = firstOccurrenceFrom(memo, moment, dayNumber * kMsPerDay);
    return dayOfMs(msFromDateNumber(moment)) == dayNumber;
}

bool MemoNelMese(const MemoRecord &memo, const QDate &day, double &start)
{
    if (memo.kind == MemoKind::PostIT || memo.kind == MemoKind::Sconosciuto)
        return false;
    const qint64 first = dayNumberOf(QDate(day.year(), day.month(), 1));
    const qint64 last = first + day.daysInMonth() - 1;
    if (neverMoves(memo.kind) || !periodOf(memo).hasPeriod()) {
        const qint64 d = dayOfMs(msFromDateNumber(start));
        return d >= first && d <= last;
    }
    start = firstOccurrenceFrom(memo, start, first * kMsPerDay);
    return dayOfMs(msFromDateNumber(start)) <= last;
}

int nextDueIndex(const MemoList &list, const Moment &now, const QString &marcaPostazione)
{
    const qint64 threshold = pastThresholdMs(now);
    for (int i = 0; i < list.size(); ++i) {
        const MemoRecord &memo = *list.at(i);
        if (!memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT)
            continue;
        if (PrivatoAltrui(memo, marcaPostazione))
            continue;
        const double moment = LeggiDataMemo(memo.field(MemoField::Data), now);
        // An unreadable moment is never due, however far it reads ahead.
        if (moment == kUnreadableMomentNumber)
            continue;
        if (msFromDateNumber(moment) >= threshold)
            return i;
    }
    return -1;
}

qint64 dayNumberOf(const QDate &date)
{
    return QDate(1899, 12, 30).daysTo(date);
}

qint64 dayOfMs(qint64 ms)
{
    return floorDiv(ms, kMsPerDay);
}

} // namespace vorteka

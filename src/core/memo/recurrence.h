#pragma once

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"

#include <QDate>
#include <QString>

#include <vector>

namespace vorteka {

struct LocaleFormats;

// The step of a Memo as every loop sees it. Kinds without a period (0, 2, 18, 20, the unused
// kinds 14 to 16, a custom Memo whose unit is not minutes, hours or days) have type None: loops
// treat them like a single Memo, so no loop can stall on them.
struct RecurrencePeriod
{
    enum class Type { None, Fixed, Months };
    Type type = Type::None;
    qint64 ms = 0;  // Fixed: length of one step in milliseconds (days are plain 24-hour steps)
    int months = 0; // Months: calendar months per step
    bool hasPeriod() const { return type != Type::None; }
};
RecurrencePeriod periodOf(const MemoRecord &memo);

// ProssimaRicorrenza: moves `dateNumber` one step forward. Kinds 0, 2, 18 and 20 return false and
// leave it unchanged; every other kind returns true (kinds without a period leave it unchanged).
bool ProssimaRicorrenza(const MemoRecord &memo, double &dateNumber);

// The date-time number after `steps` steps of the Memo's period (unchanged without a period).
// Month steps clamp the day exactly as stepping one at a time would: the clamped day is kept.
double stepOccurrence(const MemoRecord &memo, double dateNumber, qint64 steps);
// The same for a period already worked out (loops that step one Memo many times).
double stepOccurrence(const RecurrencePeriod &period, double dateNumber, qint64 steps);

// The first occurrence of the Memo, from `dateNumber` on, that is not before `thresholdMs`
// (milliseconds since 30/12/1899). Costs the same however far back `dateNumber` lies. Without a
// period, or when `dateNumber` is not before the threshold, `dateNumber` itself.
double firstOccurrenceFrom(const MemoRecord &memo, double dateNumber, qint64 thresholdMs);

// The instant before which a moment is past: the start of the current minute. A moment is past
// only once its minute has ended.
qint64 pastThresholdMs(const Moment &now);
// MemoPassato: the moment lies before the start of the current minute.
bool MemoPassato(double dateNumber, const Moment &now);

// AllineaMemoScaduti: the catch-up over the whole list. A past single Memo becomes "Scaduto"; a
// past recurring Memo moves to its first occurrence that is not past (date text, fields 0, 1 and
// 6 rewritten). Returns the number of Memo changed.
// `sortKeys`, when given, receives sortKeyOf of every Memo as the catch-up leaves it, in the
// list's order: MemoList::RiordinaMemo then reads no moment again.
int AllineaMemoScaduti(MemoList &list, const Moment &now, const LocaleFormats &formats,
                       std::vector<double> *sortKeys = nullptr);
// The same over the rows [from, to) only (clamped to the list): a long catch-up in slices.
int AllineaMemoScaduti(MemoList &list, int from, int to, const Moment &now, const LocaleFormats &formats);

// MemoNelGiorno: whether the Memo has an occurrence on `day` (never computed backwards).
bool MemoNelGiorno(const MemoRecord &memo, const QDate &day, const Moment &now);
// The same from the Memo's moment already read (LeggiDataMemo) and the day's number (dayNumberOf):
// a caller asking about several days reads the moment once.
bool MemoNelGiorno(const MemoRecord &memo, double moment, qint64 dayNumber);
// MemoNelMese: whether the Memo has an occurrence in the month of `day`, stepping from `start`,
// which is left advanced so that the next month's test starts from it.
bool MemoNelMese(const MemoRecord &memo, const QDate &day, double &start);

// The search of the next due Memo over a sorted list (the monitor's CercaProssimoMemo, without
// its display side): the first Memo that is enabled, neither kind 2 nor 18, not PrivatoAltrui, not
// past and whose moment can be read. -1 when none.
int nextDueIndex(const MemoList &list, const Moment &now, const QString &marcaPostazione);

// Days since 30/12/1899 of a date, and the day of a count of milliseconds (whole days, floored).
qint64 dayNumberOf(const QDate &date);
qint64 dayOfMs(qint64 ms);

} // namespace vorteka

/*
 * Decides which Memo fall on which days and prepares their times and texts for the calendar and
 * the planner. Both the month view's bold days and the day lists pass each Memo through
 * CalendarFilter::accepts first, then ask the recurrence functions about dates. The day lists hold
 * positions in the MemoList and not records, so they are valid only while that list keeps its
 * order. The slot functions convert between times and planner rows.
 */
#include "calendar/calendar_memos.h"

#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/text_utils.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

namespace vorteka {

bool CalendarFilter::accepts(const MemoRecord &memo) const
{
    // Comes first and depends on no switch, so no filter setting can bring another station's
    // private Memo into view.
    if (PrivatoAltrui(memo, marcaPostazione))
        return false;
    if (onlyPrivate && memo.isPublic())
        return false;
    if (byCategory && memo.field(MemoField::Categoria).compare(category, Qt::CaseInsensitive) != 0)
        return false;
    if (!snoozeCopies && memo.isSnoozeCopy())
        return false;
    return true;
}

namespace {
constexpr qint64 kDayMs = 86400000;

bool neverBold(const MemoRecord &memo)
{
    if (memo.kind == MemoKind::Giornaliero || memo.kind == MemoKind::PostIT)
        return true;
    if (memo.kind == MemoKind::Personalizzato)
        return memo.unit() == MemoUnit::Minuti || memo.unit() == MemoUnit::Ore || memo.quantity() == 1;
    return false;
}

// Takes the time from the Memo's own date field, so each occurrence of a recurring Memo shows the
// same time.
QTime timeOfDay(const MemoRecord &memo, const Moment &now)
{
    return momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), now)).time();
}
} // namespace

std::array<bool, 32> boldDaysOfMonth(const MemoList &list, int year, int month, const CalendarFilter &filter,
                                     const Moment &now)
{
    std::array<bool, 32> bold{};
    const QDate firstOfMonth(year, month, 1);
    // A month outside 1..12 ends here with no bold day, before the date is used in the loop.
    if (!firstOfMonth.isValid())
        return bold;
    for (const MemoRecord &memo : list) {
        if (neverBold(memo) || !filter.accepts(memo))
            continue;
        double occurrence = LeggiDataMemo(memo.field(MemoField::Data), now);
        // Each pass marks one day of the month and must move on; at most one pass per day.
        for (int guard = 0; guard <= 31 && MemoNelMese(memo, firstOfMonth, occurrence); ++guard) {
            const QDate day = momentFromDateNumber(occurrence).date();
            // The month is tested again before the day is used as an index, so an occurrence in
            // another month cannot mark a day in this one.
            if (day.year() == year && day.month() == month)
                bold[static_cast<std::size_t>(day.day())] = true;
            if (memo.kind == MemoKind::Singolo || memo.kind == MemoKind::Scaduto)
                break;
            // ProssimaRicorrenza moves occurrence in place; the old value is kept to prove that it
            // went forward. Without that test, a Memo that stands still would use up all the
            // guarded passes on the same day.
            const double before = occurrence;
            if (!ProssimaRicorrenza(memo, occurrence) || occurrence <= before)
                break; // no period: the occurrence would never move
        }
    }
    return bold;
}

QList<int> memosOnDay(const MemoList &list, const QDate &day, const CalendarFilter &filter, const Moment &now)
{
    // value(0) gives an empty list if there is no entry, where at(0) would need one to exist.
    return memosOnDays(list, day, 1, filter, now).value(0);
}

QList<QList<int>> memosOnDays(const MemoList &list, const QDate &first, int count,
                              const CalendarFilter &filter, const Moment &now)
{
    // A negative count would turn into a huge size in the cast below; as 0 it gives an empty
    // result.
    count = std::max(count, 0);
    const qint64 firstDay = dayNumberOf(first);
    // Per day: (time of day in ms, list position); the key is read once per Memo, not per comparison.
    std::vector<std::vector<std::pair<qint64, int>>> found(static_cast<std::size_t>(count));
    int i = -1;
    for (const MemoRecord &memo : list) {
        // Counted before the filter can skip the Memo, so i stays the true list position and not
        // the position among accepted Memo.
        ++i;
        if (memo.kind == MemoKind::PostIT || memo.kind == MemoKind::Sconosciuto || !filter.accepts(memo))
            continue;
        const double moment = LeggiDataMemo(memo.field(MemoField::Data), now);
        const qint64 ms = msFromDateNumber(moment);
        // Removes the whole days and keeps the milliseconds since midnight: 10:30 leaves 37800000.
        const qint64 timeOfDayMs = ms - dayOfMs(ms) * kDayMs;
        for (int d = 0; d < count; ++d)
            if (MemoNelGiorno(memo, moment, firstDay + d))
                found[static_cast<std::size_t>(d)].emplace_back(timeOfDayMs, i);
    }
    QList<QList<int>> days;
    days.reserve(count);
    for (auto &day : found) {
        // Entries were added in list order and the comparison looks at the time alone, so only a
        // stable sort keeps Memo of equal time in that order.
        std::stable_sort(day.begin(), day.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<int> rows;
        rows.reserve(static_cast<qsizetype>(day.size()));
        for (const auto &f : day)
            rows << f.second;
        days << rows;
    }
    return days;
}

QDate mondayOf(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7, so Monday moves by 0, Wednesday by -2 and Sunday by
    // -6.
    return date.addDays(1 - date.dayOfWeek());
}

QDate columnDate(const QDate &firstDay, int position)
{
    return firstDay.addDays(position);
}

QTime slotTime(int slot, int unitMinutes)
{
    // With 30-minute units, slot 17 is 510 minutes, or 8:30. Slot 48 gives hour 24, which is set
    // to 0 so that QTime stays valid.
    const int minutes = slot * unitMinutes;
    int hour = minutes / 60;
    int minute = minutes % 60;
    if (hour > 23 || hour < 0)
        hour = 0;
    if (minute > 59 || minute < 0)
        minute = 0;
    return QTime(hour, minute);
}

int slotOfTime(const QTime &time, int unitMinutes)
{
    // Also keeps a unit of 0 out of the division below. At 8:45 with unit 30, 525 / 30 gives slot
    // 17, the one that starts at 8:30.
    if (unitMinutes < 1 || unitMinutes > 60)
        unitMinutes = 30;
    return (time.hour() * 60 + time.minute()) / unitMinutes;
}

QString plannerItemText(const MemoRecord &memo, const Moment &now)
{
    const QString time = formatShortTime(timeOfDay(memo, now));
    // The marker is always the degree sign here, whatever the line-break setting.
    return time + QStringLiteral(" - ") +
           markedMessage(memo, displayMessage(memo.field(MemoField::Messaggio), QChar(DefaultReturnChar)));
}

QString plannerItemCaption(const MemoRecord &memo, int titleType, const Moment &now)
{
    const QString time = formatShortTime(timeOfDay(memo, now));
    const QString kind = kindNameOf(memo);
    const QString category = memo.field(MemoField::Categoria);
    const QString caption = QCoreApplication::translate("CalendarMemos", "%1 - ore %2 %3");
    // The three values go in with one arg call, so a category that contains text like %2 is not
    // filled in again. Title types other than 1 put the kind first.
    if (titleType == 1)
        return caption.arg(category, time, kind);
    return caption.arg(kind, time, category);
}

QString titleCase(const QString &text)
{
    return Maiuscole(text, 1);
}

} // namespace vorteka

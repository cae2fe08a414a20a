#pragma once

#include "memo/memo_list.h"
#include "util/clock.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>

namespace vorteka {

// The list filters of the main window as the calendar applies them.
struct CalendarFilter
{
    QString marcaPostazione;  // this station's mark
    bool onlyPrivate = false; // ActPrivato: only this station's private Memo
    bool byCategory = false;  // ActCategoria
    QString category;         // the category chosen, compared without regard to case
    // The snooze copies of alerts: shown (marked) on the calendar, left out of what is printed.
    bool snoozeCopies = true;

    // A Memo private to another station is never shown; the two switches narrow further.
    bool accepts(const MemoRecord &memo) const;
};

// Bold days of a month (index 1..31; 0 unused): the days on which some Memo falls. Daily Memo,
// PostIT and custom Memo stepping by minutes, hours or every single day are left out (they would
// make every day bold). A Memo of a kind without a period marks at most its own day.
std::array<bool, 32> boldDaysOfMonth(const MemoList &list, int year, int month, const CalendarFilter &filter,
                                     const Moment &now);

// List positions of the Memo (PostIT excepted) that fall on `day`, sorted by time of day,
// earliest first; Memo at the same time keep the list order.
QList<int> memosOnDay(const MemoList &list, const QDate &day, const CalendarFilter &filter,
                      const Moment &now);
// memosOnDay for each of `count` days from `first`, in one pass over the list: the planner's week
// reads each record once instead of seven times, which is what a long list costs.
QList<QList<int>> memosOnDays(const MemoList &list, const QDate &first, int count,
                              const CalendarFilter &filter, const Moment &now);

// The week view starts on the Monday of the date's week.
QDate mondayOf(const QDate &date);
// A planner column's date: the first day plus the column's position (0-based).
QDate columnDate(const QDate &firstDay, int position);
// A slot's time: index x unit minutes; an hour above 23 or a minute above 59 becomes 0.
QTime slotTime(int slot, int unitMinutes);
// The slot that holds a time of day (floor), for the given unit (1..60; others count as 30).
int slotOfTime(const QTime &time, int unitMinutes);

// The line-break markers of a message turned into line breaks, as the planner shows it.
QString plannerItemText(const MemoRecord &memo, const Moment &now);
// The item's caption: "Categoria" style (titleType 1) or "Ricorrenza" style (0, the default).
QString plannerItemCaption(const MemoRecord &memo, int titleType, const Moment &now);

// "lunedì 3 marzo 2008 (2 memo)" -> "Lunedì 3 Marzo 2008 (2 Memo)"; "0" and "" unchanged.
QString titleCase(const QString &text);

} // namespace vorteka

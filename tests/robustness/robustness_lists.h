#pragma once

// The two lists and two settings files that a child process saves over each other while the test
// kills it. Each is recognisable whole: every Memo or key carries its list's tag and its position.

#include "calendar/holiday_table.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/ini_file.h"
#include "util/locale_formats.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <vector>

namespace vorteka::test {

inline const LocaleFormats &italianFormats()
{
    static const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return formats;
}

inline Moment fixedNow()
{
    return makeMoment(QDate(2026, 5, 10), QTime(9, 0));
}

// Sizes differ, so a file holding the right number of Memo of the wrong list is caught too.
inline constexpr int kOldListSize = 20000;
inline constexpr int kNewListSize = 20001;

inline QString memoMessage(const QString &tag, int index)
{
    return tag + QLatin1Char(' ') + QString::number(index) +
           QStringLiteral(" una riga di testo lunga abbastanza");
}

inline void fillList(MemoList &list, const QString &tag, int count)
{
    list.clear();
    // A day of quarter hours: formatting a moment is the slow part of making a record.
    std::vector<MemoRecord> day(96, newMemoRecord(fixedNow(), italianFormats()));
    for (int q = 0; q < 96; ++q)
        day[static_cast<std::size_t>(q)].setMoment(46150.0 + q / 96.0, italianFormats());
    for (int i = 0; i < count; ++i) {
        MemoRecord memo = day[static_cast<std::size_t>(i % 96)];
        memo.kind = i % 19;
        memo.field(MemoField::Messaggio) = memoMessage(tag, i);
        memo.field(MemoField::Colore) = QString::number(i + 1); // "0" would read as the default
        list.append(std::move(memo));
    }
}

inline constexpr int kIniKeys = 4000;

inline void fillIni(IniFile &ini, const QString &tag)
{
    QString text;
    for (int i = 0; i < kIniKeys; ++i) {
        if (i % 100 == 0)
            text += QStringLiteral("[Sezione") + QString::number(i / 100) + QStringLiteral("]\r\n");
        text += QStringLiteral("Chiave") + QString::number(i) + QLatin1Char('=') + tag + QLatin1Char(' ') +
                QString::number(i) + QStringLiteral("\r\n");
    }
    ini.parse(text);
}

// Every day of a leap year a holiday, named after its list and its date.
inline void fillHolidays(HolidayTable &table, const QString &tag)
{
    table.clearFreeDays();
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        table.setFreeDay(d.day(), d.month(), 2024, tag + QStringLiteral(" festa del %1").arg(d.dayOfYear()),
                         true);
}

} // namespace vorteka::test

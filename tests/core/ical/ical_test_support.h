#pragma once

// What the iCalendar tests share: a fixed local zone, so that zone conversions give known wall
// clocks, and a Memo made from its kind and moment.

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <QLocale>

#include <ctime>

namespace vorteka::test {

// Rome: +1 in winter, +2 in summer. Set before any conversion of the test runs.
inline void useRomeTime()
{
    qputenv("TZ", "Europe/Rome");
    tzset();
}

inline LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

inline MemoRecord memoAt(int kind, const Moment &at, int quantity = 0, int unit = 0)
{
    MemoRecord memo = newMemoRecord(at, italian());
    memo.kind = kind;
    memo.setMoment(at, italian());
    memo.field(MemoField::Colore) = QStringLiteral("16777215");
    if (kind == MemoKind::Personalizzato) {
        memo.field(MemoField::Quantita) = QString::number(quantity);
        memo.field(MemoField::Unita) = QString::number(unit);
    }
    return memo;
}

// Every kind, every option bit, and the texts iCalendar must escape or fold.
inline MemoList everyKindAndField()
{
    MemoList list;
    const Moment at = makeMoment(QDate(2027, 3, 31), QTime(18, 45));
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 20};
    for (const int kind : kinds)
        list.append(memoAt(kind, at.addDays(kind)));
    list.append(memoAt(MemoKind::Personalizzato, at, 90, MemoUnit::Minuti));
    list.append(memoAt(MemoKind::Personalizzato, at, 5, MemoUnit::Ore));
    list.append(memoAt(MemoKind::Personalizzato, at, 10, MemoUnit::Giorni));
    list.append(memoAt(MemoKind::Personalizzato, at, 4, 9)); // a unit without a period

    MemoRecord &full =
        *list.append(memoAt(MemoKind::Mensile, makeMoment(QDate(2028, 2, 29), QTime(7, 5, 9))));
    full.enabled = false;
    full.field(MemoField::Messaggio) = QStringLiteral("Riunione; ordine, del giorno\\") +
                                       QChar(DefaultReturnChar) + QChar(DefaultReturnChar) +
                                       QStringLiteral("perché «sì» ") + QString(120, QLatin1Char('x'));
    full.field(MemoField::Suono) = QStringLiteral("/usr/share/sounds/campanello.wav");
    full.field(MemoField::Programma) = QStringLiteral("/usr/bin/backup|--tutto \"a b\"");
    full.field(MemoField::Opzioni) =
        QString::number(MemoOption::ExeOnly | MemoOption::ShutDown | MemoOption::OnTop);
    full.field(MemoField::Sinistra) = QStringLiteral("-120");
    full.field(MemoField::Alto) = QStringLiteral("340");
    full.field(MemoField::Colore) = QStringLiteral("8421631");
    full.field(MemoField::Proprietario) = QStringLiteral("192.0.2.7");
    full.field(MemoField::Categoria) = QStringLiteral("Lavoro, casa");

    MemoRecord &note = *list.append(memoAt(MemoKind::PostIT, at));
    note.field(MemoField::Opzioni) = QString::number(MemoOption::PrioritySpeciale);
    note.field(MemoField::Categoria) = QString();
    note.field(MemoField::Messaggio) =
        QChar(DefaultReturnChar) + QStringLiteral(" solo"); // a lone marker stays
    // Past the last year the iCalendar library writes: the exact moment rides along.
    list.append(memoAt(MemoKind::Annuale, makeMoment(QDate(4054, 6, 20), QTime(9, 0))));
    // Milliseconds iCalendar cannot write.
    list.append(memoAt(MemoKind::Settimanale, makeMoment(QDate(2027, 6, 1), QTime(9, 0, 30, 250))));
    // A moment that cannot be read (the year 10113): kept as written, repeating nowhere.
    list.append(memoAt(MemoKind::Annuale, at))->setUnreadableMoment(QStringLiteral("3000000"));
    return list;
}

} // namespace vorteka::test

// Lists of Memo shared by the benchmarks, so that every cost is measured over the same kind of
// list at 1,000, 10,000 and 100,000 Memo.
#pragma once

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"

#include <QLocale>
#include <QString>

#include <iterator>

namespace vorteka::bench {

// The sizes every cost that grows with the list is measured at.
inline constexpr int kSmallList = 1000;
inline constexpr int kLargeList = 100000;

inline const LocaleFormats &italianFormats()
{
    static const LocaleFormats italian = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return italian;
}

// Seconds past the minute: the catch-up treats the current minute as not yet past.
inline const Moment kNow = makeMoment(QDate(2026, 3, 18), QTime(12, 0, 30));

// A desk's mix in a cycle of 16: mostly single, monthly and yearly Memo, some weekly ones, one
// daily Memo, one custom Memo every ten days, an expired Memo and a PostIT.
inline constexpr int kMixedKinds[] = {
    MemoKind::Singolo,     MemoKind::Singolo,      MemoKind::Singolo,        MemoKind::Scaduto,
    MemoKind::Settimanale, MemoKind::Quindicinale, MemoKind::Mensile,        MemoKind::Mensile,
    MemoKind::Bimestrale,  MemoKind::Trimestrale,  MemoKind::Semestrale,     MemoKind::Annuale,
    MemoKind::Annuale,     MemoKind::PostIT,       MemoKind::Personalizzato, MemoKind::Giornaliero,
};

inline MemoRecord mixedMemo(int i)
{
    static const QString categories[] = {QStringLiteral("Memo"), QStringLiteral("Lavoro"),
                                         QStringLiteral("Spesa")};
    // Scrambled over a year: half a year back, half a year ahead of now.
    const qint64 minutes = (static_cast<qint64>(i) * 7919) % (365 * 24 * 60) - 180 * 24 * 60;
    MemoRecord memo = newMemoRecord(kNow.addSecs(minutes * 60), italianFormats());
    memo.kind = kMixedKinds[static_cast<std::size_t>(i) % std::size(kMixedKinds)];
    memo.field(MemoField::Messaggio) = QStringLiteral("Promemoria numero %1 con un testo di prova").arg(i);
    memo.field(MemoField::Categoria) = categories[i % 3];
    // Every tenth Memo is private to another station.
    memo.field(MemoField::Proprietario) = i % 10 == 0 ? QStringLiteral("10.0.0.9") : QStringLiteral("0");
    memo.field(MemoField::Suono) = i % 3 ? QString() : QStringLiteral("/usr/share/sounds/campana.wav");
    memo.field(MemoField::Colore) = QStringLiteral("16777215");
    if (memo.kind == MemoKind::Personalizzato) {
        memo.field(MemoField::Quantita) = QStringLiteral("10");
        memo.field(MemoField::Unita) = QStringLiteral("2"); // days
    }
    return memo;
}

inline MemoList mixedList(int count)
{
    MemoList list;
    for (int i = 0; i < count; ++i)
        list.append(mixedMemo(i));
    return list;
}

// The mix that bench/peers.sh also gives the other calendar programs: 40 % single Memo within the
// coming year, 20 % weekly, 20 % monthly, 10 % yearly and 10 % daily ones that began in the past.
inline MemoList peerMixList(int count)
{
    MemoList list;
    for (int i = 0; i < count; ++i) {
        const int r = i % 10;
        const int kind = r < 4   ? MemoKind::Singolo
                         : r < 6 ? MemoKind::Settimanale
                         : r < 8 ? MemoKind::Mensile
                         : r < 9 ? MemoKind::Annuale
                                 : MemoKind::Giornaliero;
        const qint64 scramble = (static_cast<qint64>(i) * 7919) % 365;
        const QDate day =
            kind == MemoKind::Singolo ? kNow.date().addDays(scramble) : kNow.date().addDays(-1 - scramble);
        const Moment moment(makeMoment(QDate(day.year(), day.month(), qMin(day.day(), 28)),
                                       QTime(6 + i % 16, (i * 13) % 60)));
        MemoRecord memo = newMemoRecord(moment, italianFormats());
        memo.kind = kind;
        memo.field(MemoField::Messaggio) = QStringLiteral("Promemoria %1").arg(i);
        memo.field(MemoField::Colore) = QStringLiteral("16777215");
        list.append(std::move(memo));
    }
    return list;
}

inline MemoList copyOf(const MemoList &source)
{
    MemoList list;
    for (const MemoRecord &memo : source)
        list.append(memo);
    return list;
}

} // namespace vorteka::bench

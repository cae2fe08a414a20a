// The calendar's work that grows with the number of memos: bold days of a month, the memos of a
// day (day list) and of a week (planner), over lists of mixed kinds.
#include "calendar/calendar_memos.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <benchmark/benchmark.h>

#include <QLocale>

using namespace vorteka;

namespace {
const Moment kNow = makeMoment(QDate(2026, 3, 1), QTime(8, 0));

MemoList makeList(int count)
{
    const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    static const int kinds[] = {MemoKind::Singolo,      MemoKind::Giornaliero, MemoKind::Settimanale,
                                MemoKind::Mensile,      MemoKind::Annuale,     MemoKind::Personalizzato,
                                MemoKind::Quindicinale, MemoKind::Scaduto,     14};
    MemoList list;
    for (int i = 0; i < count; ++i) {
        MemoRecord r = newMemoRecord(kNow, formats);
        r.kind = kinds[i % 9];
        r.setMoment(makeMoment(QDate(2020, 1, 1).addDays(i % 2500), QTime(i % 24, (i * 7) % 60)), formats);
        r.field(MemoField::Quantita) = QString::number(2 + i % 5);
        r.field(MemoField::Unita) = QString::number(i % 3);
        list.append(r);
    }
    return list;
}

void BM_BoldDaysOfMonth(benchmark::State &state)
{
    const MemoList list = makeList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(boldDaysOfMonth(list, 2026, 3, {}, kNow));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoldDaysOfMonth)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MemosOfAWeek(benchmark::State &state)
{
    const MemoList list = makeList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int d = 0; d < 7; ++d)
            benchmark::DoNotOptimize(memosOnDay(list, QDate(2026, 3, 16).addDays(d), {}, kNow));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}
BENCHMARK(BM_MemosOfAWeek)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

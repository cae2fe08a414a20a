// Benchmarks of the memo list work that grows with the number of Memo: the chronological sort,
// the catch-up of past Memo and the period agenda.
#include "memo/agenda.h"
#include "memo/memo_list.h"
#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <benchmark/benchmark.h>

#include <QLocale>

namespace {

using namespace vorteka;

constexpr int kMemoCount = 100000;

const LocaleFormats &formats()
{
    static const LocaleFormats italian = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return italian;
}

const Moment kNow = makeMoment(QDate(2026, 3, 18), QTime(12, 0, 30));

MemoRecord record(int kind, const Moment &moment)
{
    MemoRecord memo = newMemoRecord(moment, formats());
    memo.kind = kind;
    memo.field(MemoField::Messaggio) = QStringLiteral("Promemoria di prova");
    return memo;
}

// A realistic mix of kinds spread over a year around now, in scrambled order.
MemoList mixedList()
{
    static const int kinds[] = {MemoKind::Singolo,      MemoKind::Giornaliero, MemoKind::Settimanale,
                                MemoKind::Quindicinale, MemoKind::Mensile,     MemoKind::Annuale,
                                MemoKind::Scaduto,      MemoKind::Trimestrale};
    MemoList list;
    for (int i = 0; i < kMemoCount; ++i) {
        const qint64 offsetMinutes = (static_cast<qint64>(i) * 7919) % (365 * 24 * 60) - 180 * 24 * 60;
        list.append(record(kinds[i % 8], kNow.addSecs(offsetMinutes * 60)));
    }
    return list;
}

void BM_Sort(benchmark::State &state)
{
    const MemoList source = mixedList();
    for (auto _ : state) {
        state.PauseTiming();
        MemoList list;
        for (const MemoRecord &memo : source)
            list.append(memo);
        state.ResumeTiming();
        list.RiordinaMemo();
        benchmark::DoNotOptimize(list.at(0));
    }
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

// Catch-up of 100,000 Memo due every minute, last due `range(0)` minutes ago: a minute ago and
// ten years ago must cost the same.
void BM_CatchUp(benchmark::State &state)
{
    const Moment due = kNow.addSecs(-60 * state.range(0));
    MemoRecord memo = record(MemoKind::Personalizzato, due);
    memo.field(MemoField::Quantita) = QStringLiteral("1");
    memo.field(MemoField::Unita) = QStringLiteral("0");
    for (auto _ : state) {
        state.PauseTiming();
        MemoList list;
        for (int i = 0; i < kMemoCount; ++i)
            list.append(memo);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AllineaMemoScaduti(list, kNow, formats()));
    }
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_CatchUp)->Arg(1)->Arg(10LL * 365 * 24 * 60)->Unit(benchmark::kMillisecond);

// Monthly Memo of the 31st last due long ago: months are counted, not walked.
void BM_CatchUpMonthly(benchmark::State &state)
{
    const Moment due = makeMoment(QDate(2026 - static_cast<int>(state.range(0)), 1, 31), QTime(9, 0));
    const MemoRecord memo = record(MemoKind::Mensile, due);
    for (auto _ : state) {
        state.PauseTiming();
        MemoList list;
        for (int i = 0; i < kMemoCount; ++i)
            list.append(memo);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AllineaMemoScaduti(list, kNow, formats()));
    }
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_CatchUpMonthly)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// The agenda of the next `range(0)` days over the mixed list.
void BM_Agenda(benchmark::State &state)
{
    const MemoList list = mixedList();
    const int days = static_cast<int>(state.range(0));
    qint64 lines = 0;
    for (auto _ : state) {
        const Agenda agenda = computeAgenda(list, days, kNow, QString(), formats());
        lines = agenda.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_Agenda)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Benchmarks of the memo list work that grows with the number of Memo: the chronological sort,
// the catch-up of past Memo and the agenda of a year, at 1,000, 10,000 and 100,000 Memo.
#include "bench_lists.h"
#include "memo/agenda.h"
#include "memo/memo_list.h"
#include "memo/recurrence.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

constexpr qint64 kTenYearsOfMinutes = 10LL * 365 * 24 * 60;

// The sort is n log n; the copy of the scrambled list is not timed.
void BM_Sort(benchmark::State &state)
{
    const MemoList source = mixedList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        MemoList list = copyOf(source);
        state.ResumeTiming();
        list.RiordinaMemo();
        benchmark::DoNotOptimize(list.at(0));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sort)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Times the catch-up of range(0) copies of `memo`; each round starts from a fresh copy of the list.
void catchUpCopiesOf(benchmark::State &state, const MemoRecord &memo)
{
    MemoList source;
    for (qint64 i = 0; i < state.range(0); ++i)
        source.append(memo);
    for (auto _ : state) {
        state.PauseTiming();
        MemoList list = copyOf(source);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AllineaMemoScaduti(list, kNow, italianFormats()));
    }
}

// Catch-up of `range(0)` Memo due every minute, last due `minutesAgo` minutes ago: the cost grows
// with the list only, so ten years ago costs what a minute ago does.
void BM_CatchUp(benchmark::State &state, qint64 minutesAgo)
{
    MemoRecord memo = newMemoRecord(kNow.addSecs(-60 * minutesAgo), italianFormats());
    memo.kind = MemoKind::Personalizzato;
    memo.field(MemoField::Quantita) = QStringLiteral("1");
    memo.field(MemoField::Unita) = QStringLiteral("0");
    catchUpCopiesOf(state, memo);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_CatchUp, due_a_minute_ago, 1)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_CatchUp, due_ten_years_ago, kTenYearsOfMinutes)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Monthly Memo of the 31st last due `range(1)` years ago: months are counted, not walked.
void BM_CatchUpMonthly(benchmark::State &state)
{
    const Moment due = makeMoment(QDate(2026 - static_cast<int>(state.range(1)), 1, 31), QTime(9, 0));
    MemoRecord memo = newMemoRecord(due, italianFormats());
    memo.kind = MemoKind::Mensile;
    catchUpCopiesOf(state, memo);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CatchUpMonthly)
    ->ArgsProduct({{kSmallList, 10000, kLargeList}, {0, 100}})
    ->ArgNames({"memos", "years_ago"})
    ->Unit(benchmark::kMillisecond);

// What the search after each change (an added Memo, a firing) pays on a list caught up and sorted
// at start-up: the catch-up finds nothing to move, and reads every moment for the sort that
// follows. The records and their moments were made in another order than the one walked.
void BM_SearchAfterAChange(benchmark::State &state)
{
    MemoList list = peerMixList(static_cast<int>(state.range(0)));
    std::vector<double> keys;
    AllineaMemoScaduti(list, kNow, italianFormats(), &keys);
    list.RiordinaMemo(std::move(keys));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AllineaMemoScaduti(list, kNow, italianFormats(), &keys));
        list.RiordinaMemo(std::move(keys));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchAfterAChange)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The agenda of the next `days` days over the mixed list. Its lines grow with the list and with
// the period (a daily Memo gives a line a day), so each period is fitted on its own.
void BM_Agenda(benchmark::State &state, int days)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    qint64 lines = 0;
    for (auto _ : state) {
        const Agenda agenda = computeAgenda(list, days, kNow, QString(), italianFormats());
        lines = agenda.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_Agenda, week, 7)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_Agenda, year, 366)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

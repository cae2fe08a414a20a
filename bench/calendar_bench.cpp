// The calendar's work that grows with the number of Memo, at 1,000, 10,000 and 100,000 Memo: the
// bold days of a month and the fill of the planner's week.
#include "bench_lists.h"
#include "calendar/calendar_memos.h"
#include "memo/memo_record.h"
#include "util/date_number.h"

#include <benchmark/benchmark.h>

using namespace vorteka;
using namespace vorteka::bench;

namespace {

void BM_BoldDaysOfMonth(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(boldDaysOfMonth(list, kNow.date().year(), kNow.date().month(), {}, kNow));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoldDaysOfMonth)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// What the planner's week view asks of the core for each of its seven columns: the Memo of the
// day, then each item's text, caption and start time.
void BM_PlannerWeek(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    const QDate monday = mondayOf(kNow.date());
    qint64 items = 0;
    for (auto _ : state) {
        items = 0;
        for (int column = 0; column < 7; ++column) {
            const QDate day = columnDate(monday, column);
            for (int index : memosOnDay(list, day, {}, kNow)) {
                const MemoRecord &memo = *list.at(index);
                benchmark::DoNotOptimize(plannerItemText(memo, kNow));
                benchmark::DoNotOptimize(plannerItemCaption(memo, 0, kNow));
                const QTime start =
                    momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), kNow)).time();
                benchmark::DoNotOptimize(slotOfTime(start, 30));
                ++items;
            }
        }
    }
    state.counters["items"] = static_cast<double>(items);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlannerWeek)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

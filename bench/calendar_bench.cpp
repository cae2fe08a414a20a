// The calendar's work that grows with the number of Memo, at 1,000, 10,000 and 100,000 Memo: the
// bold days of a month and the fill of the planner's week.
#include "bench_lists.h"
#include "calendar/calendar_memos.h"
#include "memo/memo_record.h"
#include "memo/recurrence.h"
#include "util/date_number.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace vorteka;
using namespace vorteka::bench;

namespace {

// range(1) == 1: the list caught up and sorted, as the program holds it after start-up; its
// records lie in memory in another order than the list's.
MemoList listFor(const benchmark::State &state)
{
    MemoList list = mixedList(static_cast<int>(state.range(0)));
    if (state.range(1) == 1) {
        std::vector<double> keys;
        AllineaMemoScaduti(list, kNow, italianFormats(), &keys);
        list.RiordinaMemo(std::move(keys));
    }
    return list;
}

void BM_BoldDaysOfMonth(benchmark::State &state)
{
    const MemoList list = listFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(boldDaysOfMonth(list, kNow.date().year(), kNow.date().month(), {}, kNow));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoldDaysOfMonth)
    ->ArgsProduct({{kSmallList, 10000, kLargeList}, {0, 1}})
    ->ArgNames({"memos", "sorted"})
    ->Unit(benchmark::kMillisecond);

// What the planner's week view asks of the core for each of its seven columns: the Memo of the
// day, then each item's text, caption and start time.
void BM_PlannerWeek(benchmark::State &state)
{
    const MemoList list = listFor(state);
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlannerWeek)
    ->ArgsProduct({{kSmallList, 10000, kLargeList}, {0, 1}})
    ->ArgNames({"memos", "sorted"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Benchmark of the memo list page's model: rebuilding the filtered view with each filter, for
// 1,000, 10,000 and 100,000 Memo. The list page must stay responsive with the largest list.
#include "bench_lists.h"
#include "memo/memo_list.h"
#include "memo/memo_list_model.h"
#include "util/locale_formats.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

// Filters: 0 all kinds, 1 one kind (weekly), 2 "Memo di Oggi", 3 private only, 4 one category.
void BM_RebuildView(benchmark::State &state)
{
    MemoList list = mixedList(static_cast<int>(state.range(0)));
    MemoListModel model(list);
    model.setMarcaPostazione(QStringLiteral("10.0.0.1"));
    switch (state.range(1)) {
    case 0:
        model.setKindFilter(19);
        break;
    case 1:
        model.setKindFilter(MemoKind::Settimanale);
        break;
    case 2:
        model.setKindFilter(22);
        break;
    case 3:
        model.setKindFilter(19);
        model.setPrivateFilter(true);
        break;
    case 4:
        model.setKindFilter(19);
        model.setCategoryFilter(true, QStringLiteral("Lavoro"));
        break;
    }
    for (auto _ : state) {
        const QList<MemoRecord *> notes = model.rebuild(kNow, false);
        benchmark::DoNotOptimize(notes.size());
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RebuildView)
    ->ArgsProduct({{kSmallList, 10000, kLargeList}, {0, 1, 2, 3, 4}})
    ->ArgNames({"memos", "filter"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

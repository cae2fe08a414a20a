// Benchmarks of the ".mex" exchange file at 1,000, 10,000 and 100,000 Memo: the export (encoding
// and atomic write) and the import (read, index, Memo built), timed by the wall clock since they
// wait for the disk. Both grow linearly: the import indexes the file once instead of searching it
// for each key.
#include "bench_lists.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/exchange.h"
#include "util/clock.h"
#include "util/prompt.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

void sizes(benchmark::internal::Benchmark *b)
{
    b->RangeMultiplier(10)
        ->Range(kSmallList, kLargeList)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

void BM_EncodeExchangeFile(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeExchangeFile(list, kNow.date(), italianFormats()));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeExchangeFile)->Apply(sizes);

void BM_ExportExchangeFile(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.mex"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    DataFileEnv env{prompter, clock, italianFormats(), fileState};
    for (auto _ : state) {
        if (!SaveMemoUniversal(path, list, env)) {
            state.SkipWithError("export failed");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportExchangeFile)->Apply(sizes)->UseRealTime();

void BM_ImportExchangeFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.mex"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    DataFileEnv env{prompter, clock, italianFormats(), fileState};
    if (!SaveMemoUniversal(path, mixedList(static_cast<int>(state.range(0))), env))
        state.SkipWithError("export failed");
    MemoList list;
    for (auto _ : state) {
        // The import asks first; the answers are not kept from one round to the next.
        prompter.clear();
        prompter.queue(PromptAnswer::Yes);
        if (!LoadMemoUniversal(path, list, false, env) || list.size() != state.range(0)) {
            state.SkipWithError("import failed");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportExchangeFile)->Apply(sizes)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

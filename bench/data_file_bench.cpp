// Benchmarks of the Memo data file at 1,000, 10,000 and 100,000 Memo: encoding, parsing and the
// scan for the next Memo in memory, and the whole save (atomic write) and load of a file on disk,
// timed by the wall clock since they wait for the disk. All grow linearly.
#include "bench_lists.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/data_file_reader.h"
#include "util/clock.h"
#include "util/prompt.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

DataFileReadOptions readOptions()
{
    return DataFileReadOptions{italianFormats(), kNow, DefaultPanBackColor};
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->RangeMultiplier(10)
        ->Range(kSmallList, kLargeList)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

void BM_EncodeDataFile(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeDataFile(list));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeDataFile)->Apply(sizes);

// The same list once sorted: its records were made in no order of time, so the walk jumps around
// memory, as after a list imported or caught up.
void BM_EncodeSortedList(benchmark::State &state)
{
    MemoList list = mixedList(static_cast<int>(state.range(0)));
    list.RiordinaMemo();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeDataFile(list));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeSortedList)->Apply(sizes);

// The reader over the file's bytes, every Memo made a record.
void BM_ParseDataFile(benchmark::State &state)
{
    const QByteArray bytes = encodeDataFile(mixedList(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDataFile(QByteArrayView(bytes), readOptions()));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseDataFile)->Apply(sizes);

// What "vorteka-cli next" does with the file: one scan, a record made of the Memo found only.
void BM_NextDueInFile(benchmark::State &state)
{
    const QByteArray bytes = encodeDataFile(peerMixList(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(nextDueInFile(bytes, readOptions(), kNow, kNow, QString()));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_NextDueInFile)->Apply(sizes);

void BM_SaveDataFile(benchmark::State &state)
{
    const MemoList list = mixedList(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.dat"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    fileState.dataFilePath = path;
    DataFileEnv env{prompter, clock, italianFormats(), fileState};
    for (auto _ : state) {
        if (!NewSaveFile(path, list, env)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveDataFile)->Apply(sizes)->UseRealTime();

void BM_LoadDataFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.dat"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    DataFileEnv env{prompter, clock, italianFormats(), fileState};
    if (!NewSaveFile(path, mixedList(static_cast<int>(state.range(0))), env))
        state.SkipWithError("save failed");
    MemoList list;
    for (auto _ : state) {
        if (!NewCaricaListaAllarmi19(path, list, true, false, env) || list.size() != state.range(0)) {
            state.SkipWithError("load failed");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDataFile)->Apply(sizes)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

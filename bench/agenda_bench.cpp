// The text agenda of a year as "vorteka-cli agenda --days 366" writes it, over the mix that
// bench/peers.sh gives the other calendar programs, at 1,000, 10,000 and 100,000 Memo. The lines
// grow with the list; the memory does not: the largest block handed out stays near its size.
#include "bench_lists.h"
#include "memo/agenda.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

void BM_AgendaYearText(benchmark::State &state)
{
    const MemoList list = peerMixList(static_cast<int>(state.range(0)));
    qint64 bytes = 0;
    qint64 largestBlock = 0;
    for (auto _ : state) {
        bytes = 0;
        AgendaWalk walk(list, 366, kNow, QString());
        writeAgendaText(walk, kNow, italianFormats(), QChar(DefaultReturnChar), [&](const QByteArray &block) {
            bytes += block.size();
            largestBlock = qMax<qint64>(largestBlock, block.size());
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
    state.counters["largest_block_KB"] = static_cast<double>(largestBlock) / 1024.0;
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_AgendaYearText)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

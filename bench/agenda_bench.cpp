// The text agenda of a year as "vorteka-cli agenda --days 366" writes it, over the mix that
// bench/peers.sh gives the other calendar programs, at 1,000, 10,000 and 100,000 Memo. The lines
// grow with the list; the memory does not: the largest block handed out stays near its size.
// The agenda window's year is made the way the window makes it: the first screenful at once, then
// slices of about 15 ms; what matters there is the longest time the window waits at once, and the
// memory its agenda holds once complete (held_MB, bytes_per_line: what the heap holds for it after
// the builder is gone). free_at_once_ms is the time to let go of a year's agenda at once.
#include "bench_lists.h"
#include "memo/agenda.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <limits>
#include <optional>

namespace {

using namespace vorteka;
using namespace vorteka::bench;

// Bytes the heap has handed out and not taken back, large blocks (mapped on their own) included.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

void BM_AgendaYearText(benchmark::State &state)
{
    const qint64 heapBefore = heapInUse();
    const MemoList list = peerMixList(static_cast<int>(state.range(0)));
    const qint64 heapOfList = heapInUse() - heapBefore;
    qint64 bytes = 0;
    qint64 largestBlock = 0;
    qint64 heapOfWalk = 0;
    for (auto _ : state) {
        bytes = 0;
        const qint64 heapBeforeWalk = heapInUse();
        AgendaWalk walk(list, 366, kNow, QString());
        heapOfWalk = heapInUse() - heapBeforeWalk;
        writeAgendaText(walk, kNow, italianFormats(), QChar(DefaultReturnChar), [&](const QByteArray &block) {
            bytes += block.size();
            largestBlock = qMax<qint64>(largestBlock, block.size());
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
    state.counters["largest_block_KB"] = static_cast<double>(largestBlock) / 1024.0;
    // What the agenda needs beside the records of the list: the goal is to stay within their size.
    state.counters["list_MB"] = static_cast<double>(heapOfList) / 1e6;
    state.counters["walk_MB"] = static_cast<double>(heapOfWalk) / 1e6;
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_AgendaYearText)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_AgendaWindowYear(benchmark::State &state)
{
    const MemoList list = peerMixList(static_cast<int>(state.range(0)));
    qint64 firstScreenNs = 0;
    qint64 longestNs = 0;
    qint64 freeNs = 0;
    qint64 heldBytes = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        QElapsedTimer slice;
        const qint64 heapBefore = heapInUse();
        timer.start();
        slice.start();
        std::optional<AgendaBuilder> builder(std::in_place, list, 366, kNow, QString(), italianFormats());
        longestNs = 0;
        bool complete = false;
        // The model's first screenful, then the rest.
        while (!complete && builder->agenda().lines.size() < 500) {
            complete = builder->addLines(500 - builder->agenda().lines.size(), 15);
            longestNs = qMax(longestNs, slice.nsecsElapsed());
            slice.restart();
        }
        firstScreenNs = timer.nsecsElapsed();
        while (!complete) {
            slice.restart();
            complete = builder->addLines(std::numeric_limits<qsizetype>::max(), 15);
            longestNs = qMax(longestNs, slice.nsecsElapsed());
        }
        lines = builder->agenda().lines.size();
        benchmark::DoNotOptimize(lines);
        Agenda agenda = builder->take();
        builder.reset();
        heldBytes = heapInUse() - heapBefore;
        slice.restart();
        agenda = Agenda();
        freeNs = slice.nsecsElapsed();
    }
    state.counters["held_MB"] = static_cast<double>(heldBytes) / 1e6;
    state.counters["bytes_per_line"] =
        lines > 0 ? static_cast<double>(heldBytes) / static_cast<double>(lines) : 0;
    state.counters["free_at_once_ms"] = static_cast<double>(freeNs) / 1e6;
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["first_screen_ms"] = static_cast<double>(firstScreenNs) / 1e6;
    state.counters["longest_wait_ms"] = static_cast<double>(longestNs) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AgendaWindowYear)
    ->RangeMultiplier(10)
    ->Range(kSmallList, kLargeList)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

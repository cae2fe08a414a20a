// Benchmarks of the Memo data file with 100,000 Memo: encoding and parsing in memory, and the
// whole save (atomic write) and load of a file on disk.
#include "memo/data_file.h"
#include "util/clock.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace {

using namespace vorteka;

constexpr int kMemoCount = 100000;

const LocaleFormats &formats()
{
    static const LocaleFormats italian = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return italian;
}

const Moment kNow = makeMoment(QDate(2026, 3, 18), QTime(12, 0));

MemoList sampleList()
{
    MemoList list;
    for (int i = 0; i < kMemoCount; ++i) {
        MemoRecord *memo = list.NuovaRigaMemo(kNow.addSecs(qint64(i) * 600), formats());
        memo->kind = i % 14;
        memo->field(MemoField::Messaggio) =
            QStringLiteral("Promemoria numero %1 con un testo di prova").arg(i);
        memo->field(MemoField::Suono) = i % 3 ? QString() : QStringLiteral("/usr/share/sounds/campana.wav");
        memo->field(MemoField::Colore) = QStringLiteral("16777215");
    }
    return list;
}

DataFileReadOptions readOptions()
{
    return DataFileReadOptions{formats(), kNow, DefaultPanBackColor};
}

void BM_EncodeDataFile(benchmark::State &state)
{
    const MemoList list = sampleList();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeDataFile(list));
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_EncodeDataFile)->Unit(benchmark::kMillisecond);

void BM_ParseDataFile(benchmark::State &state)
{
    const QByteArray bytes = encodeDataFile(sampleList());
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDataFile(lines, readOptions()));
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_ParseDataFile)->Unit(benchmark::kMillisecond);

void BM_SaveDataFile(benchmark::State &state)
{
    const MemoList list = sampleList();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.dat"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    fileState.dataFilePath = path;
    DataFileEnv env{prompter, clock, formats(), fileState};
    for (auto _ : state)
        benchmark::DoNotOptimize(NewSaveFile(path, list, env));
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

void BM_LoadDataFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo.dat"));
    FakeClock clock(kNow);
    ScriptedPrompter prompter;
    DataFileState fileState;
    DataFileEnv env{prompter, clock, formats(), fileState};
    NewSaveFile(path, sampleList(), env);
    for (auto _ : state) {
        MemoList list;
        benchmark::DoNotOptimize(NewCaricaListaAllarmi19(path, list, true, false, env));
    }
    state.SetItemsProcessed(state.iterations() * kMemoCount);
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

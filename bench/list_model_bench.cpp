// Benchmark of the memo list page's model: rebuilding the filtered view with each filter, for
// 1,000, 10,000 and 100,000 Memo. The list page must stay responsive with the largest list.
#include "memo/memo_list.h"
#include "memo/memo_list_model.h"
#include "util/locale_formats.h"

#include <benchmark/benchmark.h>

#include <QLocale>

namespace {

using namespace vorteka;

const Moment kNow = makeMoment(QDate(2026, 3, 18), QTime(12, 0));

MemoList makeList(int count)
{
    static const LocaleFormats italian = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    static const int kinds[] = {MemoKind::Singolo, MemoKind::Giornaliero, MemoKind::Settimanale,
                                MemoKind::Mensile, MemoKind::Annuale,     MemoKind::Scaduto,
                                MemoKind::PostIT,  MemoKind::Trimestrale};
    static const QString categories[] = {QStringLiteral("Memo"), QStringLiteral("Lavoro"),
                                         QStringLiteral("Spesa")};
    MemoList list;
    for (int i = 0; i < count; ++i) {
        const qint64 minutes = (static_cast<qint64>(i) * 7919) % (60 * 24 * 60) - 30 * 24 * 60;
        MemoRecord memo = newMemoRecord(kNow.addSecs(minutes * 60), italian);
        memo.kind = kinds[i % 8];
        memo.field(MemoField::Messaggio) = QStringLiteral("Promemoria di prova");
        memo.field(MemoField::Categoria) = categories[i % 3];
        memo.field(MemoField::Proprietario) = i % 10 == 0 ? QStringLiteral("10.0.0.9") : QStringLiteral("0");
        list.append(memo);
    }
    return list;
}

// Filters: 0 all kinds, 1 one kind (weekly), 2 "Memo di Oggi", 3 private only, 4 one category.
void BM_RebuildView(benchmark::State &state)
{
    MemoList list = makeList(static_cast<int>(state.range(0)));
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
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2, 3, 4}})
    ->ArgNames({"memos", "filter"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

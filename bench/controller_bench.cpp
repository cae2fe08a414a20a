// The monitor tick compares the clock with the one next Memo: its cost must not grow with the list.
// Run: build/bench/controller_bench (the 100 and 100,000 Memo lines should be about equal).
#include "FakePlatformServices.h"
#include "controller/app_controller.h"
#include "controller/services.h"
#include "controller/shutdown_countdown.h"
#include "fake_clock.h"
#include "fake_timers.h"
#include "memo/data_file.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace vorteka;

struct NoWindows : AlertPresenter
{
    void openAlert(AlertSession &) override {}
    void closeAlert(AlertSession &, bool) override {}
    void raiseAlert(AlertSession &) override {}
    void showMessageBox(const QString &, const QString &) override {}
    void showUnshownMemos(UnshownMemos) override {}
    void showPostIt(MemoRecord *, const QString &) override {}
    void raisePostIt(MemoRecord &) override {}
    void closePostIt(MemoRecord &memo, bool) override { memo.window = nullptr; }
    void runShutdownCountdown(ShutdownCountdown &c) override { c.closedOtherwise(); }
};

void BM_MonitorTick(benchmark::State &state)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    QTemporaryDir documents;
    QFile data(documents.path() + QStringLiteral("/Vorteka/Memo.dat"));
    FakeClock clock(makeMoment(QDate(2026, 3, 2), QTime(10, 0, 1)));
    ScriptedPrompter prompter;
    NoWindows presenter;
    test::FakePlatformServices fakes;
    // The bench calls the tick itself: the controller's timers never run here.
    test::FakeTimers timers;
    ControllerSetup setup;
    setup.documentsFolder = documents.path();
    setup.programFolder = documents.path() + QStringLiteral("/program/");
    auto ctrl = std::make_unique<AppController>(fakes.services(clock, prompter, presenter, timers), setup);
    ctrl->FormCreate();
    // An existing (empty) data file: no first run.
    if (data.open(QIODevice::WriteOnly))
        data.write(encodeDataFile(MemoList()));
    data.close();
    ctrl->TimerStarterTimer();

    const auto count = state.range(0);
    const LocaleFormats &formats = currentFormats();
    for (qint64 i = 0; i < count; ++i) {
        MemoRecord *memo = ctrl->list().NuovaRigaMemo(clock.now(), formats);
        memo->kind = MemoKind::Giornaliero;
        memo->enabled = true;
        memo->setMoment(clock.now().addSecs(3600 + i * 60), formats);
    }
    ctrl->CercaProssimoMemo(true);

    for (auto _ : state)
        ctrl->tick();
    state.counters["memo"] = static_cast<double>(count);
}

BENCHMARK(BM_MonitorTick)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The controller leaves work to later turns of an event loop (the calendar after a search):
    // it needs an application, even where no turn ever runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

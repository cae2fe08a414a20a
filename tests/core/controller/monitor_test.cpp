#include "../../platform/platform_test_util.h"
#include "controller_fixture.h"

#include "memo/recurrence.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace vorteka;
using namespace vorteka::test;

namespace {

struct FiringCase
{
    const char *name;
    int kind;
    Moment expectedNext;
    int expectedKind;
};

// Suites are named "controller_..." so that `ctest -R controller` selects them.
class controller_monitor : public ControllerTest
{
};

class controller_firing
    : public ControllerTest
    , public ::testing::WithParamInterface<FiringCase>
{
};

} // namespace

// A Memo fires once in its minute, live (its program runs), and moves to its next occurrence; ticks
// later in the same minute and afterwards never fire it again.
TEST_P(controller_firing, FiresOnceAndMoves)
{
    const FiringCase &c = GetParam();
    start();
    MemoRecord *memo = add(c.kind, at(2026, 3, 2, 10, 30));
    setProgram(memo, QStringLiteral("/usr/bin/true|x"));
    clock.set(at(2026, 3, 2, 10, 28, 1));
    runUntil(at(2026, 3, 2, 10, 35));

    EXPECT_EQ(firings(memo), 1);
    EXPECT_EQ(showings(memo), 0);
    EXPECT_EQ(programs.commands, QStringList{QStringLiteral("/usr/bin/true|x")});
    EXPECT_EQ(momentOf(*memo), c.expectedNext);
    EXPECT_EQ(memo->kind, c.expectedKind);
    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(memo->field(MemoField::Ora), QStringLiteral("10:30"));
    EXPECT_TRUE(ctrl->ticking());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, controller_firing,
    ::testing::Values(
        FiringCase{"weekly", MemoKind::Settimanale, at(2026, 3, 9, 10, 30), MemoKind::Settimanale},
        FiringCase{"single", MemoKind::Singolo, at(2026, 3, 2, 10, 30), MemoKind::Scaduto},
        FiringCase{"daily", MemoKind::Giornaliero, at(2026, 3, 3, 10, 30), MemoKind::Giornaliero},
        FiringCase{"monthly", MemoKind::Mensile, at(2026, 4, 2, 10, 30), MemoKind::Mensile}),
    [](const auto &p) { return std::string(p.param.name); });

// The longest tick interval still has a tick in every minute.
TEST_F(controller_monitor, SlowestTickStillFires)
{
    start();
    MemoRecord *memo = add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30));
    clock.set(at(2026, 3, 2, 10, 29, 30));
    runUntil(at(2026, 3, 2, 10, 33), 59);
    EXPECT_EQ(firings(memo), 1);
    EXPECT_EQ(showings(memo), 0);
}

// Two Memo in one minute, its only tick at the minute's end: both fire in that tick, live; neither
// appears again.
TEST_F(controller_monitor, TwoMemoInOneMinuteBothFireOnce)
{
    start();
    MemoRecord *first = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("first"));
    MemoRecord *second = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("second"));
    clock.set(at(2026, 3, 2, 10, 30, 58, 640));
    ctrl->tick();
    EXPECT_EQ(firings(first), 1);
    EXPECT_EQ(firings(second), 1);

    runUntil(at(2026, 3, 2, 10, 40));
    EXPECT_EQ(presenter.history.size(), 2);
    EXPECT_EQ(momentOf(*first), at(2026, 3, 9, 10, 30));
    EXPECT_EQ(momentOf(*second), at(2026, 3, 9, 10, 30));
}

// The tick notices a minute that passed without a tick: the Memo is shown once, not live (no
// program, no shutdown), and moved on; the next Memo is searched again and still fires.
TEST_F(controller_monitor, MissedMinuteIsShownOnceNotLive)
{
    start();
    MemoRecord *weekly =
        add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("a"), MemoOption::ShutDown);
    setProgram(weekly, QStringLiteral("/usr/bin/true"));
    MemoRecord *single = add(MemoKind::Singolo, at(2026, 3, 2, 10, 45), QStringLiteral("b"));
    MemoRecord *later = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("c"));
    clock.set(at(2026, 3, 2, 10, 29, 58, 312));
    ctrl->tick();
    clock.set(at(2026, 3, 2, 11, 15, 2, 731)); // the machine slept
    ctrl->tick();

    EXPECT_EQ(showings(weekly), 1);
    EXPECT_EQ(showings(single), 1);
    EXPECT_EQ(firings(weekly) + firings(single), 0);
    EXPECT_TRUE(programs.commands.isEmpty());
    EXPECT_EQ(momentOf(*weekly), at(2026, 3, 9, 10, 30));
    EXPECT_EQ(single->kind, MemoKind::Scaduto);
    EXPECT_EQ(ctrl->list().indexOf(later), ctrl->prossimoMemo());

    // A shown shutdown Memo never closes by itself and never asks for the power-off.
    AlertSession *session = ctrl->sessionOf(*weekly);
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 5; ++i)
        session->TimerSoundTimer();
    EXPECT_FALSE(session->closed());
    EXPECT_EQ(presenter.countdowns, 0);
    EXPECT_EQ(power.requests, 0);

    runUntil(at(2026, 3, 2, 12, 1));
    EXPECT_EQ(showings(weekly) + showings(single), 2);
    EXPECT_EQ(firings(later), 1);
}

// Waking from sleep shows what was missed once and searches again, also with the expired-Memo
// option off.
TEST_F(controller_monitor, ResumeShowsMissedAndSearchesAgain)
{
    start();
    option("cbShowOldMemo", false);
    MemoRecord *missed = add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30));
    MemoRecord *next = add(MemoKind::Singolo, at(2026, 3, 2, 18, 0));
    clock.set(at(2026, 3, 2, 10, 29, 58));
    ctrl->tick();
    clock.set(at(2026, 3, 2, 14, 0, 0));
    ctrl->resume();
    ctrl->tick();
    EXPECT_EQ(showings(missed), 1);
    EXPECT_EQ(momentOf(*missed), at(2026, 3, 3, 10, 30));
    EXPECT_EQ(ctrl->prossimoMemo(), ctrl->list().indexOf(next));
}

// Monitoring off: nothing fires, the tip says so; switching on catches up without showing.
TEST_F(controller_monitor, MonitoringOffFiresNothing)
{
    start();
    MemoRecord *memo = add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30));
    ctrl->ActMonitoraggioExecute();
    EXPECT_FALSE(ctrl->monitoring());
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::monitoraggioDisattivato());
    EXPECT_EQ(ctrl->tray().tip, QStringLiteral("Vorteka - NON ATTIVO!"));
    EXPECT_EQ(ctrl->tray().icon, 32);

    clock.set(at(2026, 3, 2, 10, 29));
    runUntil(at(2026, 3, 2, 10, 40));
    EXPECT_EQ(firings(memo) + showings(memo), 0);
    EXPECT_TRUE(ctrl->ticking());
    EXPECT_EQ(ctrl->status().nextMemoText, QStringLiteral("NON ATTIVO!"));

    ctrl->ActMonitoraggioExecute();
    EXPECT_TRUE(ctrl->monitoring());
    EXPECT_EQ(firings(memo) + showings(memo), 0);
    EXPECT_EQ(momentOf(*memo), at(2026, 3, 3, 10, 30));
    EXPECT_EQ(ctrl->tray().icon, 2);
}

// A first start gives the user the shipped holidays, and the notice names them.
TEST_F(controller_monitor, FirstStartGivesTheShippedHolidays)
{
    shippedHolidays = true;
    start();
    EXPECT_EQ(test::readFile(base() + QStringLiteral("Festivi.fst")), holidaySample());
    EXPECT_EQ(ctrl->holidays().holidayNames(QDate(2026, 12, 26)), QStringLiteral("Santo Stefano"));
}

// At midnight every Memo is enabled again when asked, the file is saved, the holiday is told; a
// search just after midnight does not hide the change of day.
TEST_F(controller_monitor, DayChangeEnablesAllAndTellsHoliday)
{
    start();
    option("cbAttivaTutto", true);
    ctrl->holidays().table().setFreeDay(3, 3, 2026, QStringLiteral("Festa di prova"), true);
    MemoRecord *memo = add(MemoKind::Giornaliero, at(2026, 3, 3, 9, 0));
    memo->enabled = false;
    clock.set(at(2026, 3, 2, 23, 59, 58));
    ctrl->tick();
    clock.set(at(2026, 3, 3, 0, 0, 1));
    ctrl->CercaProssimoMemo(false);
    clock.set(at(2026, 3, 3, 0, 0, 3));
    ctrl->tick();

    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    MemoList saved;
    DataFileReadOptions read{italian(), clock.now()};
    auto contents = readDataFile(base() + QStringLiteral("Memo.dat"), read);
    ASSERT_TRUE(contents.has_value());
    ASSERT_EQ(contents->memos.size(), 1);
    EXPECT_TRUE(contents->memos.at(0)->enabled);

    ASSERT_EQ(presenter.history.size(), 1);
    EXPECT_EQ(presenter.history.at(0).kind, MemoKind::Festivo);
    EXPECT_TRUE(presenter.open.at(0)->testoMemo().contains(QStringLiteral("Oggi è : Festa di prova")));
    EXPECT_TRUE(sound.events.contains(QStringLiteral("res:1002")));
    EXPECT_TRUE(ctrl->tray().alertIcons);
    presenter.open.at(0)->cmdChiudi();
    EXPECT_EQ(ctrl->tray().icon, 3);
}

// A pending change is written by the next tick, and only one.
TEST_F(controller_monitor, TickSavesPendingChanges)
{
    start();
    const QString path = base() + QStringLiteral("Memo.dat");
    add(MemoKind::Giornaliero, at(2026, 3, 3, 9, 0));
    ctrl->addPendingChange();
    ctrl->tick();
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    auto contents = readDataFile(path, DataFileReadOptions{italian(), clock.now()});
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->memos.size(), 1);
}

struct TickSaveCase
{
    const char *name;
    bool sharing;
    bool closeAtOnce;
    bool savedWithinTheTick;
};

class controller_tick_save
    : public ControllerTest
    , public ::testing::WithParamInterface<TickSaveCase>
{
};

// Alone on its data file, the station writes what a tick finds unsaved on the next turn (a long
// list's search and save together held the window); a shared file is written within the tick.
// Closing before that turn still writes it, even with saving at the exit switched off.
TEST_P(controller_tick_save, TheTicksChangesReachTheFile)
{
    const TickSaveCase &c = GetParam();
    controllerOptions.tickSaveOnLaterTurn = true;
    start({}, true, [&c](AppController &controller) {
        controller.settings().setValueForControl(QStringLiteral("cbNotifica"), c.sharing);
        controller.settings().setValueForControl(QStringLiteral("cbSaveMemoOnExit"), false);
    });
    ASSERT_EQ(ctrl->sharedDatabase().sharingOn(), c.sharing);
    const QString path = base() + QStringLiteral("Memo.dat");
    add(MemoKind::Settimanale, at(2026, 3, 4, 8, 15));
    ctrl->addPendingChange();
    clock.set(at(2026, 3, 2, 10, 0, 4, 613));
    ctrl->tick();
    auto inTheFile = [&] {
        auto contents = readDataFile(path, DataFileReadOptions{italian(), clock.now()});
        return contents && contents->memos.size() == 1 &&
               momentOf(*contents->memos.at(0)) == at(2026, 3, 4, 8, 15);
    };
    EXPECT_EQ(inTheFile(), c.savedWithinTheTick);

    if (c.closeAtOnce)
        ctrl->FormClose();
    else
        waitUntil([this] { return ctrl->dataState().ModificheDB == 0; });
    EXPECT_TRUE(inTheFile());
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, controller_tick_save,
                         ::testing::Values(TickSaveCase{"alone", false, false, false},
                                           TickSaveCase{"aloneClosingAtOnce", false, true, false},
                                           TickSaveCase{"shared", true, false, true}),
                         [](const auto &p) { return std::string(p.param.name); });

// A tick that fires several Memo searches after each: the calendar (which may cost as much as a
// search) follows once, after the turn, not inside it.
TEST_F(controller_monitor, TheCalendarFollowsOnceAfterTheTurnThatChangedTheList)
{
    start();
    int plain = 0;
    int inSteps = 0;
    QObject::connect(ctrl.get(), &AppController::calendarRefreshRequested, [&plain] { ++plain; });
    QObject::connect(ctrl.get(), &AppController::calendarRefreshInStepsRequested, [&inSteps] { ++inSteps; });
    QCoreApplication::processEvents();
    plain = inSteps = 0;

    add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30));
    add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30));
    clock.set(at(2026, 3, 2, 10, 30, 7));
    ctrl->tick();
    ctrl->CercaProssimoMemo(true);
    EXPECT_EQ(plain + inSteps, 0);

    waitUntil([&inSteps] { return inSteps > 0; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    EXPECT_EQ(inSteps, 1);
    EXPECT_EQ(plain, 0);
}

struct TipCase
{
    const char *name;
    bool addMemo;
    Moment due;
    const char *tip;
    const char *status;
};

class controller_tip
    : public ControllerTest
    , public ::testing::WithParamInterface<TipCase>
{
};

TEST_P(controller_tip, TipAndStatusNameTheNextMemo)
{
    start();
    if (GetParam().addMemo)
        add(MemoKind::Singolo, GetParam().due, QStringLiteral("Dentista"));
    else
        ctrl->CercaProssimoMemo(true);
    EXPECT_EQ(ctrl->tray().tip, QString::fromUtf8(GetParam().tip));
    EXPECT_EQ(ctrl->status().nextMemoText, QString::fromUtf8(GetParam().status));
    EXPECT_EQ(ctrl->mostraMemoEnabled(), GetParam().addMemo);
    EXPECT_EQ(ctrl->status().nextMessage, GetParam().addMemo ? QStringLiteral("Dentista") : QString());
}

INSTANTIATE_TEST_SUITE_P(Texts, controller_tip,
                         ::testing::Values(TipCase{"today", true, at(2026, 3, 2, 15, 5),
                                                   "-Vorteka-\n02/03/2026\nProssimo:\nOggi alle 15:05",
                                                   "Prossimo Memo : Oggi alle 15:05"},
                                           TipCase{"otherDay", true, at(2026, 3, 4, 8, 0),
                                                   "-Vorteka-\n02/03/2026\nProssimo:\n04/03/2026 alle 08:00",
                                                   "Prossimo Memo : 04/03/2026 alle 08:00"},
                                           TipCase{"none", false, Moment(),
                                                   "-Vorteka-\n02/03/2026\nNessun MEMO DISPONIBILE",
                                                   "Nessun MEMO DISPONIBILE"}),
                         [](const auto &p) { return std::string(p.param.name); });

// A change of the system's date format rewrites every date text within one tick.
TEST_F(controller_monitor, FormatChangeRewritesDateTexts)
{
    start();
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 4, 8, 0));
    EXPECT_EQ(memo->caption, QStringLiteral("04/03/2026"));
    LocaleFormats changed = italian();
    changed.shortDateFormat = QStringLiteral("yyyy/mm/dd");
    changed.dateSeparator = QStringLiteral("-");
    ctrl->setFormatsSource([changed] { return changed; });
    ctrl->tick();
    EXPECT_EQ(memo->caption, QStringLiteral("2026-03-04"));
    EXPECT_TRUE(ctrl->tray().tip.contains(QStringLiteral("2026-03-04 alle 08:00")));
    setCurrentFormats(italian());
}

// The tray blinks while alert windows wait and shows the day again when the last one closes.
TEST_F(controller_monitor, TrayBlinksWhileAlertsWait)
{
    start();
    EXPECT_EQ(ctrl->tray().icon, 2);
    EXPECT_FALSE(ctrl->tray().blinking);
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 10, 0, 30));
    ctrl->ActMostraMemoExecute();
    EXPECT_TRUE(ctrl->tray().blinking);
    EXPECT_TRUE(ctrl->tray().alertIcons);
    EXPECT_EQ(ctrl->tray().blinkIntervalMs, 400);
    EXPECT_EQ(ctrl->finestreAperte(), 1);
    // Shown on request: not moved, program not run.
    EXPECT_EQ(momentOf(*memo), at(2026, 3, 2, 10, 0, 30));
    ctrl->sessionOf(*memo)->cmdChiudi();
    EXPECT_FALSE(ctrl->tray().blinking);
    EXPECT_EQ(ctrl->tray().icon, 2);
    option("cbIconCalendar", false);
    ctrl->cbIconCalendarClick();
    EXPECT_EQ(ctrl->tray().icon, 0);
}

// While a fired Memo's modal message box is up, another station's save replaces the list: the
// firing must not touch the record that is gone.
TEST_F(controller_monitor, ListReplacedDuringMessageBox)
{
    start();
    option("rdTipoFinestre", 0);
    add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30));
    add(MemoKind::Settimanale, at(2026, 3, 2, 10, 45));
    presenter.duringMessageBox = [&] { ctrl->reloadDataFile(); };
    clock.set(at(2026, 3, 2, 10, 30, 1));
    ctrl->tick();
    EXPECT_EQ(presenter.messageBoxes.size(), 1);
    EXPECT_TRUE(ctrl->list().isEmpty());
    EXPECT_EQ(ctrl->prossimoMemo(), -1);
}

// While the message box of a firing is up, the event loop runs: a tick restarted by a search, or a
// catch-up after a resume, must neither show the Memo again nor move it on a second time.
TEST_F(controller_monitor, MessageBoxFiringShowsAndMovesOnOnce)
{
    const struct
    {
        const char *name;
        std::function<void()> meanwhile;
    } cases[] = {
        {"tick", [this] { ctrl->tick(); }},
        {"catch-up",
         [this] {
             clock.set(at(2026, 3, 2, 10, 31, 10));
             ctrl->CercaProssimoMemo(true);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(at(2026, 3, 2, 10, 0));
        presenter.messageBoxes.clear();
        start();
        option("rdTipoFinestre", 0);
        MemoRecord *memo = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30));
        presenter.duringMessageBox = c.meanwhile;
        clock.set(at(2026, 3, 2, 10, 30, 1));
        ctrl->tick();
        presenter.duringMessageBox = nullptr;
        EXPECT_EQ(presenter.messageBoxes.size(), 1);
        EXPECT_EQ(momentOf(*memo), at(2026, 3, 9, 10, 30));
    }
}

// A whole day of ticks: every Memo fires at each of its minutes exactly once, nothing is ever
// caught up as missed, and the next day starts with the right next Memo.
TEST_F(controller_monitor, WholeDayFiresEachOccurrenceOnce)
{
    start();
    clock.set(at(2026, 3, 2, 0, 0, 1));
    MemoRecord *daily = add(MemoKind::Giornaliero, at(2026, 3, 2, 8, 0));
    MemoRecord *single = add(MemoKind::Singolo, at(2026, 3, 2, 13, 0));
    MemoRecord *custom = add(MemoKind::Personalizzato, at(2026, 3, 2, 0, 30));
    custom->field(MemoField::Quantita) = QStringLiteral("90");
    custom->field(MemoField::Unita) = QString::number(MemoUnit::Minuti);
    for (MemoRecord *m : {daily, single, custom})
        m->field(MemoField::Messaggio) = QStringLiteral("/bin/p%1").arg(m->kind);
    for (MemoRecord *m : {daily, single, custom})
        setProgram(m, m->field(MemoField::Messaggio));
    // The custom Memo also falls in the daily one's minute at 08:00: both fire in it.
    runUntil(at(2026, 3, 3, 0, 5));

    EXPECT_EQ(programs.commands.count(QStringLiteral("/bin/p1")), 1);
    EXPECT_EQ(programs.commands.count(QStringLiteral("/bin/p0")), 1);
    EXPECT_EQ(programs.commands.count(QStringLiteral("/bin/p17")), 16); // 00:30, 02:00 ... 23:00
    for (const auto &o : presenter.history)
        EXPECT_TRUE(o.live);
    EXPECT_EQ(momentOf(*daily), at(2026, 3, 3, 8, 0));
    EXPECT_EQ(momentOf(*custom), at(2026, 3, 3, 0, 30));
    EXPECT_EQ(single->kind, MemoKind::Scaduto);
    EXPECT_EQ(ctrl->list().at(ctrl->prossimoMemo()), custom);
}

// Nothing outside the controller drives it: its own timers tick the monitor, repeat the alert's
// sound and close a shutdown Memo's window, and the countdown counts itself down.
TEST_F(controller_monitor, ItsOwnTimersRunTheMonitorTheAlertAndTheCountdown)
{
    start();
    option("seRipetiSound", 7);
    option("seMaxRepeat", 3);
    ctrl->settings().setNumber(QStringLiteral("ShutDownTimeOut"), 5);
    MemoRecord *memo =
        add(MemoKind::Singolo, at(2026, 3, 2, 10, 30), QStringLiteral("Spegni"), MemoOption::ShutDown);
    const QString bell = writeFile(base() + QStringLiteral("campana.wav"), "RIFF");
    memo->field(MemoField::Suono) = bell;
    ctrl->approveMemoActions(*memo); // set here, with its sound: trusted to shut down
    bool countedDown = false;
    presenter.countdown = [&](ShutdownCountdown &c) {
        // The window is modal: time goes on while it is up.
        c.start({});
        timers.advance((c.maximum() + 1) * 1000 + 211);
        countedDown = c.finished() && c.shutDown();
    };
    clock.set(at(2026, 3, 2, 10, 29, 58, 613));
    ASSERT_TRUE(ctrl->ticking());

    timers.advance(3'871); // the first tick of 10:30
    EXPECT_EQ(firings(memo), 1);
    ASSERT_EQ(presenter.open.size(), 1);
    AlertSession *session = presenter.open.first();
    EXPECT_TRUE(session->soundTimerActive());
    EXPECT_EQ(sound.events.count(QStringLiteral("file:") + bell), 1);

    const bool mark = session->shutdownMarkVisible();
    timers.advance(1'009);
    EXPECT_NE(session->shutdownMarkVisible(), mark) << "the shutdown mark blinks every second";

    timers.advance(19'437); // two repetitions, and a turn later the shutdown Memo's window closes
    EXPECT_EQ(sound.events.count(QStringLiteral("file:") + bell), 3);
    EXPECT_TRUE(presenter.open.isEmpty());
    EXPECT_EQ(presenter.countdowns, 1);
    EXPECT_TRUE(countedDown);
    EXPECT_EQ(power.requests, 1);
    EXPECT_EQ(firings(memo), 1);
}

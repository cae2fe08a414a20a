#include "controller_fixture.h"
#include "util/screen_edges.h"

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_alert : public ControllerTest
{
protected:
    int fallbackPlays() const { return static_cast<int>(sound.events.count(QStringLiteral("res:1001"))); }
};

struct RepeatCase
{
    const char *name;
    int ripeti;
    int maxRepeat;
    bool closeMemo;
    int options;
    bool live;
    int kind;
    bool timerRuns;
    int intervalMs;
    int playsInAll;
    int closesAfterTicks; // -1: never closes by itself
};

class controller_alert_repeat
    : public controller_alert
    , public ::testing::WithParamInterface<RepeatCase>
{
};

} // namespace

// Sound repetition and auto-close: the sound plays seMaxRepeat times in all; an auto-closing window
// closes after seMaxRepeat ticks of max(1, seRipetiSound) seconds; a live shutdown Memo always
// closes and then asks for the power-off; a Memo shown from the list never does.
TEST_P(controller_alert_repeat, RepeatsAndClosesAsConfigured)
{
    const RepeatCase &c = GetParam();
    start();
    option("seRipetiSound", c.ripeti);
    option("seMaxRepeat", c.maxRepeat);
    option("cbCloseMemo", c.closeMemo);
    ctrl->settings().setNumber(QStringLiteral("ShutDownTimeOut"), 3);
    MemoRecord *memo = add(c.kind, at(2026, 3, 2, 12, 0), QStringLiteral("m"), c.options);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, c.live);
    AlertSession *s = ctrl->sessionOf(*memo);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->soundTimerActive(), c.timerRuns);
    if (c.timerRuns) {
        EXPECT_EQ(s->soundIntervalMs(), c.intervalMs);
    }
    EXPECT_EQ(s->changeTimerActive(), (c.options & MemoOption::ShutDown) != 0);

    int ticks = 0;
    while (ticks < 20 && !s->closed()) {
        s->TimerSoundTimer();
        ++ticks;
        if (ctrl->sessionOf(*memo) == nullptr)
            break;
    }
    EXPECT_EQ(fallbackPlays(), c.playsInAll);
    const bool shouldClose = c.closesAfterTicks >= 0;
    EXPECT_EQ(ctrl->sessionOf(*memo) == nullptr, shouldClose);
    if (shouldClose) {
        EXPECT_EQ(ticks, c.closesAfterTicks);
    }
    const bool asksShutdown = shouldClose && (c.options & MemoOption::ShutDown) != 0;
    EXPECT_EQ(presenter.countdowns, asksShutdown ? 1 : 0);
    EXPECT_EQ(power.requests, asksShutdown ? 1 : 0);
    EXPECT_EQ(ctrl->exitCode(), asksShutdown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, controller_alert_repeat,
    ::testing::Values(
        RepeatCase{"noRepetitionNoClose", 0, 3, true, 0, true, MemoKind::Singolo, false, 0, 1, -1},
        RepeatCase{"onceThenClose", 10, 1, true, 0, true, MemoKind::Singolo, true, 10000, 1, 1},
        RepeatCase{"threeTimesStaysOpen", 5, 3, false, 0, true, MemoKind::Giornaliero, true, 5000, 3, -1},
        RepeatCase{"expiredNeverCloses", 5, 2, true, 0, true, MemoKind::Scaduto, true, 5000, 2, -1},
        RepeatCase{"notLiveNeverCloses", 5, 1, true, 0, false, MemoKind::Singolo, true, 5000, 1, -1},
        RepeatCase{"shutdownAlwaysCloses", 0, 2, false, MemoOption::ShutDown, true, MemoKind::Singolo, true,
                   1000, 2, 2},
        RepeatCase{"outOfRangeClamped", 100000000, -3, true, 0, true, MemoKind::Singolo, true, 3600000, 1, 1},
        RepeatCase{"shutdownShownNeverCloses", 0, 2, false, MemoOption::ShutDown, false, MemoKind::Singolo,
                   true, 1000, 2, -1}),
    [](const auto &p) { return std::string(p.param.name); });

// Opening the popup menu stops repetition and auto-close for good.
TEST_F(controller_alert, PopupMenuStopsAutoClose)
{
    start();
    option("cbCloseMemo", true);
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, true);
    AlertSession *s = ctrl->sessionOf(*memo);
    s->popupOpened();
    s->TimerSoundTimer();
    EXPECT_FALSE(s->closed());
    EXPECT_FALSE(s->requestClose()); // Alt+F4 does nothing
    EXPECT_EQ(ctrl->sessionOf(*memo), s);
}

struct RunOnlyCase
{
    const char *name;
    int options;
    bool windowShown;
};

class controller_alert_runonly
    : public controller_alert
    , public ::testing::WithParamInterface<RunOnlyCase>
{
};

// Run-only without shutdown runs the program and shows nothing; with shutdown it shows the window.
TEST_P(controller_alert_runonly, RunsProgramAndShowsOnlyWhenAsked)
{
    start();
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("m"), GetParam().options);
    setProgram(memo, QStringLiteral("/bin/prog | arg"));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, true);
    EXPECT_EQ(programs.commands, QStringList{QStringLiteral("/bin/prog | arg")});
    EXPECT_EQ(presenter.opened, GetParam().windowShown ? 1 : 0);
    EXPECT_EQ(ctrl->finestreAperte(), GetParam().windowShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, controller_alert_runonly,
                         ::testing::Values(RunOnlyCase{"runOnly", MemoOption::ExeOnly, false},
                                           RunOnlyCase{"runOnlyShutdown",
                                                       MemoOption::ExeOnly | MemoOption::ShutDown, true},
                                           RunOnlyCase{"normal", 0, true}),
                         [](const auto &p) { return std::string(p.param.name); });

// A Memo whose window is open is only raised: no second window, no sound; a PostIT goes to its
// note; programs run only live and never for expired, unknown or PostIT Memo.
TEST_F(controller_alert, OpenWindowIsRaisedAndPostItGoesToItsNote)
{
    start();
    option("cbScreenSaverStop", true);
    MemoRecord *memo = add(MemoKind::Giornaliero, at(2026, 3, 2, 12, 0));
    setProgram(memo, QStringLiteral("/bin/prog"));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    const int soundsAfterFirst = static_cast<int>(sound.events.size());
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, true);
    EXPECT_EQ(presenter.opened, 1);
    EXPECT_EQ(presenter.raised, 1);
    EXPECT_EQ(sound.events.size(), soundsAfterFirst);
    EXPECT_EQ(screenSaver.stops, 2);
    EXPECT_EQ(programs.commands.size(), 1); // the live one

    // The list's rebuild puts the note on screen; showing it again only raises it.
    MemoRecord *note = add(MemoKind::PostIT, at(2026, 3, 2, 12, 0));
    setProgram(note, QStringLiteral("/bin/other"));
    MemoRecord *expired = add(MemoKind::Scaduto, at(2026, 3, 1, 12, 0));
    setProgram(expired, QStringLiteral("/bin/other"));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, note, true);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, expired, true);
    EXPECT_EQ(presenter.postIts, QList<MemoRecord *>{note});
    EXPECT_EQ(programs.commands.size(), 1);
    EXPECT_EQ(presenter.opened, 2);
}

// With the default limit of 15, sixteen windows open; a Memo fired beyond them moves on at once and
// waits for a window.
TEST_F(controller_alert, SeventeenthWindowWaitsForAClose)
{
    start();
    for (int i = 0; i < 16; ++i)
        ctrl->ActTestExecute();
    EXPECT_EQ(presenter.opened, 16);
    EXPECT_EQ(ctrl->memoInVideo(), 16);
    MemoRecord *memo = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30));
    clock.set(at(2026, 3, 2, 10, 30, 1, 250));
    ctrl->tick();
    EXPECT_EQ(presenter.opened, 16);
    EXPECT_EQ(momentOf(*memo), at(2026, 3, 9, 10, 30));
    // The fired Memo takes the first window that frees, live; a sample beyond the limit is listed.
    presenter.open.first()->cmdChiudi();
    EXPECT_EQ(presenter.opened, 17);
    EXPECT_EQ(presenter.history.last().memo, memo);
    EXPECT_TRUE(presenter.history.last().live);
    ctrl->ActTestExecute();
    EXPECT_EQ(presenter.opened, 17);
    EXPECT_EQ(presenter.unshown.size(), 1);
}

// The window's text: date, two blanks, time, an empty line, the message with its stored line
// breaks, a line feed; a lone marker stays visible. The title and program label come from the Memo.
TEST_F(controller_alert, WindowTextTitleAndProgramLabel)
{
    start();
    const QString marker(QChar(176));
    MemoRecord *memo =
        add(MemoKind::Settimanale, at(2026, 3, 2, 12, 0),
            QStringLiteral("Riga uno") + marker + marker + QStringLiteral("Riga due") + marker);
    setProgram(memo, QStringLiteral("/opt/tools/report.sh|--all"));
    memo->field(MemoField::Colore) = QStringLiteral("255");
    memo->field(MemoField::Categoria) = QStringLiteral("Lavoro");
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    AlertSession *s = ctrl->sessionOf(*memo);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->testoMemo(),
              QStringLiteral("02/03/2026  12:00\n\nRiga uno\nRiga due") + marker + QStringLiteral("\n"));
    EXPECT_EQ(s->title(), QStringLiteral("Settimanale"));
    EXPECT_EQ(s->programLabel(), QStringLiteral("Eseguo :report.sh"));
    EXPECT_EQ(s->backgroundColour(), 255);
    EXPECT_TRUE(s->hasPopupMenu());
    s->cmdChiudi();

    option("cmbTitoloMemo", 1);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    EXPECT_EQ(ctrl->sessionOf(*memo)->title(), QStringLiteral("Lavoro"));
}

// The sample window has no Memo: only close, its program shown but never run, the fallback sound.
TEST_F(controller_alert, SampleWindowOffersOnlyClose)
{
    start();
    ctrl->ActTestExecute();
    ASSERT_EQ(presenter.open.size(), 1);
    AlertSession *s = presenter.open.first();
    EXPECT_FALSE(s->hasPopupMenu());
    EXPECT_EQ(s->programLabel(), QStringLiteral("Eseguo :Esempio.exe"));
    EXPECT_TRUE(s->testoMemo().startsWith(QStringLiteral("10:00 02/03/2026\nVortEKA!")));
    EXPECT_TRUE(programs.commands.isEmpty());
    EXPECT_EQ(fallbackPlays(), 1);
    ctrl->ActTestPostITExecute();
    EXPECT_EQ(presenter.postIts, QList<MemoRecord *>{nullptr});
}

struct SaveCase
{
    const char *name;
    bool sharing;
    const char *owner;
    bool saved;
};

class controller_alert_save
    : public controller_alert
    , public ::testing::WithParamInterface<SaveCase>
{
};

// Closing writes the window's place into fields 7 and 8; it counts as a change unless the Memo is a
// public one of a shared database (or another station's).
TEST_P(controller_alert_save, CloseWritesPlaceAndCountsChange)
{
    start();
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0));
    memo->field(MemoField::Proprietario) = QString::fromUtf8(GetParam().owner);
    memo->field(MemoField::Sinistra) = QStringLiteral("-5");
    memo->field(MemoField::Alto) = QStringLiteral("abc");
    ctrl->settings().setValueForControl(QStringLiteral("cbNotifica"), GetParam().sharing);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    AlertSession *s = ctrl->sessionOf(*memo);
    EXPECT_EQ(s->position(), QPoint(0, 0));
    s->setPosition(QPoint(50, 60));
    const int before = ctrl->dataState().ModificheDB;
    s->cmdChiudi();
    EXPECT_EQ(memo->field(MemoField::Sinistra), QStringLiteral("50"));
    EXPECT_EQ(memo->field(MemoField::Alto), QStringLiteral("60"));
    EXPECT_FALSE(memo->hasWindow());
    EXPECT_EQ(ctrl->dataState().ModificheDB - before, GetParam().saved ? 1 : 0);
    EXPECT_EQ(ctrl->memoInVideo(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, controller_alert_save,
                         ::testing::Values(SaveCase{"notShared", false, "0", true},
                                           SaveCase{"sharedPublic", true, "0", false},
                                           SaveCase{"sharedOwn", true, "192.168.1.10", true},
                                           SaveCase{"sharedOthers", true, "10.0.0.9", false}),
                         [](const auto &p) { return std::string(p.param.name); });

// The popup commands: delete asks and saves at once; disable and turn-into-PostIT change the Memo,
// count a change and search again; each closes the window.
TEST_F(controller_alert, PopupCommandsChangeTheMemo)
{
    start();
    MemoRecord *a = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("a"));
    MemoRecord *b = add(MemoKind::Singolo, at(2026, 3, 2, 13, 0), QStringLiteral("b"));
    MemoRecord *c = add(MemoKind::Singolo, at(2026, 3, 2, 14, 0), QStringLiteral("c"));

    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, a, false);
    prompter.queue(PromptAnswer::Cancel);
    ctrl->sessionOf(*a)->cmdCancella();
    EXPECT_EQ(ctrl->list().size(), 3);
    ASSERT_NE(ctrl->sessionOf(*a), nullptr);
    prompter.queue(PromptAnswer::Ok);
    ctrl->sessionOf(*a)->cmdCancella();
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::cancellaMemo());
    EXPECT_EQ(ctrl->list().indexOf(a), -1);
    EXPECT_EQ(ctrl->prossimoMemo(), ctrl->list().indexOf(b));
    auto saved =
        readDataFile(base() + QStringLiteral("Memo.dat"), DataFileReadOptions{italian(), clock.now()});
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->memos.size(), 2);

    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, b, false);
    ctrl->sessionOf(*b)->cmdDisabilita();
    EXPECT_FALSE(b->enabled);
    EXPECT_EQ(ctrl->prossimoMemo(), ctrl->list().indexOf(c));

    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, c, false);
    const int before = ctrl->dataState().ModificheDB;
    ctrl->sessionOf(*c)->cmdToPostIt();
    EXPECT_EQ(c->kind, MemoKind::PostIT);
    EXPECT_EQ(c->field(MemoField::Opzioni), QStringLiteral("68"));
    EXPECT_EQ(ctrl->dataState().ModificheDB, before + 1);
    EXPECT_EQ(ctrl->prossimoMemo(), -1);
    EXPECT_TRUE(presenter.open.isEmpty());
}

// Closing all windows closes samples and alerts alike and disables PostIT Memo whose note was open.
TEST_F(controller_alert, CloseAllClosesEveryWindow)
{
    start();
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0));
    MemoRecord *note = add(MemoKind::PostIT, at(2026, 3, 2, 12, 0));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, note, false);
    ctrl->ActTestExecute();
    ASSERT_EQ(presenter.open.size(), 2);
    ctrl->ActCloseAllMemosExecute();
    EXPECT_TRUE(presenter.open.isEmpty());
    EXPECT_FALSE(note->hasWindow());
    EXPECT_FALSE(note->enabled);
    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(ctrl->finestreAperte(), 0);
    EXPECT_TRUE(ctrl->closeAllMemosEnabled());
}

// With message boxes instead of alert windows a shutdown Memo shows its box and plays its sound
// but never repeats, closes or powers off.
TEST_F(controller_alert, MessageBoxModeNeverShutsDown)
{
    start();
    option("rdTipoFinestre", 0);
    MemoRecord *memo =
        add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("Spegni"), MemoOption::ShutDown);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, true);
    EXPECT_EQ(presenter.messageBoxes, QStringList{QStringLiteral("02/03/2026  12:00\n\nSpegni\n")});
    EXPECT_EQ(fallbackPlays(), 1);
    EXPECT_EQ(presenter.opened, 0);
    EXPECT_EQ(presenter.countdowns, 0);
    EXPECT_EQ(power.requests, 0);
}

// A Memo removed from the list without its window being closed (a loader emptying the list): the
// window lives on without it and its close writes nothing into the freed record.
TEST_F(controller_alert, WindowOutlivesItsMemo)
{
    start();
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, false);
    AlertSession *s = ctrl->sessionOf(*memo);
    ASSERT_NE(s, nullptr);
    ctrl->list().clear();
    ctrl->tick();
    EXPECT_EQ(s->memo(), nullptr);
    const int before = ctrl->dataState().ModificheDB;
    s->cmdChiudi();
    EXPECT_EQ(ctrl->dataState().ModificheDB, before);
    EXPECT_EQ(ctrl->memoInVideo(), 0);
}

// The monitor keeps working during the shutdown countdown, and the closing window stays valid
// while its request runs.
TEST_F(controller_alert, MonitorRunsDuringCountdown)
{
    start();
    MemoRecord *shutdown =
        add(MemoKind::Singolo, at(2026, 3, 2, 10, 30), QStringLiteral("off"), MemoOption::ShutDown);
    MemoRecord *other = add(MemoKind::Singolo, at(2026, 3, 2, 10, 31), QStringLiteral("other"));
    clock.set(at(2026, 3, 2, 10, 30, 1));
    ctrl->tick();
    AlertSession *s = ctrl->sessionOf(*shutdown);
    ASSERT_NE(s, nullptr);
    presenter.countdown = [&](ShutdownCountdown &cd) {
        clock.set(at(2026, 3, 2, 10, 31, 1));
        ctrl->tick();
        EXPECT_TRUE(s->closed());
        cd.annulla();
    };
    s->cmdChiudi();
    EXPECT_EQ(presenter.countdowns, 1);
    EXPECT_EQ(firings(other), 1);
    EXPECT_EQ(power.requests, 0);
}

// Placement rules of the window: magnetic edges within 20 pixels of the desktop's edges (none
// when the option is off), kept wholly on the screen at showing, opacity raised under the mouse.
TEST_F(controller_alert, PlacementAndOpacity)
{
    start();
    ctrl->ActTestExecute();
    AlertSession *s = presenter.open.first();
    const QSize window(300, 120), desktop(1920, 1080);
    const struct
    {
        QPoint in, out;
    } snaps[] = {{{15, 300}, {0, 300}},      {{20, 300}, {20, 300}},   {{1605, 500}, {1620, 500}},
                 {{1599, 500}, {1599, 500}}, {{700, 945}, {700, 960}}, {{700, 5}, {700, 0}}};
    for (const auto &c : snaps)
        EXPECT_EQ(s->snapToEdges(c.in, window, desktop), c.out) << c.in.x() << "," << c.in.y();
    EXPECT_EQ(keepOnScreen({-4, 2000}, window, QRect(QPoint(), desktop)), QPoint(0, 960));
    EXPECT_EQ(keepOnScreen({1800, 10}, window, QRect(QPoint(), desktop)), QPoint(1620, 10));

    EXPECT_EQ(s->opacity(), 180);
    s->mouseEntered();
    EXPECT_EQ(s->opacity(), 255);
    s->mouseLeft();
    EXPECT_EQ(s->opacity(), 180);

    option("cbBordiMagnetici", false);
    ctrl->ActTestExecute();
    EXPECT_EQ(presenter.open.last()->snapToEdges({15, 5}, window, desktop), QPoint(15, 5));
}

// The summary lists a Memo as it was when it had no window: a catch-up moves it on at once, and
// its line is made only when the summary shows it. The message's line breaks become blanks.
TEST(UnshownMemos, LinesShowTheMemoAsItWasListed)
{
    const QChar marker(0x00A7); // a marker other than the default one
    MemoRecord memo = newMemoRecord(at(2026, 2, 20, 8, 16), italian());
    memo.field(MemoField::Messaggio) = QStringLiteral("prima") + marker + QStringLiteral("seconda");
    UnshownMemos memos;
    memos.addMemo(memo, marker);
    memos.addText(QStringLiteral("Avviso") + QChar(DefaultReturnChar) + QStringLiteral("fine"));

    memo.setMoment(at(2026, 2, 27, 9, 45), italian());
    memo.field(MemoField::Messaggio) = QStringLiteral("cambiato");
    EXPECT_EQ(memos.lines(), (QStringList{QStringLiteral("20/02/2026 08:16  prima seconda"),
                                          QStringLiteral("Avviso fine")}));
}

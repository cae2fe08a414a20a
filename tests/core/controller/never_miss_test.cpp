// Every Memo whose minute comes while the program runs is shown in that minute, live, once; one
// whose minute passed unseen is shown once, not live. The clocks here never sit on a whole second
// and move in uneven steps, as a real timer does.
#include "controller_fixture.h"

#include "memo/recurrence.h"

#include <QScopeGuard>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_never_miss : public ControllerTest
{
protected:
    MemoRecord *addWithProgram(int kind, const Moment &moment, const QString &name)
    {
        MemoRecord *memo = add(kind, moment, name);
        setProgram(memo, QStringLiteral("/bin/") + name);
        return memo;
    }
};

struct MinuteCase
{
    const char *name;
    Moment lastTick; // the tick before the minute
    Moment minute;
};

class controller_crowded_minute
    : public ControllerTest
    , public ::testing::WithParamInterface<MinuteCase>
{
};

} // namespace

// Two single Memo and a daily one in one minute: all three fire inside that minute, live, once,
// in list order, also at the midnight that ends a month or a year.
TEST_P(controller_crowded_minute, EveryMemoOfTheMinuteFiresInItOnce)
{
    const MinuteCase &c = GetParam();
    start();
    clock.set(c.lastTick);
    ctrl->tick();
    QList<MemoRecord *> memos;
    for (const auto &[kind, name] : {std::pair{MemoKind::Singolo, "a"}, std::pair{MemoKind::Singolo, "b"},
                                     std::pair{MemoKind::Giornaliero, "c"}}) {
        memos << add(kind, c.minute, QLatin1String(name));
        setProgram(memos.last(), QStringLiteral("/bin/") + QLatin1String(name));
    }

    runIrregular(c.minute.addMSecs(58500));
    for (MemoRecord *memo : memos) {
        EXPECT_EQ(firings(memo), 1) << memo->field(MemoField::Messaggio).toStdString();
        EXPECT_EQ(showings(memo), 0) << memo->field(MemoField::Messaggio).toStdString();
    }
    EXPECT_EQ(programs.commands, (QStringList{"/bin/a", "/bin/b", "/bin/c"}));

    runIrregular(c.minute.addSecs(300));
    EXPECT_EQ(presenter.history.size(), 3);
    EXPECT_EQ(memos[0]->kind, MemoKind::Scaduto);
    EXPECT_EQ(memos[1]->kind, MemoKind::Scaduto);
    EXPECT_EQ(momentOf(*memos[0]), c.minute); // an expired Memo keeps its moment
    EXPECT_EQ(momentOf(*memos[2]), c.minute.addDays(1));
    EXPECT_EQ(ctrl->memoInVideo(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Minutes, controller_crowded_minute,
    ::testing::Values(MinuteCase{"morning", at(2026, 3, 2, 10, 29, 57, 337), at(2026, 3, 2, 10, 30)},
                      MinuteCase{"monthEnd", at(2026, 3, 31, 23, 59, 58, 811), at(2026, 4, 1, 0, 0)},
                      MinuteCase{"yearEnd", at(2026, 12, 31, 23, 59, 59, 90), at(2027, 1, 1, 0, 0)}),
    [](const auto &p) { return std::string(p.param.name); });

// At midnight the 00:00 Memo fire first; the day-change work ("Attiva Tutti", the new day, its
// catch-up) comes after, and a Memo it enables in its own minute still fires in it.
TEST_F(controller_never_miss, MidnightFiresBeforeTheDayChangeWork)
{
    start();
    option("cbAttivaTutto", true);
    clock.set(at(2026, 3, 2, 23, 59, 40, 520));
    MemoRecord *a = addWithProgram(MemoKind::Singolo, at(2026, 3, 3, 0, 0), QStringLiteral("a"));
    MemoRecord *b = addWithProgram(MemoKind::Singolo, at(2026, 3, 3, 0, 0), QStringLiteral("b"));
    MemoRecord *daily = addWithProgram(MemoKind::Giornaliero, at(2026, 3, 3, 0, 0), QStringLiteral("c"));
    MemoRecord *disabled = addWithProgram(MemoKind::Settimanale, at(2026, 3, 3, 0, 0), QStringLiteral("d"));
    disabled->enabled = false;
    MemoRecord *morning = addWithProgram(MemoKind::Giornaliero, at(2026, 3, 3, 9, 0), QStringLiteral("e"));
    morning->enabled = false;
    int shownAtDayChange = -1;
    QObject::connect(ctrl.get(), &AppController::calendarTodayRequested,
                     [&](const QDate &) { shownAtDayChange = int(presenter.history.size()); });

    runIrregular(at(2026, 3, 3, 0, 0, 57, 0));
    EXPECT_EQ(shownAtDayChange, 3);
    for (MemoRecord *memo : {a, b, daily, disabled})
        EXPECT_EQ(firings(memo), 1) << memo->field(MemoField::Messaggio).toStdString();
    EXPECT_EQ(firings(morning) + showings(morning), 0);
    EXPECT_TRUE(morning->enabled);
    EXPECT_EQ(momentOf(*daily), at(2026, 3, 4, 0, 0));
    EXPECT_EQ(momentOf(*disabled), at(2026, 3, 10, 0, 0));
}

// A Memo added or edited in its own minute still fires in it, live, also in the minute's last
// second, when the next tick already falls in the following minute.
TEST_F(controller_never_miss, MemoSetInItsOwnMinuteStillFiresLive)
{
    const struct
    {
        const char *name;
        Moment lastTick;
        Moment setAt;
        bool edit; // an existing Memo of 12:00 moved to 10:30, else a new one
    } cases[] = {
        {"added at 0.9 s", at(2026, 3, 2, 10, 29, 58, 206), at(2026, 3, 2, 10, 30, 0, 900), false},
        {"added at 59.4 s", at(2026, 3, 2, 10, 30, 57, 655), at(2026, 3, 2, 10, 30, 59, 412), false},
        {"edited at 31.2 s", at(2026, 3, 2, 10, 30, 29, 17), at(2026, 3, 2, 10, 30, 31, 200), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(at(2026, 3, 2, 10, 0));
        presenter.history.clear();
        programs.commands.clear();
        start();
        MemoRecord *other = addWithProgram(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("x"));
        clock.set(c.lastTick);
        ctrl->tick();
        clock.set(c.setAt);
        MemoRecord *memo = other;
        if (c.edit) {
            const MemoRecord before = *other;
            other->setMoment(at(2026, 3, 2, 10, 30), italian());
            ctrl->approveEditedMemo(before, *other); // as the editor does: still trusted
            ctrl->CercaProssimoMemo(true);
        } else {
            memo = addWithProgram(MemoKind::Singolo, at(2026, 3, 2, 10, 30), QStringLiteral("m"));
        }
        EXPECT_EQ(memo->kind, MemoKind::Singolo) << "expired before its tick";
        runIrregular(at(2026, 3, 2, 10, 33));
        EXPECT_EQ(firings(memo), 1);
        EXPECT_EQ(showings(memo), 0);
        EXPECT_EQ(programs.commands.count(memo->field(MemoField::Programma)), 1);
    }
}

// The clock put back two minutes (NTP, a manual change): nothing already fired fires again, not
// even a Memo whose kind never moves on, and nothing is said about it.
TEST_F(controller_never_miss, ClockPutBackFiresNothingTwice)
{
    start();
    clock.set(at(2026, 3, 2, 10, 29, 50, 123));
    MemoRecord *daily = addWithProgram(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30), QStringLiteral("d"));
    MemoRecord *single = addWithProgram(MemoKind::Singolo, at(2026, 3, 2, 10, 31), QStringLiteral("s"));
    MemoRecord *still = addWithProgram(15, at(2026, 3, 2, 10, 31), QStringLiteral("k")); // no period
    runIrregular(at(2026, 3, 2, 10, 32, 10, 0));
    const int prompts = int(prompter.texts().size());

    clock.set(at(2026, 3, 2, 10, 30, 7, 450));
    runIrregular(at(2026, 3, 2, 10, 34));
    for (MemoRecord *memo : {daily, single, still}) {
        EXPECT_EQ(firings(memo), 1) << memo->field(MemoField::Messaggio).toStdString();
        EXPECT_EQ(showings(memo), 0) << memo->field(MemoField::Messaggio).toStdString();
    }
    EXPECT_EQ(programs.commands, (QStringList{"/bin/d", "/bin/s", "/bin/k"}));
    EXPECT_EQ(prompter.texts().size(), prompts);
}

// More Memo in one minute than windows allowed: 16 windows open at once, and each of the others
// opens, live with its sound, as soon as one closes. None is dropped.
TEST_F(controller_never_miss, WindowsBeyondTheLimitOpenAsOthersClose)
{
    start();
    clock.set(at(2026, 3, 2, 10, 29, 55, 871));
    QList<MemoRecord *> memos;
    for (int i = 0; i < 20; ++i)
        memos << addWithProgram(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("p%1").arg(i));
    runIrregular(at(2026, 3, 2, 10, 30, 20, 0));
    EXPECT_EQ(presenter.open.size(), 16);
    EXPECT_EQ(programs.commands.size(), 20); // every program runs on time
    EXPECT_TRUE(presenter.unshown.isEmpty());

    for (int closed = 0; closed < 4; ++closed) {
        presenter.open.first()->cmdChiudi();
        EXPECT_EQ(presenter.open.size(), 16);
    }
    presenter.open.first()->cmdChiudi();
    EXPECT_EQ(presenter.open.size(), 15);
    for (MemoRecord *memo : memos) {
        EXPECT_EQ(firings(memo), 1) << memo->field(MemoField::Messaggio).toStdString();
        EXPECT_EQ(momentOf(*memo), at(2026, 3, 9, 10, 30));
    }
    // Every window played its sound as it appeared.
    EXPECT_EQ(sound.events.size(), 20);
}

// Two shutdown Memo of one minute: their windows close together and give one countdown.
TEST_F(controller_never_miss, ShutdownMemoOfOneMinuteGiveOneCountdown)
{
    start();
    clock.set(at(2026, 3, 2, 10, 29, 58, 731));
    add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("a"), MemoOption::ShutDown);
    add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("b"), MemoOption::ShutDown);
    runIrregular(at(2026, 3, 2, 10, 30, 5, 0));
    ASSERT_EQ(presenter.open.size(), 2);
    AlertSession *second = presenter.open.at(1);
    presenter.countdown = [&](ShutdownCountdown &c) {
        second->cmdChiudi(); // the other window closes while the countdown runs
        c.annulla();
    };
    presenter.open.at(0)->cmdChiudi();
    EXPECT_EQ(presenter.countdowns, 1);
    EXPECT_EQ(power.requests, 0);
    EXPECT_TRUE(presenter.open.isEmpty());
}

// Started after days away with many overdue Memo: the windows the limit allows, and one summary
// window listing every other one; nothing is left unseen.
TEST_F(controller_never_miss, ManyOverdueAtStartGetOneSummary)
{
    MemoList list;
    for (int i = 0; i < 40; ++i) {
        MemoRecord memo = newMemoRecord(at(2026, 2, 20, 8, i), italian());
        memo.kind = MemoKind::Singolo;
        memo.field(MemoField::Messaggio) = QStringLiteral("vecchio %1").arg(i);
        list.append(std::move(memo));
    }
    writeFile(base() + QStringLiteral("Memo.dat"), encodeDataFile(list));
    clock.set(at(2026, 3, 2, 10, 0, 12, 404));
    start({}, false, [this](AppController &) { option("cbShowOldMemo", true); });

    EXPECT_EQ(presenter.open.size(), 16);
    ASSERT_EQ(presenter.unshown.size(), 1);
    EXPECT_EQ(presenter.unshown.at(0).size(), 24);
    EXPECT_TRUE(presenter.unshown.at(0).last().contains(QStringLiteral("vecchio 39")));
    EXPECT_TRUE(presenter.unshown.at(0).first().startsWith(QStringLiteral("20/02/2026 08:16")));
    for (const auto &o : presenter.history)
        EXPECT_FALSE(o.live);
}

// Start-up shows the past Memo, then catches the list up: a Memo whose minute ends in between
// was not among those shown, and must not be moved on unseen by the catch-up.
TEST_F(controller_never_miss, AMinuteEndingBetweenShowingAndCatchUpIsNotSkipped)
{
    MemoList list;
    MemoRecord old = newMemoRecord(at(2026, 3, 2, 9, 30), italian());
    old.kind = MemoKind::Singolo;
    old.field(MemoField::Messaggio) = QStringLiteral("passato");
    list.append(std::move(old));
    MemoRecord daily = newMemoRecord(at(2026, 3, 2, 9, 59), italian());
    daily.kind = MemoKind::Giornaliero;
    daily.field(MemoField::Messaggio) = QStringLiteral("ogni giorno");
    list.append(std::move(daily));
    writeFile(base() + QStringLiteral("Memo.dat"), encodeDataFile(list));
    clock.set(at(2026, 3, 2, 9, 59, 59, 613));
    // Opening the window of the past Memo takes long enough for 09:59 to end.
    presenter.afterOpen = [this] {
        if (clock.now() < at(2026, 3, 2, 10, 0))
            clock.set(at(2026, 3, 2, 10, 0, 0, 287));
    };
    start({}, false, [this](AppController &) {
        option("cbShowOldMemo", true);
        option("cbMonitorizzaSubito", true);
    });
    runIrregular(at(2026, 3, 2, 10, 0, 30));

    const MemoRecord *memo = nullptr;
    for (const MemoRecord &m : ctrl->list())
        if (m.field(MemoField::Messaggio) == QLatin1String("ogni giorno"))
            memo = &m;
    ASSERT_TRUE(memo);
    EXPECT_EQ(firings(memo) + showings(memo), 1);
    EXPECT_EQ(momentFromDateNumber(*parseDateNumber(memo->field(MemoField::Data))).date(), QDate(2026, 3, 3));
}

// A moment no calendar can hold (a word, infinite, NaN, 1e300, the year 10113) is unreadable. It is
// never taken for the moment of the load: the Memo never fires nor runs its program, sorts after
// the readable ones, is saved back exactly as written, and the load says so in one message, which
// a reload of the same file does not repeat.
TEST_F(controller_never_miss, AbsurdMomentsNeverFireAndAreKeptAsWritten)
{
    const QStringList absurd = {QStringLiteral("inf"),     QStringLiteral("nan"),
                                QStringLiteral("1e300"),   QStringLiteral("3000000"),
                                QStringLiteral("-700000"), QStringLiteral("domani"),
                                QStringLiteral("#46083")};
    MemoList list;
    for (int i = 0; i < absurd.size(); ++i) {
        MemoRecord memo = newMemoRecord(at(2026, 3, 2, 10, 0), italian());
        memo.kind = i % 2 ? MemoKind::Annuale : MemoKind::Singolo;
        memo.field(MemoField::Messaggio) = QStringLiteral("memo ") + absurd[i];
        memo.field(MemoField::Programma) = QStringLiteral("/bin/assurdo");
        memo.field(MemoField::Data) = absurd[i];
        list.append(std::move(memo));
    }
    MemoRecord daily = newMemoRecord(at(2026, 3, 2, 10, 2), italian());
    daily.kind = MemoKind::Giornaliero;
    daily.field(MemoField::Messaggio) = QStringLiteral("ogni giorno");
    daily.field(MemoField::Programma) = QStringLiteral("/bin/giorno");
    list.append(std::move(daily));
    writeFile(base() + QStringLiteral("Memo.dat"), encodeDataFile(list));
    clock.set(at(2026, 3, 2, 10, 0, 40, 118));
    start({}, false);
    runIrregular(at(2026, 3, 2, 10, 4));

    EXPECT_EQ(programs.commands, QStringList{QStringLiteral("/bin/giorno")});
    EXPECT_EQ(presenter.history.size(), 1);
    ASSERT_EQ(ctrl->list().size(), absurd.size() + 1);
    EXPECT_EQ(ctrl->list().at(0)->field(MemoField::Messaggio), QStringLiteral("ogni giorno"));
    for (int i = 0; i < absurd.size(); ++i) {
        const MemoRecord &memo = *ctrl->list().at(i + 1);
        EXPECT_EQ(memo.field(MemoField::Data), absurd[i]);
        EXPECT_EQ(memo.caption, unreadableMomentText());
        EXPECT_EQ(memo.kind, i % 2 ? MemoKind::Annuale : MemoKind::Singolo);
    }
    auto told = [this] { return prompter.texts().filter(QStringLiteral("3000000 : memo 3000000")).size(); };
    EXPECT_EQ(told(), 1);

    ctrl->addPendingChange();
    ctrl->tick();
    const QByteArray saved = readFile(base() + QStringLiteral("Memo.dat"));
    for (const QString &text : absurd) {
        // A text beginning with "#" goes after a blank, which the loader takes away again.
        const QByteArray line = (text.startsWith(QLatin1Char('#')) ? " " : "") + text.toLatin1();
        EXPECT_TRUE(saved.contains("\r\n" + line + "\r\n")) << text.toStdString();
    }
    ASSERT_TRUE(ctrl->reloadDataFile());
    EXPECT_EQ(ctrl->list().size(), absurd.size() + 1);
    EXPECT_EQ(told(), 1);
}

// A reload in the minute brings back the state from before the firing (firing itself does not
// save): the Memo is not fired a second time.
TEST_F(controller_never_miss, ReloadInItsMinuteDoesNotFireAgain)
{
    start();
    clock.set(at(2026, 3, 2, 10, 29, 51, 606));
    MemoRecord *memo = addWithProgram(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("w"));
    ctrl->addPendingChange();
    runIrregular(at(2026, 3, 2, 10, 30, 10, 0));
    ASSERT_EQ(firings(memo), 1);
    ASSERT_TRUE(ctrl->reloadDataFile());
    ASSERT_EQ(ctrl->list().size(), 1);
    EXPECT_EQ(momentOf(*ctrl->list().at(0)), at(2026, 3, 2, 10, 30));
    runIrregular(at(2026, 3, 2, 10, 32));
    EXPECT_EQ(programs.commands, QStringList{QStringLiteral("/bin/w")});
    EXPECT_EQ(presenter.history.size(), 1);
}

// "Posponi": the occurrence shows again, once, after the chosen time (from the next whole minute
// on), from a copy kept in the data file; the Memo's own next occurrences do not move. The copy
// does not run the program again; the shutdown waits for it.
TEST_F(controller_never_miss, SnoozedAlertShowsAgainOnceAfterItsTime)
{
    start();
    clock.set(at(2026, 3, 2, 10, 29, 56, 318));
    MemoRecord *daily =
        add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30), QStringLiteral("caffè"), MemoOption::ShutDown);
    setProgram(daily, QStringLiteral("/bin/caffe"));
    runIrregular(at(2026, 3, 2, 10, 30, 40, 0));
    ASSERT_EQ(presenter.open.size(), 1);
    presenter.open.first()->cmdPosponi(10); // at 10:30:4x: again at 10:41
    EXPECT_TRUE(presenter.open.isEmpty());
    EXPECT_EQ(presenter.countdowns, 0);
    ASSERT_EQ(ctrl->list().size(), 2);
    EXPECT_EQ(momentOf(*daily), at(2026, 3, 3, 10, 30));

    // Kept in the file: a restart still knows it.
    auto saved =
        readDataFile(base() + QStringLiteral("Memo.dat"), DataFileReadOptions{italian(), clock.now()});
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->memos.size(), 2);

    runIrregular(at(2026, 3, 2, 10, 40, 58, 0));
    EXPECT_EQ(presenter.history.size(), 1);
    runIrregular(at(2026, 3, 2, 10, 45));
    ASSERT_EQ(presenter.history.size(), 2);
    EXPECT_TRUE(presenter.history.last().live);
    EXPECT_TRUE(presenter.open.first()->testoMemo().contains(QStringLiteral("caffè")));
    EXPECT_EQ(programs.commands, QStringList{QStringLiteral("/bin/caffe")});
    presenter.countdown = [](ShutdownCountdown &c) { c.annulla(); };
    presenter.open.first()->cmdChiudi();
    EXPECT_EQ(presenter.countdowns, 1);
    EXPECT_EQ(power.requests, 0);
    EXPECT_EQ(momentOf(*daily), at(2026, 3, 3, 10, 30));
}

// Memo that say the same thing (message, sound, program, options, owner, category) in one minute
// are still different Memo: each fires once. A reload in the minute, which brings back the state
// from before the firings (firing does not save), fires none of them again.
TEST_F(controller_never_miss, MemoThatSayTheSameThingInOneMinuteEachFireOnce)
{
    const struct
    {
        const char *name;
        QList<int> kinds;
    } cases[] = {{"two single", {MemoKind::Singolo, MemoKind::Singolo}},
                 {"three weekly", {MemoKind::Settimanale, MemoKind::Settimanale, MemoKind::Settimanale}},
                 {"a daily and a single", {MemoKind::Giornaliero, MemoKind::Singolo}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        presenter.open.clear();
        presenter.history.clear();
        programs.commands.clear();
        start();
        clock.set(at(2026, 3, 2, 10, 29, 50, 271));
        QList<MemoRecord *> memos;
        for (int kind : c.kinds)
            memos << addWithProgram(kind, at(2026, 3, 2, 10, 30), QStringLiteral("medicina"));
        ctrl->addPendingChange();
        runIrregular(at(2026, 3, 2, 10, 30, 12, 0));
        for (MemoRecord *memo : memos)
            EXPECT_EQ(firings(memo), 1);
        EXPECT_EQ(programs.commands.size(), c.kinds.size());

        ASSERT_TRUE(ctrl->reloadDataFile());
        ASSERT_EQ(ctrl->list().size(), c.kinds.size());
        EXPECT_EQ(momentOf(*ctrl->list().at(0)), at(2026, 3, 2, 10, 30));
        runIrregular(at(2026, 3, 2, 10, 33));
        EXPECT_EQ(presenter.history.size(), c.kinds.size());
        EXPECT_EQ(programs.commands.size(), c.kinds.size());
        ctrl.reset();
    }
}

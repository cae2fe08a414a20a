// "Posponi" leaves a one-off copy of the alert behind: it shows again once, then it goes. It is
// marked as a snooze in the data file (a bit of the options word older stations ignore) and
// wherever it shows, it is never exported or printed as a Memo of its own, and it belongs to this
// machine and this user even when two computers share one home folder.
#include "controller_fixture.h"

#include "calendar/calendar_memos.h"
#include "ical/icalendar.h"
#include "memo/agenda.h"
#include "memo/exchange.h"
#include "reports/memo_report.h"

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_snooze : public ControllerTest
{
protected:
    QString dataFile() const { return base() + QStringLiteral("Memo.dat"); }

    // A daily Memo fires at 10:30 and is snoozed for ten minutes: its copy is due at 10:41.
    MemoRecord *snoozedDaily(int options = 0)
    {
        clock.set(at(2026, 3, 2, 10, 29, 56, 318));
        MemoRecord *daily =
            add(MemoKind::Giornaliero, at(2026, 3, 2, 10, 30), QStringLiteral("caffè"), options);
        setProgram(daily, QStringLiteral("/bin/caffe"));
        runIrregular(at(2026, 3, 2, 10, 30, 40, 0));
        EXPECT_EQ(presenter.open.size(), 1);
        if (!presenter.open.isEmpty())
            presenter.open.first()->cmdPosponi(10);
        return daily;
    }

    static MemoRecord *copyIn(const MemoList &list)
    {
        for (MemoRecord &memo : list) {
            if (memo.isSnoozeCopy())
                return &memo;
        }
        return nullptr;
    }
    MemoList onDisk()
    {
        std::optional<DataFileContents> contents =
            readDataFile(dataFile(), DataFileReadOptions{italian(), clock.now()});
        return contents ? std::move(contents->memos) : MemoList();
    }
    void restart(const Moment &moment)
    {
        ctrl->FormClose();
        ctrl.reset();
        presenter.open.clear();
        clock.set(moment);
        start({}, false);
    }
};

enum class CopyEnd {
    FiredAndClosed,       // it fires at its minute, the user closes its window
    FiredOpenAtExit,      // it fires, and the program is left with its window still open
    MinutePassedWhileOff, // the program was not running at its minute: it shows at the next start
};

} // namespace

// However the copy's one showing ends, it then leaves the list and the data file, and no later
// start shows it again; the Memo it came from keeps its own next occurrence.
TEST_F(controller_snooze, TheCopyShowsOnceAndThenGoes)
{
    const struct
    {
        const char *name;
        CopyEnd end;
    } cases[] = {{"fired and closed", CopyEnd::FiredAndClosed},
                 {"fired, open at the exit", CopyEnd::FiredOpenAtExit},
                 {"its minute passed while the program was off", CopyEnd::MinutePassedWhileOff}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        presenter.open.clear();
        start();
        snoozedDaily();
        ASSERT_NE(copyIn(ctrl->list()), nullptr);
        ASSERT_NE(copyIn(onDisk()), nullptr);
        const qsizetype before = presenter.history.size();

        switch (c.end) {
        case CopyEnd::FiredAndClosed:
            runIrregular(at(2026, 3, 2, 10, 41, 20, 0));
            ASSERT_EQ(presenter.open.size(), 1);
            EXPECT_TRUE(presenter.history.last().live);
            presenter.open.first()->cmdChiudi();
            runIrregular(at(2026, 3, 2, 10, 41, 30, 0));
            break;
        case CopyEnd::FiredOpenAtExit:
            runIrregular(at(2026, 3, 2, 10, 41, 20, 0));
            ASSERT_EQ(presenter.open.size(), 1);
            restart(at(2026, 3, 2, 11, 5, 12, 871));
            runIrregular(at(2026, 3, 2, 11, 5, 30, 0));
            break;
        case CopyEnd::MinutePassedWhileOff:
            restart(at(2026, 3, 2, 10, 35, 2, 509));
            restart(at(2026, 3, 2, 11, 20, 41, 62));
            ASSERT_EQ(presenter.open.size(), 1);
            EXPECT_FALSE(presenter.history.last().live);
            presenter.open.first()->cmdChiudi();
            runIrregular(at(2026, 3, 2, 11, 20, 55, 0));
            break;
        }
        EXPECT_EQ(presenter.history.size() - before, 1);
        EXPECT_EQ(copyIn(ctrl->list()), nullptr);
        EXPECT_EQ(ctrl->list().size(), 1);
        EXPECT_EQ(onDisk().size(), 1);

        restart(at(2026, 3, 2, 12, 0, 3, 344));
        runIrregular(at(2026, 3, 2, 12, 0, 20, 0));
        EXPECT_EQ(presenter.history.size() - before, 1) << "shown again at a later start";
        ASSERT_EQ(ctrl->list().size(), 1);
        EXPECT_EQ(momentOf(*ctrl->list().at(0)), at(2026, 3, 3, 10, 30));
        EXPECT_EQ(ctrl->list().at(0)->kind, MemoKind::Giornaliero);
        ctrl.reset();
    }
}

// The copy carries its mark in the options word (bit 1024) beside the Memo's own bits, without
// "run only" (its program ran the first time): older stations read it as a plain Memo. The list,
// the calendar and its window say "Posposto"; exports, reports, the agenda and the day print leave
// it out.
TEST_F(controller_snooze, TheCopyIsMarkedWhereItShowsAndLeftOutOfExportsAndPrints)
{
    start();
    MemoRecord *daily = snoozedDaily(MemoOption::ShutDown | MemoOption::ExeOnly);
    MemoRecord *copy = copyIn(ctrl->list());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, daily);
    EXPECT_EQ(copy->field(MemoField::Opzioni), QString::number(MemoOption::ShutDown | MemoOption::Posposto));
    EXPECT_TRUE(copy->field(MemoField::Programma).isEmpty());
    EXPECT_FALSE(daily->isSnoozeCopy());
    const MemoList disk = onDisk();
    const MemoRecord *stored = copyIn(disk);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->field(MemoField::Opzioni), copy->field(MemoField::Opzioni));

    // The list.
    MemoListModel &view = ctrl->view();
    const int row = view.rowOf(copy);
    ASSERT_GE(row, 0);
    EXPECT_EQ(view.data(view.index(row, MemoListModel::ColMessaggio)).toString(),
              QStringLiteral("[Posposto] caffè"));
    EXPECT_TRUE(
        view.data(view.index(row, 0), Qt::ToolTipRole).toString().contains(QStringLiteral("Posposto")));
    EXPECT_EQ(view.data(view.index(view.rowOf(daily), MemoListModel::ColMessaggio)).toString(),
              QStringLiteral("caffè"));

    // The calendar shows it, marked; what is printed of the day does not.
    CalendarFilter shown;
    shown.marcaPostazione = ctrl->marcaPostazione();
    const QList<int> day = memosOnDay(ctrl->list(), QDate(2026, 3, 2), shown, clock.now());
    ASSERT_TRUE(day.contains(ctrl->list().indexOf(copy)));
    EXPECT_TRUE(plannerItemCaption(*copy, 0, clock.now()).contains(QStringLiteral("Posposto")));
    EXPECT_TRUE(plannerItemText(*copy, clock.now()).contains(QStringLiteral("[Posposto] caffè")));
    CalendarFilter printed = shown;
    printed.snoozeCopies = false;
    EXPECT_FALSE(memosOnDay(ctrl->list(), QDate(2026, 3, 2), printed, clock.now())
                     .contains(ctrl->list().indexOf(copy)));

    // Exports and reports.
    const QString exchange =
        QString::fromUtf8(encodeExchangeFile(ctrl->list(), QDate(2026, 3, 2), italian()));
    EXPECT_TRUE(exchange.contains(QStringLiteral("TotalData=1\r\n")));
    EXPECT_EQ(exchange.count(QStringLiteral("caffè")), 1);
    const QString ics =
        QString::fromUtf8(encodeICalendar(ctrl->list(), clock.now(), QChar(DefaultReturnChar)));
    EXPECT_EQ(ics.count(QStringLiteral("BEGIN:VEVENT")), 1);
    const ReportOptions everything;
    EXPECT_TRUE(memoInReport(*daily, everything, ctrl->marcaPostazione()));
    EXPECT_FALSE(memoInReport(*copy, everything, ctrl->marcaPostazione()));
    const Agenda agenda = computeAgenda(ctrl->list(), 3, clock.now(), ctrl->marcaPostazione(), italian());
    ASSERT_FALSE(agenda.lines.isEmpty());
    for (const AgendaLine &line : agenda.lines)
        EXPECT_EQ(line.memo, daily);

    // Its window.
    runIrregular(at(2026, 3, 2, 10, 41, 20, 0));
    ASSERT_EQ(presenter.open.size(), 1);
    EXPECT_EQ(presenter.open.first()->title(), QStringLiteral("Posposto"));

    // A copy the user makes of it ("&Copia") is a Memo of its own.
    const MemoRecord *duplicate = ctrl->commands().ActCopiaMemoExecute(copy);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_FALSE(duplicate->isSnoozeCopy());
    EXPECT_EQ(duplicate->field(MemoField::Opzioni), QString::number(MemoOption::ShutDown));
}

// Two computers that share one home folder share its settings, and with them the kept mark: the
// copy made on one is never shown, fired or listed on the other, and the other's private Memo
// made there stay its own. A Memo made private before the tag existed (the kept mark alone) is
// still each station's, as it always was.
TEST_F(controller_snooze, TheCopyBelongsToTheMachineAndUserThatMadeIt)
{
    stationTag = QStringLiteral("0a1b2c3d");
    start();
    MemoRecord *older = add(MemoKind::Singolo, at(2026, 3, 2, 10, 50), QStringLiteral("vecchio privato"));
    older->field(MemoField::Proprietario) = QStringLiteral("192.168.1.10");
    snoozedDaily();
    const MemoRecord *copy = copyIn(ctrl->list());
    ASSERT_NE(copy, nullptr);
    const QString markHere = ctrl->marcaPostazione();
    EXPECT_EQ(copy->field(MemoField::Proprietario), markHere);
    ctrl->FormClose();
    ctrl.reset();

    const struct
    {
        const char *name;
        const char *tag;
        bool fires;
    } cases[] = {{"the other computer", "4e5f6071", false}, {"the same computer again", "0a1b2c3d", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        presenter.open.clear();
        presenter.history.clear();
        stationTag = QString::fromLatin1(c.tag);
        clock.set(at(2026, 3, 2, 10, 38, 9, 731));
        start({}, false);
        EXPECT_EQ(keptMarkOf(ctrl->marcaPostazione()), keptMarkOf(markHere));
        EXPECT_EQ(ctrl->marcaPostazione() == markHere, c.fires);
        const MemoRecord *there = copyIn(ctrl->list());
        ASSERT_NE(there, nullptr);
        EXPECT_EQ(ctrl->view().rowOf(there) >= 0, c.fires);
        runIrregular(at(2026, 3, 2, 10, 51, 0, 0));
        int copies = 0;
        int olderShown = 0;
        for (AlertSession *session : presenter.open) {
            copies += session->testoMemo().contains(QStringLiteral("caffè"));
            olderShown += session->testoMemo().contains(QStringLiteral("vecchio privato"));
        }
        EXPECT_EQ(copies, c.fires ? 1 : 0);
        EXPECT_EQ(olderShown, 1);
        ctrl.reset(); // no exit save: the file stays as the first station left it
    }
}

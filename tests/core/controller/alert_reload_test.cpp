// An alert window's commands while another station's save is taken in under them: the question's
// event loop, the shared lock and the shutdown countdown may each reload the list, which frees
// every record of the old one. No command may touch such a record afterwards (the headless tests
// also run under AddressSanitizer), and what can still be done on the new list is done.
#include "controller_fixture.h"

#include "shared/lock_file.h"
#include "shared/shared_database.h"

#include <QFile>

using namespace vorteka;
using namespace vorteka::test;

namespace {

enum class ReloadAt {
    Question,  // while "Si desidera cancellare questo MEMO?" is up
    Lock,      // the command's lock finds the file newer than the list
    Countdown, // while the shutdown countdown of the closing window runs
};

struct ReloadCase
{
    const char *name;
    std::function<void(AlertSession &)> command;
    ReloadAt at;
    bool shutdown; // the Memo asks for a shutdown (its window's close runs the countdown)
    bool deleted;  // the Memo is gone from the list and the file afterwards
    bool snoozed;  // a snooze copy is in the list and the file afterwards
    bool told;     // the user is told that the list was updated and the command must be repeated
};

class controller_alert_reload : public ControllerTest
{
protected:
    QString dataFile() const { return base() + QStringLiteral("Memo.dat"); }

    // Another station saves the data file, ignoring this one: one Memo more on disk.
    void otherStationSaves()
    {
        std::optional<DataFileContents> contents =
            readDataFile(dataFile(), DataFileReadOptions{italian(), clock.now()});
        ASSERT_TRUE(contents.has_value());
        MemoRecord other = newMemoRecord(at(2026, 3, 9, 8, 15), italian());
        other.kind = MemoKind::Settimanale;
        other.field(MemoField::Messaggio) = QStringLiteral("altra postazione");
        contents->memos.append(std::move(other));
        writeFile(dataFile(), encodeDataFile(contents->memos));
        // Later than anything this station wrote, whatever the file system's clock resolution.
        QFile file(dataFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(7), QFileDevice::FileModificationTime));
    }

    // What the event loop does meanwhile: the change detection takes the save in, a tick follows.
    void reloadNow()
    {
        otherStationSaves();
        ctrl->sharedDatabase().TimerMonitorTriggerTimer();
        ctrl->tick();
    }

    static bool has(const MemoList &list, const QString &message, bool snoozeCopy = false)
    {
        for (const MemoRecord &memo : list) {
            if (memo.field(MemoField::Messaggio) == message && memo.isSnoozeCopy() == snoozeCopy)
                return true;
        }
        return false;
    }
    MemoList onDisk()
    {
        std::optional<DataFileContents> contents =
            readDataFile(dataFile(), DataFileReadOptions{italian(), clock.now()});
        return contents ? std::move(contents->memos) : MemoList();
    }
};

} // namespace

TEST_F(controller_alert_reload, NoCommandTouchesARecordOfTheOldList)
{
    const auto cancella = [](AlertSession &s) { s.cmdCancella(); };
    const auto posponi = [](AlertSession &s) { s.cmdPosponi(10); };
    const ReloadCase cases[] = {
        {"Cancella, reload during its question", cancella, ReloadAt::Question, false, false, false, true},
        {"Cancella, reload by its lock", cancella, ReloadAt::Lock, false, false, false, true},
        {"Cancella of a shutdown Memo, reload during the countdown", cancella, ReloadAt::Countdown, true,
         true, false, false},
        {"Posponi, reload by its lock", posponi, ReloadAt::Lock, false, false, true, false},
        {"Modifica, reload by its lock", [](AlertSession &s) { s.cmdModifica(); }, ReloadAt::Lock, false,
         false, false, true},
        {"Disabilita, reload during the countdown", [](AlertSession &s) { s.cmdDisabilita(); },
         ReloadAt::Countdown, true, false, false, false},
        {"ToPostIt, reload during the countdown", [](AlertSession &s) { s.cmdToPostIt(); },
         ReloadAt::Countdown, true, false, false, false},
        {"Chiudi, reload during the countdown", [](AlertSession &s) { s.cmdChiudi(); }, ReloadAt::Countdown,
         true, false, false, false},
    };
    for (const ReloadCase &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        presenter.open.clear();
        presenter.countdown = [](ShutdownCountdown &countdown) { countdown.annulla(); };
        clock.set(at(2026, 3, 2, 10, 29, 52, 417));
        start({}, true,
              [](AppController &a) { a.settings().setValueForControl(QStringLiteral("cbNotifica"), true); });
        int edits = 0;
        ctrl->setEditor([&edits](MemoRecord *) {
            ++edits;
            return false;
        });
        MemoRecord *memo = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("riunione"),
                               c.shutdown ? MemoOption::ShutDown : 0);
        ASSERT_TRUE(ctrl->saveDataFile());
        runIrregular(at(2026, 3, 2, 10, 30, 21, 0));
        ASSERT_EQ(presenter.open.size(), 1);
        ASSERT_EQ(presenter.open.first()->memo(), memo);

        prompter.queue(PromptAnswer::Ok); // "Si desidera cancellare questo MEMO?"
        switch (c.at) {
        case ReloadAt::Question:
            prompter.during = [this](const PromptRequest &) { reloadNow(); };
            break;
        case ReloadAt::Lock:
            otherStationSaves();
            break;
        case ReloadAt::Countdown:
            presenter.countdown = [this](ShutdownCountdown &countdown) {
                reloadNow();
                countdown.annulla();
            };
            break;
        }
        clock.advanceMs(2381);
        c.command(*presenter.open.first());
        ctrl->tick();

        EXPECT_TRUE(presenter.open.isEmpty());
        EXPECT_EQ(ctrl->memoInVideo(), 0);
        EXPECT_EQ(power.requests, 0);
        EXPECT_EQ(edits, 0); // the editor never opens on a record of the old list
        EXPECT_TRUE(has(ctrl->list(), QStringLiteral("altra postazione")));
        EXPECT_EQ(has(ctrl->list(), QStringLiteral("riunione")), !c.deleted);
        EXPECT_EQ(has(ctrl->list(), QStringLiteral("riunione"), true), c.snoozed);
        const MemoList disk = onDisk();
        EXPECT_TRUE(has(disk, QStringLiteral("altra postazione")));
        EXPECT_EQ(has(disk, QStringLiteral("riunione")), !c.deleted);
        EXPECT_EQ(has(disk, QStringLiteral("riunione"), true), c.snoozed);
        EXPECT_EQ(prompter.texts().contains(SharedDatabase::staleListText()), c.told);
        EXPECT_FALSE(ctrl->sharedDatabase().bloccoAcquisito());
        EXPECT_FALSE(QFileInfo::exists(lockPathFor(dataFile())));
        ctrl.reset();
    }
}

// The list's own "Cancella" asks too, with the lock held: a save that another station made over
// the lock (it was removed by hand) is taken in while the question is up. The answer then no
// longer names a record of the list: nothing is deleted, and nothing of the old record is touched.
TEST_F(controller_alert_reload, ListDeleteAfterAReloadDuringItsQuestionDeletesNothing)
{
    clock.set(at(2026, 3, 2, 9, 12, 7, 905));
    start({}, true,
          [](AppController &a) { a.settings().setValueForControl(QStringLiteral("cbNotifica"), true); });
    MemoRecord *memo = add(MemoKind::Settimanale, at(2026, 3, 2, 10, 30), QStringLiteral("riunione"));
    ASSERT_TRUE(ctrl->saveDataFile());
    prompter.queue(PromptAnswer::Yes);
    prompter.during = [this](const PromptRequest &) { reloadNow(); };
    clock.advanceMs(1618);
    EXPECT_FALSE(ctrl->commands().ActDeleteSelectedMemoExecute(memo));
    EXPECT_TRUE(has(ctrl->list(), QStringLiteral("riunione")));
    EXPECT_TRUE(has(ctrl->list(), QStringLiteral("altra postazione")));
    EXPECT_TRUE(has(onDisk(), QStringLiteral("riunione")));
    EXPECT_FALSE(ctrl->sharedDatabase().bloccoAcquisito());
}

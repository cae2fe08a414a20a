/*
 * Runs the backup, restore, save-as, load, merge and automatic backup actions on a list in memory
 * and on files in a folder made for the test. A test changes the fixture and the next action sees
 * the change, because BackupEnv works on the fixture's list and backup path and writes the path it
 * chose back into the latter. Outcomes are read from the return value, the prompter's texts, the
 * closed windows and the file bytes, which are compared with encodeDataFile of the list. An answer
 * other than the prompter's default has to be queued before the action that asks.
 */
#include "memo/backup.h"

#include "memo/store_interfaces.h"

#include "TestEnv.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// Records which Memo had their windows closed.
class RecordingPresenter : public MemoPresenter
{
public:
    // A non-null pointer is enough to mark the window as open, so the Memo's own address will do.
    void showMemo(MemoRecord &memo, bool) override { memo.window = &memo; }
    void raiseWindow(MemoRecord &) override {}
    void closeWindow(MemoRecord &memo, bool) override
    {
        // Copied now because a restore or load replaces the list afterwards, and the record may
        // then be gone.
        closed.append(memo.field(MemoField::Messaggio));
        memo.window = nullptr;
    }
    QStringList closed;
};

struct BackupFixture : vorteka::test::StoreFixture
{
    // Names the data file without creating it, so tests can check that an action left it
    // unwritten.
    BackupFixture() { state.dataFilePath = dir + QStringLiteral("/Memo.dat"); }
    QString dir = freshDir();
    QString backupPath;
    RecordingPresenter presenter;
    // Has to stay below dir, backupPath and presenter: members are initialised in declaration
    // order and this initializer uses them.
    BackupEnv backup{env, list, backupPath, dir + QStringLiteral("/base"), nullptr, &presenter};

    QString saved(const QString &message, const QString &path)
    {
        // A separate list keeps the fixture's own list out of the file being prepared.
        MemoList other;
        MemoRecord *memo = other.NuovaRigaMemo(clock.now(), formats);
        memo->field(MemoField::Messaggio) = message;
        writeFile(path, encodeDataFile(other));
        return path;
    }
};

} // namespace

TEST(Backup, ManualBackupConfirmsOnlyWhatReachedTheDisk)
{
    BackupFixture f;
    f.add(QStringLiteral("uno"));
    ASSERT_TRUE(ActBackupExecute(f.backup));
    // No path had been set, so the action chose Memo.bck beside the data file and stored it.
    EXPECT_EQ(f.backupPath, f.dir + QStringLiteral("/Memo.bck"));
    EXPECT_EQ(readFile(f.backupPath), encodeDataFile(f.list));
    EXPECT_EQ(f.prompter.texts(), QStringList{backup_text::backupDone(f.backupPath)});

    f.prompter.clear();
    // The folder manca is not created, so the write fails and the path stays as the test set it.
    f.backupPath = f.dir + QStringLiteral("/manca/Memo.bck");
    EXPECT_FALSE(ActBackupExecute(f.backup));
    EXPECT_FALSE(ActBackupExecute(f.backup));
    // Every failed backup the user asks for is reported, not only the first.
    EXPECT_EQ(f.prompter.texts(), QStringList(2, datafile_text::saveFailed(f.backupPath)));
}

TEST(Backup, RestoreAsksAndReplacesTheList)
{
    BackupFixture f;
    f.add(QStringLiteral("attuale")).window = &f;
    const QString path = f.dir + QStringLiteral("/Memo.bck");

    // With no backup file the action stops at an error and does not ask the question.
    EXPECT_FALSE(ActRestoreExecute(f.backup));
    EXPECT_EQ(f.prompter.texts(), QStringList{backup_text::backupMissing(path)});
    EXPECT_EQ(f.prompter.requests().first().icon, PromptIcon::Error);

    f.saved(QStringLiteral("dal backup"), path);
    f.prompter.clear();
    // One queued answer serves one question: the restore further down finds none left and goes
    // ahead on the default.
    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(ActRestoreExecute(f.backup));
    EXPECT_EQ(f.prompter.texts(), QStringList{backup_text::askRestore(path)});
    ASSERT_EQ(f.list.size(), 1);

    ASSERT_TRUE(ActRestoreExecute(f.backup));
    // A single entry after three attempts shows that the missing file and the refusal closed no
    // window.
    EXPECT_EQ(f.presenter.closed, QStringList{QStringLiteral("attuale")});
    ASSERT_EQ(f.list.size(), 1);
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("dal backup"));
    EXPECT_GT(f.state.ModificheDB, 0); // the next save, or the exit, writes it to the data file
}

TEST(Backup, DailyAutomaticBackupsMakeOneFilePerDay)
{
    BackupFixture f;
    const QString folder = f.dir + QStringLiteral("/base/Backup");
    EXPECT_FALSE(BackupAutomatico(f.backup, true, true)); // an empty list writes nothing
    EXPECT_FALSE(QFileInfo::exists(folder));

    f.add(QStringLiteral("uno"));
    // The second argument switches the automatic backup off, even though the list now has
    // something to save.
    EXPECT_FALSE(BackupAutomatico(f.backup, false, true));
    ASSERT_TRUE(BackupAutomatico(f.backup, true, true));
    f.add(QStringLiteral("due"));
    ASSERT_TRUE(BackupAutomatico(f.backup, true, true));
    EXPECT_EQ(f.backupPath, folder + QStringLiteral("/backup_2026_05_10.bck"));
    // The second backup of the day replaced the first: the file holds both Memo.
    EXPECT_EQ(readFile(f.backupPath), encodeDataFile(f.list));

    // The file name follows the injected clock, so one minute past midnight is enough to move from
    // 2026_05_10 to 2026_05_11.
    f.clock.set(makeMoment(QDate(2026, 5, 11), QTime(0, 1)));
    ASSERT_TRUE(BackupAutomatico(f.backup, true, true));
    // Nothing else beside them, hidden files included: no writers' lock is left behind.
    EXPECT_EQ(
        QDir(folder).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QStringLiteral("backup_2026_05_10.bck"), QStringLiteral("backup_2026_05_11.bck")}));
    // Without daily files the backup goes to the backup path as it stands.
    f.backupPath.clear();
    ASSERT_TRUE(BackupAutomatico(f.backup, true, false));
    EXPECT_EQ(f.backupPath, f.dir + QStringLiteral("/Memo.bck"));
}

TEST(Backup, AutomaticBackupIsDueEveryNMinutes)
{
    AutoBackupCounter counter;
    int due = 0;
    for (int minute = 1; minute <= 45; ++minute)
        due += counter.minuteElapsed(15) ? 1 : 0;
    // Due at minutes 15, 30 and 45, as the count starts again after each.
    EXPECT_EQ(due, 3);
    // One minute is counted and then dropped by restart. If it were kept, the 14th call of the
    // loop below would already reach 15.
    counter.minuteElapsed(15);
    counter.restart();
    for (int minute = 1; minute < 15; ++minute)
        EXPECT_FALSE(counter.minuteElapsed(15));
    EXPECT_TRUE(counter.minuteElapsed(15));
}

TEST(Backup, TheDataFilesOwnPathIsRefused)
{
    BackupFixture f;
    f.add(QStringLiteral("in memoria"));
    // Spelled differently from dataFilePath but naming the same file, so comparing the two strings
    // would not be enough to refuse it.
    const QString dataFile = f.dir + QStringLiteral("/./Memo.dat");
    // Disk and memory hold different texts, so an unwanted save or load would show in one of the
    // last checks.
    f.saved(QStringLiteral("su disco"), f.state.dataFilePath);
    const QByteArray before = readFile(f.state.dataFilePath);

    EXPECT_FALSE(ActSaveMemoAsExecute(f.backup, dataFile));
    EXPECT_FALSE(ActOpenFileExecute(f.backup, dataFile));
    EXPECT_FALSE(ActMergeMemoExecute(f.backup, dataFile));
    EXPECT_EQ(f.prompter.texts(),
              (QStringList{backup_text::sameAsDataFileSave(), backup_text::sameAsDataFileLoad(),
                           backup_text::sameAsDataFileLoad()}));
    EXPECT_EQ(readFile(f.state.dataFilePath), before);
    ASSERT_EQ(f.list.size(), 1);
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("in memoria"));
}

TEST(Backup, SaveAsLoadAndMerge)
{
    BackupFixture f;
    f.add(QStringLiteral("primo"));
    const QString other = f.dir + QStringLiteral("/Altro.dat");

    ASSERT_TRUE(ActSaveMemoAsExecute(f.backup, other));
    EXPECT_EQ(readFile(other), encodeDataFile(f.list));
    // Saving a copy does not make the copy the current data file.
    EXPECT_EQ(f.state.dataFilePath, f.dir + QStringLiteral("/Memo.dat"));

    f.saved(QStringLiteral("dal file"), other);
    f.prompter.clear();
    ASSERT_TRUE(ActOpenFileExecute(f.backup, other));
    EXPECT_EQ(f.prompter.texts(), QStringList{backup_text::loaded(1)});
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("dal file"));
    EXPECT_FALSE(QFileInfo::exists(f.state.dataFilePath)); // reaches the data file with the next save
    EXPECT_GT(f.state.ModificheDB, 0);

    // Merge: the loader asks, the Memo are appended, and the data file is saved at once.
    f.prompter.clear();
    ASSERT_TRUE(ActMergeMemoExecute(f.backup, other));
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::askLoad(1)});
    // The same file was loaded and then merged, 1 + 1 = 2: a Memo equal to one in the list is
    // still appended.
    EXPECT_EQ(f.list.size(), 2);
    EXPECT_EQ(readFile(f.state.dataFilePath), encodeDataFile(f.list));

    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(askMergeMemo(f.prompter));
    EXPECT_EQ(f.prompter.requests().last().caption, backup_text::mergeCaption());
}

// The shared write lock: busy or free, counting its use and its holds (each acquire that
// succeeded is one hold, given back by one release).
class CountingLock : public WriteLock
{
public:
    bool acquire() override
    {
        ++acquired;
        // A refused attempt adds no hold, so the caller owes no release for it.
        if (!busy)
            ++holds;
        return !busy;
    }
    // A release without a hold leaves the count at 0.
    void release() override { holds = std::max(0, holds - 1); }
    bool busy = false;
    int holds = 0;
    int acquired = 0;
};

TEST(Backup, MergeRunsUnderTheSharedLockFromTheStart)
{
    BackupFixture f;
    CountingLock lock;
    f.env.lock = &lock;
    f.add(QStringLiteral("nostro")).window = &f;
    const QString other = f.saved(QStringLiteral("da unire"), f.dir + QStringLiteral("/Altro.dat"));

    // Busy: nothing is closed, loaded or written.
    lock.busy = true;
    EXPECT_FALSE(ActMergeMemoExecute(f.backup, other));
    EXPECT_TRUE(f.presenter.closed.isEmpty());
    EXPECT_EQ(f.list.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(f.state.dataFilePath));

    // Declined: the lock is given back.
    lock.busy = false;
    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(ActMergeMemoExecute(f.backup, other));
    EXPECT_EQ(lock.holds, 0);
    EXPECT_EQ(f.list.size(), 1);

    ASSERT_TRUE(ActMergeMemoExecute(f.backup, other));
    // Holds are counted, so 0 means none is left however many times the merge and its save
    // acquired the lock.
    EXPECT_EQ(lock.holds, 0) << "the merge kept a hold after its save";
    EXPECT_EQ(f.list.size(), 2);
    EXPECT_EQ(readFile(f.state.dataFilePath), encodeDataFile(f.list));
}

TEST(Backup, ProtectedModeRefusesWhatChangesTheList)
{
    BackupFixture f;
    FixedProtectedMode guard(true, QStringLiteral("Ospite"), f.prompter);
    f.backup.guard = &guard;
    f.add(QStringLiteral("x"));
    const QString other = f.saved(QStringLiteral("altro"), f.dir + QStringLiteral("/Altro.dat"));
    // Gives the restore a readable backup, so that its refusal cannot come from a missing file.
    writeFile(f.dir + QStringLiteral("/Memo.bck"), readFile(other));

    EXPECT_FALSE(ActBackupExecute(f.backup));
    EXPECT_FALSE(ActRestoreExecute(f.backup));
    EXPECT_FALSE(ActOpenFileExecute(f.backup, other));
    EXPECT_FALSE(ActMergeMemoExecute(f.backup, other));
    const QString refusal = FixedProtectedMode::refusalText(QStringLiteral("Ospite"));
    // One refusal for each of the four actions and no other text: the guard is consulted before
    // any question or error.
    EXPECT_EQ(f.prompter.texts(), QStringList(4, refusal));
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("x"));
    // Saving a copy elsewhere changes nothing, so it stays allowed.
    EXPECT_TRUE(ActSaveMemoAsExecute(f.backup, f.dir + QStringLiteral("/Copia.dat")));
}

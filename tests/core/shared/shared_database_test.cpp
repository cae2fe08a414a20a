#include "shared/shared_database.h"

#include "memo/data_file.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "shared/lock_file.h"
#include "util/prompt.h"

#include "TestEnv.h"
#include "fake_clock.h"
#include "fake_timers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

using namespace vorteka;

namespace {

class FakeHost : public SharedDatabaseHost
{
public:
    bool reloadDataFile() override
    {
        ++reloads;
        return failuresLeft-- <= 0;
    }
    void setTicking(bool on) override { ticking = on; }
    void showSyncPanel(bool on) override { panel = on; }
    void rebuildViews() override { ++rebuilds; }

    int reloads = 0;
    int failuresLeft = 0;
    int rebuilds = 0;
    bool ticking = true;
    bool panel = false;
};

// Sets a file's modification time to a whole second plus milliseconds.
void setMtime(const QString &path, qint64 secs, long ms = 0)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = secs;
    times[0].tv_nsec = times[1].tv_nsec = ms * 1000000;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// One station on a shared data file in a temporary folder.
struct Station
{
    SettingsModel settings;
    DataFileState state;
    FakeHost host;
    ScriptedPrompter prompter;
    FakeClock clock{makeMoment(QDate(2026, 5, 6), QTime(8, 15))};
    test::FakeTimers timers{&clock};
    SharedDatabase db;

    Station(const QString &dataFile, const QString &name, bool sharing = true,
            const std::optional<QString> &computerName = std::nullopt)
        : db(settings, state, host, prompter, clock, {name, computerName.value_or(name.toUpper())}, timers)
    {
        state.dataFilePath = dataFile;
        settings.setFlag(QStringLiteral("FileNotify"), sharing);
    }
};

class SharedDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = test::freshDir();
        dataFile = test::writeFile(dir + QStringLiteral("/Memo.dat"), "VORTEKA_LV_19\r\n0\r\n");
        lock = dir + QStringLiteral("/Memo.xpx");
        setMtime(dataFile, 1700000000);
    }
    QString dir;
    QString dataFile;
    QString lock;
};

} // namespace

TEST_F(SharedDatabaseTest, WithoutSharingNoLockIsEverTaken)
{
    Station a(dataFile, QStringLiteral("anna"), false);
    EXPECT_FALSE(a.db.DBBloccato());
    EXPECT_FALSE(QFileInfo::exists(lock));
    a.db.release();
    // Another station's lock is not ours to remove.
    test::writeFile(lock, "bruno\nT\nBRUNO\nScrittura");
    EXPECT_FALSE(a.db.DBBloccato());
    a.db.release();
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_TRUE(a.prompter.requests().isEmpty());
}

TEST_F(SharedDatabaseTest, SecondStationIsRefusedWithHolderAndTime)
{
    Station a(dataFile, QStringLiteral("anna"));
    Station b(dataFile, QStringLiteral("bruno"));
    a.db.GetDateFromFile();
    b.db.GetDateFromFile();

    ASSERT_TRUE(a.db.acquire());
    EXPECT_TRUE(a.db.bloccoAcquisito());
    EXPECT_EQ(test::readFile(lock), QByteArray("anna\n06/05/2026 08:15\nANNA\nScrittura"));
    EXPECT_TRUE(a.db.acquire()); // held already: one more hold, no second lock, no message
    a.db.release();              // gives back that hold only
    EXPECT_TRUE(QFileInfo::exists(lock));

    EXPECT_TRUE(b.db.DBBloccato());
    EXPECT_FALSE(b.db.bloccoAcquisito());
    ASSERT_EQ(b.prompter.requests().size(), 2);
    EXPECT_EQ(b.prompter.requests()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(b.prompter.requests()[0].text,
              QStringLiteral("Attenzione il Database è attualmente OCCUPATO dal computer :\n\n anna - ANNA - "
                             "06/05/2026 08:15\n\nOperazione : Scrittura\n\nPer procedere attendere che tale "
                             "computer abbia terminato le operazioni."));
    EXPECT_EQ(b.prompter.requests()[1].text, SharedDatabase::occupiedText());
    b.db.release(); // a refused station removes nothing
    EXPECT_TRUE(QFileInfo::exists(lock));

    a.db.release();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(b.db.DBBloccato());
    b.db.release();
    EXPECT_TRUE(a.prompter.requests().isEmpty());
}

TEST_F(SharedDatabaseTest, ALockWithoutOperationStillMeansBusy)
{
    test::writeFile(lock, "carlo\r\n01/01/2026 00:00\r\nCARLO");
    Station a(dataFile, QStringLiteral("anna"));
    EXPECT_TRUE(a.db.DBBloccato());
    EXPECT_TRUE(a.prompter.requests().first().text.contains(QStringLiteral("\n\nOperazione : \n\n")));
}

TEST_F(SharedDatabaseTest, ReleaseLeavesALockThatIsNoLongerOurs)
{
    Station a(dataFile, QStringLiteral("anna"));
    a.db.GetDateFromFile();
    ASSERT_TRUE(a.db.acquire());
    // Someone removed our lock by hand and another station took the database.
    QFile::remove(lock);
    test::writeFile(lock, "bruno\nT\nBRUNO\nScrittura");
    a.db.release();
    EXPECT_EQ(test::readFile(lock).left(5), QByteArray("bruno"));
    EXPECT_FALSE(a.db.bloccoAcquisito());
}

TEST_F(SharedDatabaseTest, StaleListIsReloadedBeforeAnyChange)
{
    Station b(dataFile, QStringLiteral("bruno"));
    b.db.GetDateFromFile();
    setMtime(dataFile, 1700000005); // another station saved since

    EXPECT_FALSE(b.db.acquire());
    EXPECT_EQ(b.host.reloads, 1);
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(b.db.bloccoAcquisito());
    EXPECT_EQ(b.prompter.requests().last().text, SharedDatabase::staleListText());
    // Now the list is current: the next attempt takes the lock.
    EXPECT_TRUE(b.db.acquire());
    b.db.release();

    // A command that can check its memo keeps the lock over the reload.
    setMtime(dataFile, 1700000007);
    EXPECT_EQ(b.db.lockForChange(), SharedDatabase::LockResult::Reloaded);
    EXPECT_EQ(b.host.reloads, 2);
    EXPECT_TRUE(b.db.bloccoAcquisito());
    EXPECT_TRUE(QFileInfo::exists(lock));
    b.db.release();

    // A rewrite within the same millisecond is still seen (the file is replaced, not edited).
    b.db.GetDateFromFile();
    const QString other = test::writeFile(dir + QStringLiteral("/new.dat"), "VORTEKA_LV_19\r\n1\r\n");
    setMtime(other, 1700000007);
    ASSERT_TRUE(QFile::remove(dataFile));
    ASSERT_TRUE(QFile::rename(other, dataFile));
    EXPECT_TRUE(b.db.fileChangedOnDisk());
}

TEST_F(SharedDatabaseTest, SaveOnAnOldListReloadsUnderTheLockFirst)
{
    Station b(dataFile, QStringLiteral("bruno"));
    b.db.GetDateFromFile();
    setMtime(dataFile, 1700000005);

    // With nothing of ours unsaved, the save goes on with the list as it is on disk, quietly, and
    // keeps the lock for the write.
    EXPECT_TRUE(b.db.saveLock().acquire());
    EXPECT_EQ(b.host.reloads, 1);
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_TRUE(b.prompter.requests().isEmpty());
    b.db.saveLock().release();
    EXPECT_FALSE(QFileInfo::exists(lock));

    // Changes of ours that were waiting for the save are gone with the old list: the user is told.
    setMtime(dataFile, 1700000007);
    b.state.ModificheDB = 1;
    EXPECT_TRUE(b.db.saveLock().acquire());
    EXPECT_EQ(b.host.reloads, 2);
    ASSERT_EQ(b.prompter.requests().size(), 1);
    EXPECT_EQ(b.prompter.requests().constFirst().text, SharedDatabase::staleListText());
    b.db.saveLock().release();

    // A reload that fails refuses the save and leaves the synchronisation waiting.
    setMtime(dataFile, 1700000009);
    b.host.failuresLeft = 2; // the file stays busy for the save and the first synchronisation attempt
    EXPECT_FALSE(b.db.saveLock().acquire());
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(b.db.syncRunning());
}

// The editor holds the lock; a Memo arrives over the command channel and is saved with its own
// hold: that save must leave the lock in place, so the other station stays out until the editor
// is done, and neither the channel's Memo nor the editor's change is lost.
TEST_F(SharedDatabaseTest, ANestedSaveReleasesOnlyItsOwnHold)
{
    Station a(dataFile, QStringLiteral("anna"));
    Station b(dataFile, QStringLiteral("bruno"));
    a.db.GetDateFromFile();
    b.db.GetDateFromFile();
    const LocaleFormats formats;
    DataFileEnv envA{a.prompter, a.clock, formats, a.state, &a.db.saveLock()};
    DataFileEnv envB{b.prompter, b.clock, formats, b.state, &b.db.saveLock()};
    MemoList listA;
    MemoList listB;
    auto add = [&](MemoList &list, const char *text) {
        MemoRecord *memo = list.NuovaRigaMemo(a.clock.now(), formats);
        memo->field(MemoField::Messaggio) = QString::fromUtf8(text);
    };

    ASSERT_EQ(a.db.lockForChange(), SharedDatabase::LockResult::Acquired); // the editor opens
    ASSERT_EQ(a.db.lockForChange(), SharedDatabase::LockResult::Acquired); // the channel's Memo
    add(listA, "dal terminale");
    ASSERT_TRUE(NewSaveFile(dataFile, listA, envA));
    a.db.release();
    EXPECT_EQ(a.db.holds(), 1);
    EXPECT_TRUE(QFileInfo::exists(lock)) << "the editor's lock was freed by the channel's save";

    add(listB, "di bruno");
    EXPECT_FALSE(NewSaveFile(dataFile, listB, envB)) << "the other station saved under the editor";

    add(listA, "dall'editor"); // the editor confirms
    ASSERT_TRUE(NewSaveFile(dataFile, listA, envA));
    a.db.release();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(a.db.holds(), 0);

    const std::optional<DataFileContents> onDisk = readDataFile(dataFile, {});
    ASSERT_TRUE(onDisk.has_value());
    ASSERT_EQ(onDisk->memos.size(), 2);
    EXPECT_EQ(onDisk->memos.at(0)->field(MemoField::Messaggio), QStringLiteral("dal terminale"));
    EXPECT_EQ(onDisk->memos.at(1)->field(MemoField::Messaggio), QStringLiteral("dall'editor"));
}

// Nobody holds the database when the lock file cannot be created: the user learns that the folder
// cannot be written and why, not that the database is busy.
TEST_F(SharedDatabaseTest, AnUnwritableLockFolderIsNotReportedAsBusy)
{
    const QString notAFolder = test::writeFile(dir + QStringLiteral("/cartella"), "x");
    Station a(notAFolder + QStringLiteral("/Memo.dat"), QStringLiteral("anna"));
    EXPECT_TRUE(a.db.DBBloccato());
    EXPECT_EQ(a.db.holds(), 0);
    ASSERT_EQ(a.prompter.requests().size(), 1);
    EXPECT_EQ(a.prompter.requests()[0].icon, PromptIcon::Error);
    EXPECT_EQ(a.prompter.requests()[0].text,
              SharedDatabase::lockNotCreatedText(notAFolder + QStringLiteral("/Memo.xpx"),
                                                 QString::fromLocal8Bit(std::strerror(ENOTDIR))));
}

TEST_F(SharedDatabaseTest, ChangeDetectionFollowsTheDateCheckOption)
{
    const struct
    {
        const char *name;
        qint64 newSecs;
        long newMs;
        bool noDateCheck;
        bool reload;
    } cases[] = {
        {"newer", 1700000010, 0, false, true},
        {"older, date checked", 1699999000, 0, false, false},
        {"older, date not checked", 1699999000, 0, true, true},
        {"same", 1700000000, 0, true, false},
        {"under a millisecond", 1700000000, 0, false, false},
        {"two milliseconds later", 1700000000, 2, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setMtime(dataFile, 1700000000);
        Station s(dataFile, QStringLiteral("anna"));
        s.settings.setFlag(QStringLiteral("NotifyNoDataCheck"), c.noDateCheck);
        s.db.GetDateFromFile();
        setMtime(dataFile, c.newSecs, c.newMs);
        s.db.TimerMonitorTriggerTimer();
        EXPECT_EQ(s.host.reloads, c.reload ? 1 : 0);
        s.db.TimerMonitorTriggerTimer(); // seen once, reloaded once
        EXPECT_EQ(s.host.reloads, c.reload ? 1 : 0);
    }

    Station busy(dataFile, QStringLiteral("anna"));
    busy.state.SalvataggioInCorso = true;
    busy.db.TimerMonitorTriggerTimer(); // never loaded here, but a save is running
    EXPECT_EQ(busy.host.reloads, 0);
    busy.state.dataFilePath = dir + QStringLiteral("/gone.dat");
    busy.state.SalvataggioInCorso = false;
    busy.db.TimerMonitorTriggerTimer();
    EXPECT_EQ(busy.host.reloads, 0);
}

TEST_F(SharedDatabaseTest, SyncRetriesFromTicksAndAsksAfterThirtyFailures)
{
    Station s(dataFile, QStringLiteral("anna"));
    s.host.failuresLeft = 1000;
    s.db.ActCaricaListaExecute(false);
    EXPECT_EQ(s.host.reloads, 1);
    EXPECT_TRUE(s.db.syncRunning());
    EXPECT_TRUE(s.host.panel);
    EXPECT_TRUE(s.db.syncTimerActive());
    EXPECT_FALSE(s.host.ticking);

    // One attempt every eight ticks of its own half-second timer, none in between.
    s.timers.advance(3137); // six ticks
    EXPECT_EQ(s.host.reloads, 1);
    s.timers.advance(411); // the seventh, at 3.5 s
    EXPECT_EQ(s.host.reloads, 2);
    s.timers.advance(3989); // eight more, the last at 7.5 s
    EXPECT_EQ(s.host.reloads, 3);

    auto tickUntilQuestion = [&] {
        for (int i = 0; i < 400 && s.prompter.requests().isEmpty(); ++i)
            s.db.TimerSyncTimer();
    };
    s.prompter.queue(PromptAnswer::Retry);
    tickUntilQuestion();
    ASSERT_EQ(s.prompter.requests().size(), 1);
    EXPECT_EQ(s.prompter.requests()[0].text, SharedDatabase::retryQuestionText());
    EXPECT_EQ(s.prompter.requests()[0].buttons, PromptButtons::RetryCancel);
    EXPECT_EQ(s.host.reloads, 32); // the first attempt and 31 retries
    EXPECT_EQ(s.db.tentativiSync(), 0);
    EXPECT_TRUE(s.db.syncRunning());
    EXPECT_TRUE(s.db.syncTimerActive());

    // Retry: a new count; then the file becomes readable.
    s.host.failuresLeft = 2;
    for (int i = 0; i < 8 * 3; ++i)
        s.db.TimerSyncTimer();
    EXPECT_FALSE(s.db.syncRunning());
    EXPECT_EQ(s.host.reloads, 35);
    EXPECT_EQ(s.host.rebuilds, 1);
    EXPECT_FALSE(s.host.panel);
    EXPECT_FALSE(s.db.syncTimerActive());
    EXPECT_TRUE(s.host.ticking);
    EXPECT_EQ(s.prompter.requests().size(), 1);
}

TEST_F(SharedDatabaseTest, CancelAfterTheRetryQuestionKeepsTheList)
{
    Station s(dataFile, QStringLiteral("anna"), false); // without sharing the timer still spaces attempts
    s.host.failuresLeft = 1000;
    s.db.ActCaricaListaExecute(false);
    EXPECT_FALSE(s.host.panel);
    EXPECT_TRUE(s.db.syncTimerActive());
    s.prompter.queue(PromptAnswer::Cancel);
    for (int i = 0; i < 400 && s.db.syncRunning(); ++i)
        s.db.TimerSyncTimer();
    EXPECT_FALSE(s.db.syncRunning());
    EXPECT_EQ(s.prompter.requests().size(), 1);
    const int attempts = s.host.reloads;
    for (int i = 0; i < 20; ++i)
        s.db.TimerSyncTimer();
    EXPECT_EQ(s.host.reloads, attempts);
    EXPECT_FALSE(s.db.syncTimerActive());
    EXPECT_TRUE(s.host.ticking);
}

TEST_F(SharedDatabaseTest, UserSyncAsksAndProtectedModeRefuses)
{
    Station s(dataFile, QStringLiteral("anna"));
    s.prompter.queue(PromptAnswer::Cancel);
    s.db.ActCaricaListaExecute(true);
    EXPECT_EQ(s.host.reloads, 0);
    EXPECT_EQ(s.prompter.requests().last().text, SharedDatabase::syncQuestionText());

    s.prompter.queue(PromptAnswer::Ok);
    s.db.ActCaricaListaExecute(true);
    EXPECT_EQ(s.host.reloads, 1);

    FixedProtectedMode guard(true, QStringLiteral("anna"), s.prompter);
    s.prompter.clear();
    s.db.ActCaricaListaExecute(true, &guard);
    EXPECT_EQ(s.host.reloads, 1);
    ASSERT_EQ(s.prompter.requests().size(), 1);
    EXPECT_EQ(s.prompter.requests()[0].text, FixedProtectedMode::refusalText(QStringLiteral("anna")));
}

TEST_F(SharedDatabaseTest, StaleLockRemovalAndOptionHandlers)
{
    Station s(dataFile, QStringLiteral("anna"));
    s.db.ActSbloccaProtezioneExecute();
    EXPECT_EQ(s.prompter.requests().last().text,
              QStringLiteral("Non è stato rilevato nessun blocco sul file Memo."));

    test::writeFile(lock, "bruno\nT\nBRUNO\nScrittura");
    s.prompter.queue(PromptAnswer::No);
    s.db.ActSbloccaProtezioneExecute();
    EXPECT_TRUE(QFileInfo::exists(lock));
    s.prompter.queue(PromptAnswer::Yes);
    s.db.ActSbloccaProtezioneExecute();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(s.prompter.requests().last().text,
              QStringLiteral("Blocco sul file Memo rimosso correttamente."));

    const QString net = dir + QStringLiteral("/VortekaNET.ini");
    s.db.setNetworkSettingsFile(net);
    s.settings.setNumber(QStringLiteral("NotifyActiveMonitorSecs"), 25);
    s.db.cbNotificaClick(false);
    EXPECT_FALSE(s.settings.flag(QStringLiteral("NotifyNoDataCheck")));
    EXPECT_FALSE(s.db.monitorTimerActive());
    s.db.cbNotificaClick(true);
    EXPECT_TRUE(s.settings.flag(QStringLiteral("FileNotify")));
    EXPECT_TRUE(s.settings.flag(QStringLiteral("NotifyNoDataCheck")));
    EXPECT_TRUE(s.db.monitorTimerActive());
    EXPECT_EQ(s.db.monitorIntervalMs(), 25000);
    EXPECT_TRUE(test::readFile(net).contains("FileNotify=1"));
}

TEST(StationMark, IsTakenOnceAndKept)
{
    SettingsModel settings;
    bool changed = false;
    EXPECT_EQ(ensureStationMark(settings, QStringLiteral("192.168.1.20"), &changed),
              QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(changed);
    // A new network later does not make this station's private memos someone else's.
    EXPECT_EQ(ensureStationMark(settings, QStringLiteral("10.0.0.7"), &changed),
              QStringLiteral("192.168.1.20"));
    EXPECT_FALSE(changed);
}

TEST(StationMark, AFirstStartWithoutNetworkKeepsItsMarkToo)
{
    SettingsModel settings;
    bool changed = false;
    const QString offline = ensureStationMark(settings, QString(), &changed);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(offline.startsWith(QLatin1String("127."))) << offline.toStdString();
    EXPECT_EQ(ensureStationMark(settings, QStringLiteral("192.168.1.20"), &changed), offline);
    EXPECT_FALSE(changed);

    // Stable for one machine, different between machines.
    EXPECT_EQ(offlineStationMark("machine-a"), offlineStationMark("machine-a"));
    EXPECT_NE(offlineStationMark("machine-a"), offlineStationMark("machine-b"));
}

namespace {

// Stands for the English catalogue, for the lock texts only; installed while it lives.
class EnglishLockTexts : public QTranslator
{
public:
    EnglishLockTexts() { QCoreApplication::installTranslator(this); }
    ~EnglishLockTexts() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SharedDatabase") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("Scrittura"))
            return QStringLiteral("Writing");
        if (text == QLatin1String("Sconosciuto"))
            return QStringLiteral("Unknown");
        if (text.startsWith(QLatin1String("Attenzione il Database")))
            return QStringLiteral("In use by %1 - %2 - %3, operation %4.");
        return {};
    }
};

} // namespace

TEST_F(SharedDatabaseTest, LockFileKeepsItsWordsWhileTheMessageSpeaksTheInterfaceLanguage)
{
    const EnglishLockTexts english;
    // Without a computer name the lock file says "Sconosciuto": the word every station reads.
    Station a(dataFile, QStringLiteral("anna"), true, QString());
    Station b(dataFile, QStringLiteral("bruno"));
    a.db.GetDateFromFile();
    b.db.GetDateFromFile();
    ASSERT_TRUE(a.db.acquire());
    EXPECT_EQ(test::readFile(lock), QByteArray("anna\n06/05/2026 08:15\nSconosciuto\nScrittura"));

    EXPECT_TRUE(b.db.DBBloccato());
    ASSERT_FALSE(b.prompter.requests().isEmpty());
    EXPECT_EQ(b.prompter.requests()[0].text,
              QStringLiteral("In use by anna - Unknown - 06/05/2026 08:15, operation Writing."));
    b.db.release();
    a.db.release();
}

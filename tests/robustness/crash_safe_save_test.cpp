// A save killed at any moment leaves the file as it was before the save or as the save meant it,
// byte for byte: the data file of 20,000 Memo, a settings file of thousands of keys and a holiday file
// of a whole year, each saved over and over by a child process that is killed (SIGKILL) at random
// moments.
#include "robustness_lists.h"
#include "robustness_util.h"

#include "TestEnv.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "util/file_lock.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <unistd.h>

namespace vorteka::test {
namespace {

constexpr int kKills = 30;

// Starts the child saving over `path` again and again, kills it at a random moment within the
// first few saves, and checks that the file holds exactly the old or the new bytes; `kKills` times.
// `saveMs` is how long one save takes here.
void killDuringSaves(const QString &mode, const QString &path, qint64 saveMs, const QByteArray &oldBytes,
                     const QByteArray &newBytes)
{
    ASSERT_NE(oldBytes, newBytes);
    ASSERT_EQ(readFile(path), oldBytes);
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    QRandomGenerator random(seed);
    const int windowUs = static_cast<int>(qBound<qint64>(qint64(20), saveMs * 2, qint64(300))) * 1000;
    int outcomes[2] = {0, 0};
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        child.start(childProgram(), {mode, path});
        ASSERT_TRUE(child.waitForStarted(5000)) << child.errorString().toStdString();
        ASSERT_EQ(waitForLine(child, "ready", 20000), QByteArray("ready"));
        ::usleep(random.bounded(windowUs));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(5000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child stopped saving by itself";

        // The writers' lock went with the killed writer: the next writer goes on at once.
        FileWriteLock next(path);
        ASSERT_EQ(next.lock(0), FileWriteLock::Result::Locked) << "a killed writer left the lock held";
        next.unlock();

        const QByteArray bytes = readFile(path);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "after kill " << round << ": " << bytes.size() << " bytes, neither the old ("
            << oldBytes.size() << ") nor the new (" << newBytes.size() << ") file";
        ++outcomes[bytes == newBytes ? 1 : 0];
    }
    // Not asserted (timing decides), but shown: kills that left each version.
    std::printf("kills leaving the old file: %d, the new file: %d\n", outcomes[0], outcomes[1]);
}

bool saveList(const QString &path, const QString &tag, int count)
{
    MemoList list;
    fillList(list, tag, count);
    FakeClock clock(fixedNow());
    ScriptedPrompter prompter;
    DataFileState state;
    DataFileEnv env{prompter, clock, italianFormats(), state};
    return NewSaveFile(path, list, env);
}

bool saveIni(const QString &path, const QString &tag)
{
    IniFile ini;
    fillIni(ini, tag);
    return ini.save(path);
}

TEST(KilledSave, DataFileHoldsTheOldOrTheNewListWhole)
{
    const QString path = freshDir(QStringLiteral("killed-memo")) + QStringLiteral("/Memo.dat");
    const QString reference = freshDir(QStringLiteral("reference")) + QStringLiteral("/Memo.dat");
    ASSERT_TRUE(saveList(reference, QStringLiteral("nuovo"), kNewListSize));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(saveList(path, QStringLiteral("vecchio"), kOldListSize));
    const qint64 saveMs = timer.elapsed();

    killDuringSaves(QStringLiteral("save-memos"), path, saveMs, readFile(path), readFile(reference));
}

TEST(KilledSave, SettingsFileHoldsTheOldOrTheNewKeysWhole)
{
    const QString path = freshDir(QStringLiteral("killed-ini")) + QStringLiteral("/VortEKA.ini");
    const QString reference = freshDir(QStringLiteral("reference")) + QStringLiteral("/VortEKA.ini");
    ASSERT_TRUE(saveIni(reference, QStringLiteral("nuovo")));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(saveIni(path, QStringLiteral("vecchio")));
    const qint64 saveMs = timer.elapsed();

    killDuringSaves(QStringLiteral("save-ini"), path, saveMs, readFile(path), readFile(reference));
}

TEST(KilledSave, HolidayFileHoldsTheOldOrTheNewYearWhole)
{
    const QString path = freshDir(QStringLiteral("killed-holidays")) + QStringLiteral("/Festività.txt");
    const QString reference = freshDir(QStringLiteral("reference")) + QStringLiteral("/Festività.txt");
    HolidayTable table;
    fillHolidays(table, QStringLiteral("nuovo"));
    ASSERT_TRUE(table.save(reference));
    fillHolidays(table, QStringLiteral("vecchio"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(table.save(path));
    const qint64 saveMs = timer.elapsed();

    killDuringSaves(QStringLiteral("save-holidays"), path, saveMs, readFile(path), readFile(reference));

    HolidayTable reread;
    EXPECT_EQ(reread.load(path), 366);
}

} // namespace
} // namespace vorteka::test

// The writers' OS lock: one writer at a time across processes, counted holds within one process,
// a holder that dies (even by SIGKILL) never leaves the lock behind, and neither does a save that
// ends: its lock file goes with it.
#include "util/file_lock.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vorteka;

namespace {

// Whether another process could take the lock file right now (a child tries once, without waiting).
bool freeForAnotherProcess(const QString &lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child that takes the lock, says so through a pipe and waits to be killed.
pid_t holdInChild(const QString &lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        (void)::write(fds[1], &ok, 1);
        for (;;)
            ::pause();
    }
    char ok = 'n';
    (void)::read(fds[0], &ok, 1);
    ::close(fds[0]);
    ::close(fds[1]);
    return ok == 'y' ? pid : -1;
}

} // namespace

TEST(FileWriteLock, HoldsAreCountedWithinAProcessAndExclusiveAcrossProcesses)
{
    const QString data = test::freshDir() + QStringLiteral("/Memo.dat");
    FileWriteLock outer(data);
    FileWriteLock nested(data);
    EXPECT_EQ(outer.lockPath(), writerLockPathFor(data));
    EXPECT_TRUE(outer.lockPath().endsWith(QStringLiteral("/.Memo.dat.lock")));

    ASSERT_EQ(outer.lock(0), FileWriteLock::Result::Locked);
    // A save nested in the command that holds the lock goes on at once.
    ASSERT_EQ(nested.lock(0), FileWriteLock::Result::Locked);
    EXPECT_FALSE(freeForAnotherProcess(outer.lockPath()));
    nested.unlock();
    EXPECT_FALSE(freeForAnotherProcess(outer.lockPath())) << "the nested release freed the outer hold";
    outer.unlock();
    EXPECT_TRUE(freeForAnotherProcess(outer.lockPath()));
}

TEST(FileWriteLock, WaitsForAnotherWriterAndAKilledWriterLeavesNoLock)
{
    const QString dir = test::freshDir();
    const QString data = dir + QStringLiteral("/Memo.dat");
    const pid_t holder = holdInChild(writerLockPathFor(data));
    ASSERT_GT(holder, 0);

    FileWriteLock lock(data);
    EXPECT_EQ(lock.lock(137), FileWriteLock::Result::Busy);
    EXPECT_FALSE(lock.held());

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.lock(0), FileWriteLock::Result::Locked);
    lock.unlock();

    // No lock to be had (the folder is not there): the caller goes on without it, told why.
    FileWriteLock nowhere(dir + QStringLiteral("/manca/Memo.dat"));
    EXPECT_EQ(nowhere.lock(0), FileWriteLock::Result::Unavailable);
    EXPECT_FALSE(nowhere.errorString().isEmpty());
}

TEST(FileWriteLock, TheLockFileGoesWithTheLastHoldAndWritersStillTakeTurns)
{
    const QString dir = test::freshDir();
    const QString data = dir + QStringLiteral("/backup_2026_05_10.bck");
    const QString lockPath = writerLockPathFor(data);
    {
        FileWriteLock outer(data);
        FileWriteLock nested(data);
        ASSERT_EQ(outer.lock(0), FileWriteLock::Result::Locked);
        ASSERT_EQ(nested.lock(0), FileWriteLock::Result::Locked);
        nested.unlock();
        EXPECT_TRUE(QFileInfo::exists(lockPath)) << "removed under the outer hold";
        outer.unlock();
        EXPECT_FALSE(QFileInfo::exists(lockPath));
    }

    // Writers in several processes add one to a counter, each by a read and then a write that
    // take a moment, as a save does. The lock file is removed and made again all the time, while
    // others wait on it: still never two writers at once, so no count is lost.
    const QByteArray counter = QFile::encodeName(dir + QStringLiteral("/contatore"));
    constexpr int kProcesses = 4;
    constexpr int kRounds = 25;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < kRounds; ++i) {
                FileWriteLock lock(data);
                if (lock.lock(60000) != FileWriteLock::Result::Locked)
                    ::_exit(2);
                char text[32] = {};
                const int in = ::open(counter.constData(), O_RDONLY | O_CLOEXEC);
                if (in >= 0) {
                    (void)::read(in, text, sizeof text - 1);
                    ::close(in);
                }
                const timespec moment{0, 1'700'000 + 311'000 * (i % 5)};
                ::nanosleep(&moment, nullptr);
                const QByteArray next = QByteArray::number(QByteArray(text).toInt() + 1);
                const int out = ::open(counter.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
                if (out < 0 ||
                    ::write(out, next.constData(), static_cast<size_t>(next.size())) != next.size())
                    ::_exit(3);
                ::close(out);
                lock.unlock();
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(test::readFile(QFile::decodeName(counter)).toInt(), kProcesses * kRounds);
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}

/*
 * Checks the lock that lets one program run per instance name, and the choice of the private
 * folder the programs share. The lock tests let several lock objects compete for one fresh folder,
 * mostly inside this process, and use a helper process where the holder has to crash. The folder
 * tests hand runtimeFolderFor made-up runtime, cache and temporary folders and a computer name,
 * then look at the path it returns, the modes on disk and any link it left. The last one joins the
 * subject to the command channel, whose sockets must still fit in the longest folder allowed.
 */
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "platform/runtime_folder.h"

#include "TestEnv.h"
#include "controller/services.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using vorteka::platform::InstanceLock;
using vorteka::test::freshDir;

namespace {

// Permission bits of the path itself: lstat does not follow a link, so a link put in place of a
// folder is not mistaken for it. The mask drops the file type, and a folder's 040700 gives 0700.
// The struct starts zeroed, so a failed lstat gives 0, which matches none of the expected modes.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

} // namespace

TEST(InstanceLock, OneHolderPerNameUntilReleased)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    // The objects live in one process, so the lock has to exclude other holders there too. A lock
    // owned by the process as a whole, as fcntl record locks are, would let second in.
    InstanceLock first(QStringLiteral("Vorteka"), folder);
    InstanceLock second(QStringLiteral("Vorteka"), folder);
    InstanceLock other(QStringLiteral("Anna"), folder);

    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    ASSERT_TRUE(first.tryAcquire()) << first.errorString().toStdString();
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_FALSE(second.tryAcquire());
    // A false from tryAcquire has two meanings, and the error text tells them apart: empty when
    // another holder has the name, filled when the lock could not be made.
    EXPECT_TRUE(second.errorString().isEmpty()) << "held elsewhere is not an error";
    EXPECT_TRUE(other.tryAcquire()) << "another instance name runs beside it";

    first.release();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    // The object that failed before can simply try again; no new one is needed.
    EXPECT_TRUE(second.tryAcquire());
}

TEST(InstanceLock, GuardHoldsUntilReleased)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    // A guard gets its folder when it is built and the instance name with each call, unlike
    // InstanceLock, which is tied to one name.
    vorteka::platform::LockFileInstanceGuard main(folder);
    vorteka::platform::LockFileInstanceGuard control(folder);
    ASSERT_TRUE(main.tryAcquire(QStringLiteral("Vorteka")));
    EXPECT_TRUE(control.isHeldElsewhere(QStringLiteral("Vorteka")));
    EXPECT_FALSE(control.tryAcquire(QStringLiteral("Vorteka")));
    EXPECT_TRUE(control.errorString().isEmpty()) << "another copy runs: not an error";
    main.release();
    EXPECT_FALSE(control.isHeldElsewhere(QStringLiteral("Vorteka")));
    EXPECT_TRUE(control.tryAcquire(QStringLiteral("Vorteka")));

    // A folder where no lock can be made is an error to report, not another copy.
    const QString file = vorteka::test::writeFile(folder + QStringLiteral("/not-a-folder"), "x");
    // The path given as folder is a plain file, so no lock file can be created under it.
    vorteka::platform::LockFileInstanceGuard broken(file);
    EXPECT_FALSE(broken.tryAcquire(QStringLiteral("Vorteka")));
    EXPECT_FALSE(broken.errorString().isEmpty());
}

TEST(InstanceLock, LookingDoesNotTakeTheLock)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    InstanceLock lock(QStringLiteral("Vorteka"), folder);
    ASSERT_TRUE(lock.tryAcquire());
    lock.release();
    // The control utility looks while a main program may be starting: looking must never
    // make that start fail.
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    InstanceLock starting(QStringLiteral("Vorteka"), folder);
    // Fails if the look above kept hold of the lock after returning.
    EXPECT_TRUE(starting.tryAcquire());
}

TEST(InstanceLock, ReleasedWhenTheHolderCrashes)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    vorteka::test::HelperProcess holder({QStringLiteral("lock"), folder, QStringLiteral("Vorteka")});
    // The helper must hold the lock before anything is checked, or the first look could come too
    // early.
    ASSERT_TRUE(holder.ready());

    InstanceLock lock(QStringLiteral("Vorteka"), folder);
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_FALSE(lock.tryAcquire());

    // The system itself drops the lock when the process ends. The next line looks without waiting,
    // so the process must be gone when kill returns.
    holder.kill(); // SIGKILL: no clean-up runs
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_TRUE(lock.tryAcquire());
}

TEST(InstanceLock, ProgramsStartedMeanwhileDoNotKeepIt)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    // Held through a pointer so that the lock can be destroyed at a chosen moment, while the child
    // still runs.
    auto lock = std::make_unique<InstanceLock>(QStringLiteral("Vorteka"), folder);
    ASSERT_TRUE(lock->tryAcquire());
    QProcess child; // a program run by a Memo outlives the main program
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    // The child must already be running when the lock goes. Had it inherited the lock's open
    // descriptor, the lock could live on with it for the 30 seconds of its sleep.
    ASSERT_TRUE(child.waitForStarted());
    lock.reset();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    child.kill();
    child.waitForFinished();
}

TEST(InstanceLock, NamesNeverLeaveTheFolderNorCollide)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    // The names are picked to collide under simple schemes: a/b meets a_b if the slash is
    // replaced, and a%2Fb if it is percent-encoded but the percent sign is not. The two long names
    // differ only in their 301st character, so cutting them at a fixed length would make them one.
    // The null name needs a file too.
    const QStringList names = {QStringLiteral("Vorteka"),
                               QStringLiteral("Mario_Rossi"),
                               QStringLiteral("Mario Rossi"),
                               QStringLiteral("a/b"),
                               QStringLiteral("a_b"),
                               QStringLiteral("a%2Fb"),
                               QStringLiteral("../../escaped"),
                               QStringLiteral(".."),
                               QStringLiteral("."),
                               QString(),
                               QStringLiteral("Città"),
                               QString(300, QLatin1Char('x')),
                               QString(300, QLatin1Char('x')) + QLatin1Char('y')};
    QSet<QString> files;
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        const QString file = InstanceLock::lockFileName(name);
        EXPECT_FALSE(file.contains(QLatin1Char('/')));
        // A file name may have 255 bytes, not characters: in UTF-8 the five letters of Città take
        // 6 bytes.
        EXPECT_LE(QFile::encodeName(file).size(), 255);
        files.insert(file);

        InstanceLock lock(name, folder);
        ASSERT_TRUE(lock.tryAcquire()) << lock.errorString().toStdString();
        // Checked on the real path of a lock that was taken, so a name such as ../../escaped
        // cannot climb out of the folder.
        EXPECT_EQ(QFileInfo(lock.lockFilePath()).absolutePath(), folder);
    }
    EXPECT_EQ(files.size(), names.size()) << "two names share one lock";
    // The locks are destroyed by now but their files stay, one for each name. Hidden files are not
    // listed, so a file name starting with a dot would make the count too low.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), names.size());
}

TEST(RuntimeFolder, PrivateFolderFromXdgOrTheUsersCache)
{
    using vorteka::platform::runtimeFolderFor;
    QString error;
    const QString xdg = freshDir(QStringLiteral("xdg"));
    const QString tmp = freshDir(QStringLiteral("tmp"));
    // The cache folder is made when missing, private as the base-directory rules ask.
    const QString cache = freshDir(QStringLiteral("home")) + QStringLiteral("/.cache");

    // The runtime folder wins when it is given, and the computer name is then left out of the
    // path.
    const QString fromXdg = runtimeFolderFor({xdg, cache, tmp, QStringLiteral("pc1")}, &error);
    EXPECT_EQ(fromXdg, xdg + QStringLiteral("/vorteka")) << error.toStdString();
    EXPECT_EQ(modeOf(fromXdg), 0700u);

    // One folder per computer: a home may be shared by several, each with its own programs.
    const QString fallback = cache + QStringLiteral("/vorteka-pc1");
    EXPECT_EQ(runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}, &error), fallback)
        << error.toStdString();
    // A relative runtime folder is treated as if none were set, since it would depend on where the
    // program was started.
    EXPECT_EQ(runtimeFolderFor({QStringLiteral("relative/dir"), cache, tmp, QStringLiteral("pc1")}, &error),
              fallback);
    // A slash in the computer name would make a folder inside another, so it becomes an
    // underscore.
    EXPECT_EQ(runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc/2")}, &error),
              cache + QStringLiteral("/vorteka-pc_2"));
    EXPECT_EQ(modeOf(fallback), 0700u);
    EXPECT_EQ(modeOf(cache), 0700u);
    EXPECT_TRUE(QDir(tmp).isEmpty()) << "nothing is made in the shared temporary folder";
}

// In /tmp anybody may create a name first: the folder's name there, made by another user or
// planted as a link, kept the program from starting. The user's own cache folder is not theirs
// to write.
TEST(RuntimeFolder, WhatOthersPlantInTmpDoesNotStopTheProgram)
{
    using vorteka::platform::runtimeFolderFor;
    const QString uid = QString::number(::geteuid());
    const QString elsewhere = freshDir(QStringLiteral("elsewhere"));
    const struct
    {
        const char *what;
        std::function<void(const QString &)> plant;
    } cases[] = {
        {"a link", [&](const QString &name) { ASSERT_TRUE(QFile::link(elsewhere, name)); }},
        {"a file", [](const QString &name) { vorteka::test::writeFile(name, "x"); }},
        {"a folder of another user",
         [](const QString &name) {
             ASSERT_EQ(::mkdir(QFile::encodeName(name).constData(), 0777), 0);
             // Only root can give a folder away. For other users the case is just a folder with
             // wide permissions that already has the name.
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString tmp = freshDir(QStringLiteral("tmp"));
        // This is the name with the user's id, such as vorteka-1000 for uid 1000.
        c.plant(tmp + QStringLiteral("/vorteka-") + uid);
        const QString cache = freshDir(QStringLiteral("cache"));
        QString error;
        const QString folder = runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}, &error);
        EXPECT_EQ(folder, cache + QStringLiteral("/vorteka-pc1")) << error.toStdString();
        // The planted name must not even leave a complaint: with a cache path that is short
        // enough, the temporary folder plays no part.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST(RuntimeFolder, WidePermissionsAreNarrowedAndLinksRefused)
{
    using vorteka::platform::runtimeFolderFor;
    const QString cache = freshDir(QStringLiteral("cache"));
    const QString tmp = freshDir(QStringLiteral("tmp"));
    const QString fallback = cache + QStringLiteral("/vorteka-pc1");
    // The umask may take bits away from the mode given to mkdir, so the chmod after it makes sure
    // that the folder really starts at 0777.
    ASSERT_EQ(::mkdir(QFile::encodeName(fallback).constData(), 0777), 0);
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    EXPECT_EQ(runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}), fallback);
    EXPECT_EQ(modeOf(fallback), 0700u);

    // A link is never taken for the folder itself.
    const QString cache2 = freshDir(QStringLiteral("cache"));
    const QString target = freshDir(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, cache2 + QStringLiteral("/vorteka-pc1")));
    QString error;
    // The link points to a good folder of the same user and is refused all the same: the result is
    // empty and the error says why.
    EXPECT_TRUE(runtimeFolderFor({QString(), cache2, tmp, QStringLiteral("pc1")}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// A local socket's whole path has 108 bytes: the folder is kept short enough for every socket the
// programs make in it, also under a home whose path is long.
TEST(RuntimeFolder, LongHomePathsGetAShortFolderThroughALink)
{
    using vorteka::platform::kMaxRuntimeFolderBytes;
    using vorteka::platform::runtimeFolderFor;
    const QString tmp = freshDir(QStringLiteral("t"));
    // The 80 letters push the path over the limit, while the short name given to the temporary
    // folder leaves room for the replacement.
    const QString cache = freshDir(QStringLiteral("home")) + QLatin1Char('/') + QString(80, QLatin1Char('c'));
    const QString link = cache + QStringLiteral("/vorteka-pc1");
    // Without this the ordinary cache folder would be used and the rest would prove nothing.
    ASSERT_GT(QFile::encodeName(link).size(), kMaxRuntimeFolderBytes);

    QString error;
    const QString folder = runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}, &error);
    ASSERT_FALSE(folder.isEmpty()) << error.toStdString();
    EXPECT_LE(QFile::encodeName(folder).size(), kMaxRuntimeFolderBytes);
    EXPECT_TRUE(folder.startsWith(tmp + QStringLiteral("/vorteka-") + QString::number(::geteuid()) +
                                  QLatin1Char('-')))
        << folder.toStdString();
    EXPECT_EQ(modeOf(folder), 0700u);
    // The link in the cache remembers which folder was chosen, and later calls find the same one
    // through it.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), folder);
    // Every program finds the same folder; emptied with /tmp, it is made again under its name.
    EXPECT_EQ(runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}), folder);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The link now points to nothing, yet its target is kept as the name to create again, so
    // programs that know the old path still meet there.
    EXPECT_EQ(runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}), folder);
    EXPECT_EQ(modeOf(folder), 0700u);
    // Its name taken meanwhile by somebody else: a new folder, and the link follows it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file takes the name, so the folder cannot be made again where the link points.
    vorteka::test::writeFile(folder, "x");
    const QString again = runtimeFolderFor({QString(), cache, tmp, QStringLiteral("pc1")}, &error);
    ASSERT_FALSE(again.isEmpty()) << error.toStdString();
    EXPECT_NE(again, folder);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), again);
    // Only the link may be in the cache: no second link and no leftover from replacing it.
    // QDir::System makes broken links show up as well.
    EXPECT_EQ(QDir(cache).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("vorteka-pc1")});

    // A folder of the longest path allowed still holds the programs' sockets, and they answer.
    const QString base = freshDir(QStringLiteral("s"));
    // Leaves room for the slash and at least one letter in the name built below.
    ASSERT_LT(base.size(), kMaxRuntimeFolderBytes - 1);
    // Fills the path up to the limit exactly. With a limit of 80 and a base of 30 it would add a
    // slash and 49 letters: 30 + 1 + 49 = 80.
    const QString longest =
        base + QLatin1Char('/') + QString(kMaxRuntimeFolderBytes - base.size() - 1, QLatin1Char('s'));
    ASSERT_EQ(QFile::encodeName(longest).size(), kMaxRuntimeFolderBytes);
    ASSERT_TRUE(QDir().mkpath(longest));
    vorteka::platform::CommandServer server([](quint32) { return 1; });
    // Listening fails if the folder and the socket's name together are too long for a socket
    // address. The broadcast after it checks that the sender can use the same path.
    ASSERT_TRUE(server.listen(longest)) << server.errorString().toStdString();
    EXPECT_EQ(vorteka::platform::broadcastCommand(vorteka::ControlCommand::Mostra, longest), 1);
}

#include "platform/instance_lock.h"
#include "platform/runtime_folder.h"

#include "TestEnv.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

using vorteka::platform::InstanceLock;
using vorteka::test::freshDir;

namespace {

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
    InstanceLock first(QStringLiteral("Vorteka"), folder);
    InstanceLock second(QStringLiteral("Vorteka"), folder);
    InstanceLock other(QStringLiteral("Anna"), folder);

    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    ASSERT_TRUE(first.tryAcquire()) << first.errorString().toStdString();
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(second.errorString().isEmpty()) << "held elsewhere is not an error";
    EXPECT_TRUE(other.tryAcquire()) << "another instance name runs beside it";

    first.release();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_TRUE(second.tryAcquire());
}

TEST(InstanceLock, GuardHoldsUntilReleased)
{
    const QString folder = freshDir(QStringLiteral("lock"));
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
    EXPECT_TRUE(starting.tryAcquire());
}

TEST(InstanceLock, ReleasedWhenTheHolderCrashes)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    vorteka::test::HelperProcess holder({QStringLiteral("lock"), folder, QStringLiteral("Vorteka")});
    ASSERT_TRUE(holder.ready());

    InstanceLock lock(QStringLiteral("Vorteka"), folder);
    EXPECT_TRUE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_FALSE(lock.tryAcquire());

    holder.kill(); // SIGKILL: no clean-up runs
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    EXPECT_TRUE(lock.tryAcquire());
}

TEST(InstanceLock, ProgramsStartedMeanwhileDoNotKeepIt)
{
    const QString folder = freshDir(QStringLiteral("lock"));
    auto lock = std::make_unique<InstanceLock>(QStringLiteral("Vorteka"), folder);
    ASSERT_TRUE(lock->tryAcquire());
    QProcess child; // a program run by a Memo outlives the main program
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    lock.reset();
    EXPECT_FALSE(InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"), folder));
    child.kill();
    child.waitForFinished();
}

TEST(InstanceLock, NamesNeverLeaveTheFolderNorCollide)
{
    const QString folder = freshDir(QStringLiteral("lock"));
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
        EXPECT_LE(QFile::encodeName(file).size(), 255);
        files.insert(file);

        InstanceLock lock(name, folder);
        ASSERT_TRUE(lock.tryAcquire()) << lock.errorString().toStdString();
        EXPECT_EQ(QFileInfo(lock.lockFilePath()).absolutePath(), folder);
    }
    EXPECT_EQ(files.size(), names.size()) << "two names share one lock";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), names.size());
}

TEST(RuntimeFolder, PrivateFolderFromXdgOrTmp)
{
    QString error;
    const QString xdg = freshDir(QStringLiteral("xdg"));
    const QString tmp = freshDir(QStringLiteral("tmp"));

    const QString fromXdg = vorteka::platform::runtimeFolderFor(xdg, tmp, &error);
    EXPECT_EQ(fromXdg, xdg + QStringLiteral("/vorteka")) << error.toStdString();
    EXPECT_EQ(modeOf(fromXdg), 0700u);

    const QString fallback = tmp + QStringLiteral("/vorteka-") + QString::number(::geteuid());
    EXPECT_EQ(vorteka::platform::runtimeFolderFor(QString(), tmp, &error), fallback);
    EXPECT_EQ(vorteka::platform::runtimeFolderFor(QStringLiteral("relative/dir"), tmp, &error), fallback);
    EXPECT_EQ(modeOf(fallback), 0700u);
}

TEST(RuntimeFolder, WidePermissionsAreNarrowedAndPlantedLinksRefused)
{
    const QString tmp = freshDir(QStringLiteral("tmp"));
    const QString fallback = tmp + QStringLiteral("/vorteka-") + QString::number(::geteuid());
    ASSERT_EQ(::mkdir(QFile::encodeName(fallback).constData(), 0777), 0);
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    EXPECT_EQ(vorteka::platform::runtimeFolderFor(QString(), tmp), fallback);
    EXPECT_EQ(modeOf(fallback), 0700u);

    // Somebody else's link in /tmp must not become our folder.
    const QString tmp2 = freshDir(QStringLiteral("tmp"));
    const QString target = freshDir(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, tmp2 + QStringLiteral("/vorteka-") + QString::number(::geteuid())));
    QString error;
    EXPECT_TRUE(vorteka::platform::runtimeFolderFor(QString(), tmp2, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

/*
 * Checks a lock file from its creation to its removal, then how a path is judged to be on the
 * network or not. The lock is four lines of text: ScriviFileBlocco creates it, LeggiFileBlocco
 * gives the lines back and RimuoviFileBlocco deletes it, under the name lockPathFor derives from
 * the data file. The lock tests work on real files in fresh folders, while the network check gets
 * its mount table as text, so its result does not depend on the machine's own mounts.
 */
#include "shared/lock_file.h"
#include "shared/network_path.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorteka;

TEST(LockFile, ReadsFourLinesWhateverTheLineEnds)
{
    const QString dir = test::freshDir();
    const QString long600 = QString(600, QLatin1Char('x'));
    // A successful read gives four strings, padded with empty ones, so even an empty file yields
    // four. A line is cut at 510 characters: the 600 come back as 510 and 90, which take two of
    // the four places, so T lands third.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"LF",
         "PC1\n01/02/2026 10:30\nPC1-HOST\nScrittura",
         {"PC1", "01/02/2026 10:30", "PC1-HOST", "Scrittura"}},
        {"CR LF",
         "PC1\r\n01/02/2026 10:30\r\nPC1-HOST\r\nScrittura\r\n",
         {"PC1", "01/02/2026 10:30", "PC1-HOST", "Scrittura"}},
        {"lone CR keeps the next character", "PC1\rT\rH\rOp", {"PC1", "T", "H", "Op"}},
        {"fourth line missing", "PC1\nT\nH", {"PC1", "T", "H", ""}},
        {"600 characters", long600.toLatin1() + "\nT", {long600.left(510), long600.mid(510), "T", ""}},
        {"empty", "", {"", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = test::writeFile(dir + QStringLiteral("/m.xpx"), c.bytes);
        QStringList lines;
        ASSERT_TRUE(LeggiFileBlocco(path, &lines));
        EXPECT_EQ(lines, c.lines);
    }
    // A failed read must also empty the list, or the caller could go on with the holder's lines
    // from an earlier read.
    QStringList none{QStringLiteral("stale")};
    EXPECT_FALSE(LeggiFileBlocco(dir + QStringLiteral("/missing.xpx"), &none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(LockFile, IsCreatedExclusivelyAndRemovedOnce)
{
    const QString dir = test::freshDir();
    const QString lock = lockPathFor(dir + QStringLiteral("/Memo.dat"));
    EXPECT_EQ(lock, dir + QStringLiteral("/Memo.xpx"));
    // The dot in the folder name a.b is not taken for an extension: Memo has none, so .xpx is
    // appended.
    EXPECT_EQ(lockPathFor(QStringLiteral("/a.b/Memo")), QStringLiteral("/a.b/Memo.xpx"));

    LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    formats.dateSeparator = QStringLiteral("-");
    formats.timeSeparator = QStringLiteral(".");
    // With the separators set above, this moment is written as 04-03-2026 07.05: the 59 seconds
    // are dropped, not rounded up to 07.06.
    const Moment when = makeMoment(QDate(2026, 3, 4), QTime(7, 5, 59));
    ASSERT_TRUE(ScriviFileBlocco(lock, QStringLiteral("anna-pc"), when, QStringLiteral("ANNA-PC"),
                                 QStringLiteral("Scrittura"), formats));
    EXPECT_EQ(test::readFile(lock), QByteArray("anna-pc\n04-03-2026 07.05\nANNA-PC\nScrittura"));
    // A second station never overwrites a lock that exists.
    EXPECT_FALSE(ScriviFileBlocco(lock, QStringLiteral("bruno"), when, QStringLiteral("BRUNO"),
                                  QStringLiteral("Scrittura"), formats));
    EXPECT_EQ(test::readFile(lock).left(7), QByteArray("anna-pc"));

    EXPECT_TRUE(RimuoviFileBlocco(lock));
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(RimuoviFileBlocco(lock));
}

TEST(NetworkPath, FollowsTheMountTableAndUncPaths)
{
    // Laid out like /proc/self/mountinfo: the fifth field is the mount point, and the file system
    // type and source follow the lone dash. A space in a mount point is written as octal 040 after
    // a backslash and must be decoded before /mnt/uffici comuni can match.
    const QString mounts =
        QStringLiteral("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                       "40 22 0:50 / /srv/nfs rw,relatime shared:20 - nfs4 server:/export rw,vers=4.2\n"
                       "41 40 8:2 / /srv/nfs/local rw,relatime - ext4 /dev/sdb1 rw\n"
                       "42 22 0:51 / /mnt/uffici\\040comuni rw - cifs //nas/comuni rw\n"
                       "43 22 0:52 / /home/anna/remote rw,nosuid - fuse.sshfs anna@host:/data rw\n"
                       "44 22 0:53 / /media/old rw - fuse sshfs#anna@host: rw\n"
                       "45 22 0:54 / /run/user/1000/doc rw - fuse.portal portal rw\n");
    // The deepest mount point above the path decides: /srv/nfs/local is ext4 although its parent
    // is nfs4. Whole folder names must match, so /srv/nfsx falls back to the ext4 root. Among the
    // fuse mounts the sshfs ones count as network and the portal does not. Paths that open with
    // two slashes or backslashes count without any mount.
    const struct
    {
        const char *path;
        bool network;
    } cases[] = {
        {"/home/anna/Documenti/Vorteka/Memo.dat", false},
        {"/srv/nfs/vorteka/Memo.dat", true},
        {"/srv/nfs/local/Memo.dat", false},
        {"/srv/nfsx/Memo.dat", false},
        {"/mnt/uffici comuni/Memo.dat", true},
        {"/home/anna/remote/Memo.dat", true},
        {"/media/old/Memo.dat", true},
        {"/run/user/1000/doc/Memo.dat", false},
        {"//nas/comuni/Memo.dat", true},
        {"\\\\nas\\comuni\\Memo.dat", true},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PercorsoDiRete(QString::fromUtf8(c.path), mounts), c.network) << c.path;
}

// A link planted at the lock's name by another user (simulated with lchown, so root only) is
// neither followed when the lock is created nor read as the holder's lines.
TEST(LockFile, ALinkAtTheLockNameIsRefusedNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's link needs root";
    const QString shared = test::freshDir(QStringLiteral("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString home = test::freshDir(QStringLiteral("home"));
    const QString link = shared + QStringLiteral("/Memo.xpx");
    // The target does not exist yet, so a writer that followed the link would create it in home;
    // the exists check below would show that.
    ASSERT_TRUE(QFile::link(home + QStringLiteral("/Memo.xpx"), link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);

    QString error;
    const Moment now = makeMoment(QDate(2026, 5, 10), QTime(9, 0, 0, 437));
    EXPECT_FALSE(ScriviFileBlocco(link, QStringLiteral("PC1"), now, QStringLiteral("PC1"),
                                  QStringLiteral("Aggiunta Memo"), currentFormats(), &error));
    EXPECT_TRUE(error.contains(link) && error.contains(QStringLiteral("collegamento simbolico")))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Memo.xpx")));

    // Now the target exists and is readable, so a false result can only come from refusing the
    // link, not from a missing file.
    test::writeFile(home + QStringLiteral("/Memo.xpx"), "segreto\nriga 2\n");
    QStringList lines;
    EXPECT_FALSE(LeggiFileBlocco(link, &lines));
    EXPECT_TRUE(lines.isEmpty());
}

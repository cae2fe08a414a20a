/*
 * These tests save through writeFileAtomically into fresh folders and then look at what is left on
 * disk: the bytes, the mode bits, the group, any links and the full folder listing. The listing
 * matters as much as the content, because a temporary file that outlives a save shows up there.
 * Failed saves must report the reason and leave the old content as it was. Tests that change the
 * umask or close a folder put the setting back before they check results. Those that need files of
 * another user or group run only as root, and the one that relies on folder permissions runs only
 * without root.
 */
#include "util/atomic_file.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorteka;

namespace {

// The expected text is built from the error code at run time, so the comparisons don't depend on
// one fixed wording or language of the system messages.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Hidden entries are listed because the temporaries have names that start with a dot, and system
// entries because Qt counts dangling links among them. Sorting by name lets callers compare with a
// fixed list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// Goes through links to the file behind them. The mask drops the file type and keeps the set-ID
// and sticky bits, so 04755 and 0755 stay distinct. The structure starts zeroed, so a file that
// can't be examined gives mode 0, which matches no expectation here.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(AtomicFile, CreatesAndReplacesLeavingNoTemporary)
{
    const QString dir = test::freshDir();
    const QString path = dir + "/Memo.dat";
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(test::readFile(path), QByteArray("first"));
    // Empty data is a valid save: it must leave an empty file, not fail and not keep "first".
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(), &error));
    EXPECT_EQ(test::readFile(path), QByteArray());
    // This is 3145745 bytes. The odd 17 at the end make the size no multiple of a usual block, so
    // a writer that loses a short last piece is caught.
    const QByteArray big(3 * 1024 * 1024 + 17, 'z');
    ASSERT_TRUE(writeFileAtomically(path, big, &error));
    EXPECT_EQ(test::readFile(path), big);
    EXPECT_EQ(entries(dir), QStringList{"Memo.dat"});
}

TEST(AtomicFile, KeepsPermissionBitsAndFollowsSymlinks)
{
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/VortEKA.ini", "old");
    // 0640 is neither the 0600 of a private save nor the 0644 of a new file under umask 022, so it
    // points to the mode of the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(modeOf(path), 0640u);

    // A new file gets the usual mode: 0666 less the umask.
    const mode_t oldMask = ::umask(022);
    // The umask belongs to the whole process, so it is changed only around this save. With 022 the
    // result is 0666 less 022, which is 0644.
    ASSERT_TRUE(writeFileAtomically(dir + "/fresh", "x"));
    ::umask(oldMask);
    EXPECT_EQ(modeOf(dir + "/fresh"), 0644u);

    // Writing through a link updates the target and keeps the link.
    ASSERT_TRUE(QFile::link(path, dir + "/link.ini"));
    ASSERT_TRUE(writeFileAtomically(dir + "/link.ini", "through"));
    EXPECT_TRUE(QFileInfo(dir + "/link.ini").isSymLink());
    // Read through the real path, not the link: a save that had put a plain file in the place of
    // the link would leave "new" here.
    EXPECT_EQ(test::readFile(path), QByteArray("through"));
}

// A save writes data, never a program: the set-user-ID, set-group-ID and sticky bits of the file it
// replaces are not carried over, its read, write and execute bits are.
TEST(AtomicFile, ReplacingAFileKeepsOnlyItsPermissionBits)
{
    const QString dir = test::freshDir();
    const struct
    {
        mode_t before;
        mode_t after;
    } cases[] = {
        {04755, 0755}, {02750, 0750}, {01644, 0644}, {06777, 0777}, {07600, 0600}, {0640, 0640},
    };
    // Every round uses the same path, so the old content and the starting mode are set again each
    // time. For example 06777 must come out as 0777, while 0640 has no special bit and must come
    // out unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::number(c.before, 8).toStdString());
        const QString path = test::writeFile(dir + "/Memo.dat", "old");
        // The mode is set after the content is written, since writing to a file can make the
        // system clear its set-ID bits.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        // If the system had dropped the special bit here, the check after the save would pass
        // without proving anything.
        ASSERT_EQ(modeOf(path), c.before) << "the system keeps the bit on a file of its owner";
        ASSERT_TRUE(writeFileAtomically(path, "new"));
        EXPECT_EQ(modeOf(path), c.after);
        EXPECT_EQ(test::readFile(path), QByteArray("new"));
    }
}

TEST(AtomicFile, PrivateFilesAndFoldersIgnoreTheUmask)
{
    const QString dir = test::freshDir();
    const mode_t oldMask = ::umask(022);
    // Results are collected in variables and asserted only after the umask is back. A failing
    // ASSERT leaves the test at once and would otherwise pass the changed umask on to later tests.
    const bool createdNew = writeFileAtomically(dir + "/MemoUsers.ini", "hash", nullptr, FileAccess::Private);
    // A file an earlier version left readable by everyone is closed on its next save.
    const QString loose = test::writeFile(dir + "/VortEKA.ini", "old");
    ::chmod(QFile::encodeName(loose).constData(), 0644);
    // Private access wins over the rule that a replaced file keeps its bits: 0644 becomes 0600.
    const bool replaced = writeFileAtomically(loose, "new", nullptr, FileAccess::Private);
    const bool shared = writeFileAtomically(dir + "/Memo.dat", "list");
    const bool folders = createPrivateFolders(dir + "/Documents/Vorteka/anna");
    const QString existing = dir + "/esistente";
    QDir().mkpath(existing);
    ::chmod(QFile::encodeName(existing).constData(), 0755);
    const bool existingOk = createPrivateFolders(existing);
    ::umask(oldMask);

    ASSERT_TRUE(createdNew && replaced && shared && folders && existingOk);
    EXPECT_EQ(modeOf(dir + "/MemoUsers.ini"), 0600u);
    EXPECT_EQ(modeOf(loose), 0600u);
    EXPECT_EQ(test::readFile(loose), QByteArray("new"));
    EXPECT_EQ(modeOf(dir + "/Memo.dat"), 0644u) << "a shared file keeps the usual rules";
    // Only the last folder of the path is closed to others. Its parents get 0777 less the umask of
    // 022, which is 0755.
    EXPECT_EQ(modeOf(dir + "/Documents/Vorteka/anna"), 0700u);
    EXPECT_EQ(modeOf(dir + "/Documents/Vorteka"), 0755u) << "parents are made as usual";
    EXPECT_EQ(modeOf(existing), 0755u) << "an existing folder is left alone";
    // A plain file stands where a parent folder would have to be, so the folder can't be made and
    // the call must say so.
    EXPECT_FALSE(createPrivateFolders(test::writeFile(dir + "/plain", "x") + "/sub"));
}

TEST(AtomicFile, ReplacingAFileKeepsItsGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another group needs root";
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/Memo.dat", "old");
    const QByteArray name = QFile::encodeName(path);
    // An owner of -1 tells chown to leave the owner alone, so only the group changes.
    ASSERT_EQ(::chown(name.constData(), static_cast<uid_t>(-1), 65534), 0);
    ASSERT_EQ(::chmod(name.constData(), 0660), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    // A file newly made by root normally takes the group of the process or of its folder, so this
    // group has to be copied from the replaced file. With 0660 a lost group would shut its members
    // out.
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// Links someone else could have planted. Ownership by another user is simulated with chown, so
// these run as root only.
TEST(AtomicFile, RefusesLinksThatLeadOutOfTheUsersOwnFolders)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's link needs root";
    constexpr uid_t stranger = 65534;
    struct Case
    {
        const char *name;
        bool linkOfStranger;    // the link itself belongs to someone else
        bool targetInStrangers; // the target lies in a folder of someone else
        bool targetExists;
        const char *reasonPart; // in the message, besides the path; null when followed
    };
    // The first three cases must be refused and the last must be followed, which shows that the
    // refusals come from who owns the link or the folder and not from the link as such.
    const Case cases[] = {
        {"another user's link to the victim's file", true, false, true, "altro utente"},
        {"another user's dangling link into the victim's folder", true, false, false, "altro utente"},
        {"own link into another user's folder", false, true, true, "non appartiene"},
        {"own link to an own file", false, false, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A sticky folder everyone writes, as a shared data folder is, and the victim's own one.
        const QString shared = test::freshDir(QStringLiteral("shared"));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString home = test::freshDir(QStringLiteral("home"));
        const QString other = test::freshDir(QStringLiteral("other"));
        ASSERT_EQ(::chown(QFile::encodeName(other).constData(), stranger, stranger), 0);
        const QString target = (c.targetInStrangers ? other : home) + "/Memo.dat";
        // Without this file the link dangles, and a save that followed it would create a new file
        // in the target's folder.
        if (c.targetExists)
            test::writeFile(target, "precious");
        const QString link = shared + "/Memo.dat";
        ASSERT_TRUE(QFile::link(target, link));
        if (c.linkOfStranger) {
            // lchown changes the link itself. Plain chown would go through it and give away the
            // target, or fail on the dangling one.
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), stranger, stranger), 0);
        }

        QString error;
        const bool written = writeFileAtomically(link, "planted", &error);

        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link itself is never replaced";
        if (!c.reasonPart) {
            EXPECT_TRUE(written) << error.toStdString();
            EXPECT_EQ(test::readFile(target), QByteArray("planted"));
            continue;
        }
        EXPECT_FALSE(written);
        // The message has to name the path the caller passed in, as well as the reason.
        EXPECT_TRUE(error.contains(link)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reasonPart))) << error.toStdString();
        if (c.targetExists) {
            EXPECT_EQ(test::readFile(target), QByteArray("precious"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        // A refused save leaves no temporary beside the target either. For the dangling link the
        // folder must still be empty.
        EXPECT_EQ(entries(QFileInfo(target).absolutePath()),
                  c.targetExists ? QStringList{"Memo.dat"} : QStringList{});
        EXPECT_EQ(entries(shared), QStringList{"Memo.dat"});
    }
}

TEST(AtomicFile, AChainOfOwnLinksIsFollowedStepByStep)
{
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/real/VortEKA.ini", "old");
    QDir().mkpath(dir + "/links");
    // Relative targets are taken from the link's own folder.
    ASSERT_EQ(::symlink("../real/VortEKA.ini", QFile::encodeName(dir + "/links/step").constData()), 0);
    // The path goes VortEKA.ini, links/step, real/VortEKA.ini. The "../real" of the second link is
    // right only when read from the links folder; read from dir it would point outside it.
    ASSERT_EQ(::symlink("links/step", QFile::encodeName(dir + "/VortEKA.ini").constData()), 0);
    // The expected path uses the canonical form of dir, because a link somewhere above the test
    // folder would make the plain spelling differ.
    EXPECT_EQ(saveTargetOf(dir + "/VortEKA.ini"), QDir(dir).canonicalPath() + "/real/VortEKA.ini");
    ASSERT_TRUE(writeFileAtomically(dir + "/VortEKA.ini", "new"));
    EXPECT_EQ(test::readFile(path), QByteArray("new"));

    // This link names itself, so following it step by step would never end without a limit.
    ASSERT_EQ(::symlink("loop", QFile::encodeName(dir + "/loop").constData()), 0);
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir + "/loop", "x", &error));
    EXPECT_EQ(error, systemText(ELOOP));
}

TEST(AtomicFile, MissingFolderFailsWithTheSystemText)
{
    const QString dir = test::freshDir();
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir + "/no/such/folder/file", "x", &error));
    EXPECT_EQ(error, systemText(ENOENT));
    // The missing parents are not created on the way to the failure, not even the first of them.
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(AtomicFile, ReadOnlyFolderLeavesTheOldFileUntouched)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/Memo.dat", "precious");
    // The folder is closed, not the file, so a writer that simply opened the old file could still
    // get through. An atomic save has to create a file in the folder first, and that is what
    // fails.
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    QString error;
    // The result is kept until the folder is writable again, so that it can be cleaned up later
    // whatever the checks say.
    const bool written = writeFileAtomically(path, "replacement", &error);
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, systemText(EACCES));
    EXPECT_EQ(test::readFile(path), QByteArray("precious"));
    EXPECT_EQ(entries(dir), QStringList{"Memo.dat"});
}

TEST(AtomicFile, RenameFailureRemovesTheTemporary)
{
    // The target is a non-empty folder: everything works up to the rename, which must fail.
    const QString dir = test::freshDir();
    const QString target = dir + "/taken";
    test::writeFile(target + "/inside", "keep");
    QString error;
    EXPECT_FALSE(writeFileAtomically(target, "x", &error));
    // The system refuses to rename a plain file onto a folder with this code.
    EXPECT_EQ(error, systemText(EISDIR));
    EXPECT_EQ(entries(dir), QStringList{"taken"});
    EXPECT_EQ(test::readFile(target + "/inside"), QByteArray("keep"));
}

TEST(AtomicFile, SuccessfulSaveRemovesOnlyOldLeftoversOfKilledSaves)
{
    const QString dir = test::freshDir(QStringLiteral("leftovers"));
    const QString path = dir + QStringLiteral("/Memo.dat");
    const QString old = test::writeFile(dir + QStringLiteral("/.Memo.dat.tmp-old"), "half");
    const QString young = test::writeFile(dir + QStringLiteral("/.Memo.dat.tmp-young"), "in progress");
    const QString other = test::writeFile(dir + QStringLiteral("/.Altro.dat.tmp-old"), "not ours");
    // Only the two files in the list below are made two days old. The young one keeps the time of
    // its writing just now, as the temporary of a save still running elsewhere would.
    const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
    for (const QString &f : {old, other}) {
        QFile file(f);
        // Qt sets file times only on an open file. ReadWrite alone doesn't truncate, so the
        // content stays.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(twoDaysAgo, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(writeFileAtomically(path, "new"));

    // Only the old leftover of Memo.dat itself is gone. The young one may still be in use, and the
    // third belongs to another file despite its age.
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral(".Altro.dat.tmp-old"),
                                         QStringLiteral(".Memo.dat.tmp-young"), QStringLiteral("Memo.dat")}));
}

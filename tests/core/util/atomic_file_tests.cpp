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

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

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
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(), &error));
    EXPECT_EQ(test::readFile(path), QByteArray());
    const QByteArray big(3 * 1024 * 1024 + 17, 'z');
    ASSERT_TRUE(writeFileAtomically(path, big, &error));
    EXPECT_EQ(test::readFile(path), big);
    EXPECT_EQ(entries(dir), QStringList{"Memo.dat"});
}

TEST(AtomicFile, KeepsPermissionBitsAndFollowsSymlinks)
{
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/VortEKA.ini", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(modeOf(path), 0640u);

    // A new file gets the usual mode: 0666 less the umask.
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(writeFileAtomically(dir + "/fresh", "x"));
    ::umask(oldMask);
    EXPECT_EQ(modeOf(dir + "/fresh"), 0644u);

    // Writing through a link updates the target and keeps the link.
    ASSERT_TRUE(QFile::link(path, dir + "/link.ini"));
    ASSERT_TRUE(writeFileAtomically(dir + "/link.ini", "through"));
    EXPECT_TRUE(QFileInfo(dir + "/link.ini").isSymLink());
    EXPECT_EQ(test::readFile(path), QByteArray("through"));
}

TEST(AtomicFile, MissingFolderFailsWithTheSystemText)
{
    const QString dir = test::freshDir();
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir + "/no/such/folder/file", "x", &error));
    EXPECT_EQ(error, systemText(ENOENT));
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(AtomicFile, ReadOnlyFolderLeavesTheOldFileUntouched)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    const QString dir = test::freshDir();
    const QString path = test::writeFile(dir + "/Memo.dat", "precious");
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    QString error;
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
    const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
    for (const QString &f : {old, other}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(twoDaysAgo, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(writeFileAtomically(path, "new"));

    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral(".Altro.dat.tmp-old"),
                                         QStringLiteral(".Memo.dat.tmp-young"), QStringLiteral("Memo.dat")}));
}

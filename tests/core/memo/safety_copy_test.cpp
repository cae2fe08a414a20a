// The copies the loader keeps beside a data file (before converting an older layout, or of a file it
// could not read whole) are made of the bytes it read, with the file's own permissions and group:
// a copy is never readable by more users than the file it was made of.
#include "store_fixture.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {
namespace {

constexpr gid_t kTeam = 4242;

TEST(SafetyCopy, HasTheFilesPermissionsAndGroupNeverMore)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another group needs root";
    const QByteArray damaged =
        "VORTEKA_LV_19\r\n3\r\n###\r\n1\r\n0\r\n46151.5\r\nintero\r\n\r\n\r\n0\r\n\r\n\r\n"
        "\r\n\r\n\r\n0\r\nMemo\r\n###\r\n1\r\n0\r\n";
    const struct
    {
        const char *name;
        QByteArray content;
        const char *copyName;
    } files[] = {
        {"version 14, converted", test::readFile(test::dataPath(QStringLiteral("memo/v14.dat"))),
         "Memo_14.bck"},
        {"damaged", damaged, "Memo_danneggiato_2026_05_10.dat"},
    };
    const struct
    {
        mode_t file;
        mode_t copy;
    } modes[] = {
        {0640, 0640},
        {02770, 0660}, // no execute or setgid bit on a copy of data
        {0604, 0604},
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        for (const auto &mode : modes) {
            SCOPED_TRACE(mode.file);
            test::StoreFixture f;
            const QString dir = test::freshDir(QStringLiteral("shared"));
            const QString path = test::writeFile(dir + QStringLiteral("/Memo.dat"), file.content);
            const QByteArray name = QFile::encodeName(path);
            ASSERT_EQ(::chown(name.constData(), static_cast<uid_t>(-1), kTeam), 0);
            ASSERT_EQ(::chmod(name.constData(), mode.file), 0);

            ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, false, f.env));

            const QString copy = dir + QLatin1Char('/') + QLatin1String(file.copyName);
            EXPECT_EQ(test::readFile(copy), file.content);
            struct stat st
            {
            };
            ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode.copy);
            EXPECT_EQ(st.st_gid, kTeam);
        }
    }
}

} // namespace
} // namespace vorteka

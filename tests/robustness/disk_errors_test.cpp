// A save that cannot reach the disk (the disk is full, the folder is read-only) is reported with the
// program's message and leaves the old file exactly as it was, with no temporary file behind.
// Full disks and read-only folders are real: a small tmpfs mounted in a temporary folder (root only;
// skipped otherwise), always unmounted.
#include "robustness_lists.h"

#include "TestEnv.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace vorteka::test {
namespace {

// A 64 KiB tmpfs mounted on a fresh folder for the life of the object.
class SmallDisk
{
public:
    SmallDisk()
        : m_path(freshDir(QStringLiteral("small-disk")))
    {
        if (::geteuid() != 0) {
            m_reason = "mounting a small tmpfs needs root";
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            m_reason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const std::string &reason() const { return m_reason; }
    QString path() const { return m_path; }

    // Takes every byte left with a filler file.
    void fill() const
    {
        const QByteArray name = QFile::encodeName(m_path + QStringLiteral("/riempitivo"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), static_cast<size_t>(chunk.size())) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

    bool makeReadOnly() const
    {
        return ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
    std::string m_reason;
};

enum class Failure { DiskFull, ReadOnly };

struct SaveCase
{
    const char *name;
    const char *fileName;
    // Writes the file as it was before (must succeed).
    std::function<bool(const QString &folder, Prompter &)> saveOld;
    // Tries to write the changed file.
    std::function<bool(const QString &folder, Prompter &)> saveNew;
    // The program's message names the file and starts so; null when the save hands back the C
    // library's text alone (the calendar shows its own message around it).
    const char *messageStart;
    bool showsSystemError; // the C library's text follows (cbNotificaErrori)
};

bool saveList(const QString &folder, Prompter &prompter, int count)
{
    const QString path = folder + QStringLiteral("/Memo.dat");
    MemoList list;
    fillList(list, QStringLiteral("lista"), count);
    FakeClock clock(fixedNow());
    DataFileState state;
    state.dataFilePath = path;
    DataFileEnv env{prompter, clock, italianFormats(), state};
    env.notificaErrori = true;
    return NewSaveFile(path, list, env);
}

bool saveSettings(const QString &folder, Prompter &prompter, int startDelay)
{
    SettingsModel model;
    model.setNumber(QStringLiteral("StartDelay"), startDelay);
    const SettingsPaths paths{folder + QLatin1Char('/'), folder + QLatin1Char('/')};
    return salvaImpostazioni(model, paths, prompter, QStringLiteral("1.0.0"));
}

bool saveHolidays(const QString &folder, Prompter &prompter, const QString &tag)
{
    HolidayTable table;
    fillHolidays(table, tag);
    QString error;
    if (table.save(folder + QStringLiteral("/Festività.txt"), &error))
        return true;
    prompter.error(error);
    return false;
}

const SaveCase kCases[] = {
    {"data file", "Memo.dat", [](const QString &f, Prompter &p) { return saveList(f, p, 3); },
     [](const QString &f, Prompter &p) { return saveList(f, p, 50); },
     "Errore nel salvataggio del database Memo", true},
    {"settings file", "VortEKA.ini", [](const QString &f, Prompter &p) { return saveSettings(f, p, 5); },
     [](const QString &f, Prompter &p) { return saveSettings(f, p, 17); },
     "Non è possibile salvare il file delle impostazioni", false},
    {"holiday file", "Festività.txt",
     [](const QString &f, Prompter &p) { return saveHolidays(f, p, QStringLiteral("vecchio")); },
     [](const QString &f, Prompter &p) { return saveHolidays(f, p, QStringLiteral("nuovo")); }, nullptr,
     true},
};

void expectFailedSaveKeepsOldFile(Failure failure)
{
    for (const SaveCase &c : kCases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason();
        const QString path = disk.path() + QLatin1Char('/') + QString::fromUtf8(c.fileName);
        ScriptedPrompter prompter;
        ASSERT_TRUE(c.saveOld(disk.path(), prompter))
            << prompter.texts().join(QLatin1Char('\n')).toStdString();
        const QByteArray before = readFile(path);
        ASSERT_FALSE(before.isEmpty());

        if (failure == Failure::DiskFull)
            ASSERT_NO_FATAL_FAILURE(disk.fill());
        else
            ASSERT_TRUE(disk.makeReadOnly()) << std::strerror(errno);
        const QStringList filesAtFailure = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);

        prompter.clear();
        EXPECT_FALSE(c.saveNew(disk.path(), prompter));

        const QList<PromptRequest> &requests = prompter.requests();
        const int messages = (c.messageStart ? 1 : 0) + (c.showsSystemError ? 1 : 0);
        ASSERT_EQ(requests.size(), messages) << prompter.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(requests.at(0).icon, PromptIcon::Error);
        if (c.messageStart) {
            EXPECT_TRUE(requests.at(0).text.startsWith(QString::fromUtf8(c.messageStart)))
                << requests.at(0).text.toStdString();
            EXPECT_TRUE(requests.at(0).text.contains(path));
        }
        if (c.showsSystemError) {
            EXPECT_EQ(requests.at(messages - 1).text,
                      QString::fromLocal8Bit(std::strerror(failure == Failure::DiskFull ? ENOSPC : EROFS)));
        }

        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), filesAtFailure)
            << "a temporary file was left behind";
    }
}

TEST(SaveOnBrokenDisk, FullDiskReportsAndKeepsOldFile)
{
    expectFailedSaveKeepsOldFile(Failure::DiskFull);
}

TEST(SaveOnBrokenDisk, ReadOnlyFolderReportsAndKeepsOldFile)
{
    expectFailedSaveKeepsOldFile(Failure::ReadOnly);
}

} // namespace
} // namespace vorteka::test

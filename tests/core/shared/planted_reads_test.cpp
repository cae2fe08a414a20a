// Someone who can write a shared folder puts something else under the name of a file the program
// reads there: a link to a file only the victim can read, a named pipe nobody writes, a device, a
// folder. No read follows such a link, waits on a pipe or pours out a device: each is refused at
// once, nothing of the victim's file is taken in, and no copy of it lands in the shared folder.
// Another user's link is simulated with lchown, so these run as root only.
#include "calendar/holiday_table.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "shared/lock_file.h"
#include "shared/shared_database.h"
#include "shared/users.h"
#include "util/clock.h"
#include "util/prompt.h"

#include "TestEnv.h"
#include "fake_timers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {
namespace {

constexpr uid_t kStranger = 65534;

struct Folders
{
    QString shared; // sticky, written by everyone, as a shared data folder is
    QString home;   // the victim's own, closed to everyone else
};

Folders makeFolders()
{
    Folders f{test::freshDir(QStringLiteral("shared")), test::freshDir(QStringLiteral("home"))};
    ::chmod(QFile::encodeName(f.shared).constData(), 01777);
    ::chmod(QFile::encodeName(f.home).constData(), 0700);
    return f;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Runs `work` on a thread of its own and waits a bound far beyond what any read here takes. A read
// still waiting then fails the test, and a writer opened on `pipe` lets it end: a regression shows
// as a failure, never as a hung run.
template<typename Work>
auto bounded(Work work, const QString &pipe) -> decltype(work())
{
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting on " << pipe.toStdString();
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    return result.get();
}

// A version-19 data file of one Memo whose message is `word`.
QByteArray dataFileWith(const char *word)
{
    return QByteArray("VORTEKA_LV_19\r\n1\r\n###\r\n1\r\n0\r\n46151.5\r\n") + word +
           "\r\n\r\n\r\n0\r\n\r\n\r\n\r\n\r\n\r\n0\r\nMemo\r\n###\r\n";
}

DataFileReadOptions readOptions()
{
    return DataFileReadOptions{LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)),
                               makeMoment(QDate(2026, 5, 10), QTime(9, 0, 0, 437))};
}

// What a reader of the program made of the file at a path.
struct Outcome
{
    bool read = false;
    QString said; // the reason it gives, or what it shows the user
    QString seen; // what it took in
};

struct ReaderCase
{
    const char *fileName;
    QByteArray (*contentWith)(const char *word);
    std::function<Outcome(const QString &path)> read;
    // What a refused read says: its reason, only that the file named could not be read, nothing.
    enum Says { Reason, PathOnly, Nothing } says;
};

const ReaderCase kReaders[] = {
    {"Memo.dat", dataFileWith,
     [](const QString &path) {
         Outcome o;
         const std::optional<DataFileContents> contents = readDataFile(path, readOptions(), &o.said);
         o.read = contents.has_value();
         if (contents) {
             for (const MemoRecord &memo : contents->memos)
                 o.seen += memo.field(MemoField::Messaggio);
         }
         return o;
     },
     ReaderCase::Reason},
    {"Memo.xpx", [](const char *word) { return QByteArray(word) + "\n10/05/2026 09:00\nPC2\nScrittura"; },
     [](const QString &path) {
         Outcome o;
         QStringList lines;
         o.read = LeggiFileBlocco(path, &lines);
         o.seen = lines.join(QLatin1Char('|'));
         // Taking the lock tells what is at its name instead.
         ScriviFileBlocco(path, QStringLiteral("PC1"), makeMoment(QDate(2026, 5, 10), QTime(9, 0, 3, 211)),
                          QStringLiteral("PC1"), QStringLiteral("Scrittura"), currentFormats(), &o.said);
         return o;
     },
     ReaderCase::Reason},
    {"VortekaNET.ini",
     [](const char *word) { return QByteArray("[Options]\r\nDataFile=/") + word + "/Memo.dat\r\n"; },
     [](const QString &path) {
         Outcome o;
         ScriptedPrompter prompter;
         SettingsModel model;
         o.read = caricaImpostazioniRete(model, path, prompter);
         o.said = prompter.texts().join(QLatin1Char('\n'));
         o.seen = model.text(QStringLiteral("DataFile"));
         return o;
     },
     ReaderCase::PathOnly},
    {"MemoUsers.ini",
     [](const char *word) {
         return QByteArray("[Centrale]\r\nUsers=1\r\n[Users List]\r\nUser0=") + word + "\r\n";
     },
     [](const QString &path) {
         Outcome o;
         QList<UserAccount> users;
         o.read = readUsers(path, &users);
         for (const UserAccount &user : users)
             o.seen += user.name;
         return o;
     },
     ReaderCase::Nothing},
    {"Festivi.fst", [](const char *word) { return QByteArray(";HOLYDAYS\r\n#25 12 ") + word + "\r\n"; },
     [](const QString &path) {
         Outcome o;
         HolidayTable table;
         o.read = table.load(path, &o.said) > 0;
         o.seen = table.fixedName(25, 12);
         return o;
     },
     ReaderCase::Reason},
};

// What sits at the file's name in the shared folder.
struct Planted
{
    const char *name;
    // Puts it at `path` (the victim's private file of the same name is `secret`).
    std::function<void(const QString &path, const QString &secret, const QByteArray &content)> plant;
    const char *reasonPart; // nullptr: an ordinary file, read as it is
    const char *lockReasonPart;
};

const Planted kPlanted[] = {
    {"a regular file",
     [](const QString &path, const QString &, const QByteArray &content) { test::writeFile(path, content); },
     nullptr, nullptr},
    {"another user's link to the victim's private file",
     [](const QString &path, const QString &secret, const QByteArray &) {
         ASSERT_TRUE(QFile::link(secret, path));
         ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kStranger, kStranger), 0);
     },
     "collegamento simbolico creato da un altro utente", "collegamento simbolico"},
    {"a named pipe nobody writes",
     [](const QString &path, const QString &, const QByteArray &) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
     },
     "pipe con nome", "pipe con nome"},
    {"the user's own link to /dev/zero",
     [](const QString &path, const QString &, const QByteArray &) {
         ASSERT_TRUE(QFile::link("/dev/zero", path));
     },
     "dispositivo", "collegamento simbolico"},
    {"a folder",
     [](const QString &path, const QString &, const QByteArray &) { ASSERT_TRUE(QDir().mkpath(path)); },
     "cartella", "cartella"},
};

class PlantedReads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "planting another user's link needs root";
    }
};

TEST_F(PlantedReads, OnlyARegularFileIsReadAndNothingElseHoldsTheReader)
{
    for (const ReaderCase &reader : kReaders) {
        SCOPED_TRACE(reader.fileName);
        const QString name = QLatin1String(reader.fileName);
        for (const Planted &planted : kPlanted) {
            SCOPED_TRACE(planted.name);
            const Folders f = makeFolders();
            const QString secret =
                test::writeFile(f.home + QLatin1Char('/') + name, reader.contentWith("segreto"));
            const QString path = f.shared + QLatin1Char('/') + name;
            planted.plant(path, secret, reader.contentWith("condiviso"));

            const Outcome o = bounded([&] { return reader.read(path); }, path);

            EXPECT_FALSE(o.seen.contains(QStringLiteral("segreto"))) << o.seen.toStdString();
            if (!planted.reasonPart) {
                EXPECT_TRUE(o.read) << o.said.toStdString();
                EXPECT_TRUE(o.seen.contains(QStringLiteral("condiviso"))) << o.seen.toStdString();
                continue;
            }
            EXPECT_FALSE(o.read);
            if (reader.says != ReaderCase::Nothing) {
                EXPECT_TRUE(o.said.contains(path)) << o.said.toStdString();
            }
            if (reader.says == ReaderCase::Reason) {
                const char *part =
                    name == QLatin1String("Memo.xpx") ? planted.lockReasonPart : planted.reasonPart;
                EXPECT_TRUE(o.said.contains(QString::fromUtf8(part))) << o.said.toStdString();
            }
            EXPECT_EQ(entries(f.shared), QStringList{name});
            EXPECT_EQ(entries(f.home), QStringList{name});
        }
    }
}

// The shared data file replaced by another user's link to the victim's private data file, in an
// older layout or damaged: nothing of it is loaded, no conversion is announced, and no safety copy
// (which would carry the victim's Memo into the shared folder) is made.
TEST_F(PlantedReads, NoSafetyCopyIsMadeOfALinkedDataFile)
{
    const struct
    {
        const char *name;
        QByteArray content;
    } layouts[] = {
        {"version 14", "VORTEKA_LV_14\r\n1\r\n###\r\n1\r\n0\r\n46151."
                       "5\r\nsegreto\r\n\r\n\r\n0\r\n\r\n\r\n\r\n\r\n\r\n###\r\n"},
        {"version 12", "VORTEKA_LV_12\r\n1\r\n###\r\n1\r\n0\r\n46151.5\r\nsegreto\r\n\r\n\r\n0\r\n###\r\n"},
        {"no header", "1\r\n0\r\n10/05/2026\r\n09:00\r\nsegreto\r\n\r\n\r\n0\r\n###\r\n"},
        {"version 19 cut short", dataFileWith("segreto").replace("\r\n1\r\n###", "\r\n3\r\n###")},
    };
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.name);
        const Folders f = makeFolders();
        const QString secret = test::writeFile(f.home + QStringLiteral("/Memo.dat"), layout.content);
        ::chmod(QFile::encodeName(secret).constData(), 0644); // private by its folder alone
        const QString link = f.shared + QStringLiteral("/Memo.dat");
        ASSERT_TRUE(QFile::link(secret, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kStranger, kStranger), 0);

        ScriptedPrompter prompter;
        const FakeClock clock(makeMoment(QDate(2026, 5, 10), QTime(9, 0, 1, 83)));
        const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
        DataFileState state;
        state.dataFilePath = link;
        DataFileEnv env{prompter, clock, formats, state};
        MemoList list;
        EXPECT_FALSE(NewCaricaListaAllarmi19(link, list, true, false, env));

        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(entries(f.shared), QStringList{QStringLiteral("Memo.dat")});
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(test::readFile(secret), layout.content);
        EXPECT_EQ(entries(f.home), QStringList{QStringLiteral("Memo.dat")});
        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// A named pipe at the lock file's name: taking the lock answers at once, naming what is there, and
// does not call the database busy (nobody holds it).
TEST_F(PlantedReads, APipeAtTheLockNameIsNamedNotWaitedOn)
{
    const Folders f = makeFolders();
    const QString dataFile =
        test::writeFile(f.shared + QStringLiteral("/Memo.dat"), dataFileWith("condiviso"));
    const QString lock = f.shared + QStringLiteral("/Memo.xpx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);

    SettingsModel settings;
    settings.setFlag(QStringLiteral("FileNotify"), true);
    DataFileState state;
    state.dataFilePath = dataFile;
    struct Host : SharedDatabaseHost
    {
        bool reloadDataFile() override { return true; }
        void setTicking(bool) override {}
        void showSyncPanel(bool) override {}
        void rebuildViews() override {}
    } host;
    ScriptedPrompter prompter;
    FakeClock clock(makeMoment(QDate(2026, 5, 10), QTime(9, 0, 2, 519)));
    test::FakeTimers timers{&clock};
    SharedDatabase db(settings, state, host, prompter, clock,
                      {QStringLiteral("anna"), QStringLiteral("ANNA")}, timers);

    EXPECT_TRUE(bounded([&] { return db.DBBloccato(); }, lock));

    EXPECT_EQ(db.holds(), 0);
    ASSERT_EQ(prompter.requests().size(), 1) << prompter.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("pipe con nome")))
        << prompter.requests()[0].text.toStdString();
    EXPECT_TRUE(prompter.requests()[0].text.contains(lock));
    struct stat entry
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

} // namespace
} // namespace vorteka

// Someone who can write a shared folder plants a symbolic link under the name of a file the program
// writes there, pointing into the victim's own folder. No save may follow it: the victim's file stays
// as it was, nothing is created beside it, and the user is told which path was refused and why.
// Another user's link is simulated with lchown, so these run as root only.
#include "calendar/holiday_table.h"
#include "controller/favourites.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "shared/users.h"
#include "util/clock.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {
namespace {

constexpr uid_t kStranger = 65534;

struct Victim
{
    QString shared; // sticky, written by everyone, as a shared data folder is
    QString home;   // the victim's own folder
};

Victim makeFolders()
{
    Victim v{test::freshDir(QStringLiteral("shared")), test::freshDir(QStringLiteral("home"))};
    ::chmod(QFile::encodeName(v.shared).constData(), 01777);
    return v;
}

// Saves the file `name` in `folder` the way the program does; false when refused. `message` gets
// what the user is shown (joined prompts, or the error text).
using Save = std::function<bool(const QString &folder, const QString &name, QString *message)>;

struct FileCase
{
    const char *fileName;
    Save save;
};

bool saveDataFile(const QString &folder, const QString &name, QString *message)
{
    ScriptedPrompter prompter;
    const FakeClock clock(makeMoment(QDate(2026, 5, 10), QTime(9, 0, 0, 437)));
    const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    DataFileState state;
    state.dataFilePath = folder + QLatin1Char('/') + name;
    DataFileEnv env{prompter, clock, formats, state};
    env.notificaErrori = true;
    MemoList list;
    const bool saved = NewSaveFile(state.dataFilePath, list, env);
    *message = prompter.texts().join(QLatin1Char('\n'));
    return saved;
}

bool saveSettingsFiles(const QString &folder, const QString &name, QString *message)
{
    ScriptedPrompter prompter;
    SettingsModel model;
    const SettingsPaths paths{folder + QLatin1Char('/'), folder + QLatin1Char('/')};
    const bool saved = name == QLatin1String("VortekaNET.ini")
                           ? salvaImpostazioniRete(model, paths.networkFile(), prompter)
                           : salvaImpostazioni(model, paths, prompter, QStringLiteral("1.0.0"));
    *message = prompter.texts().join(QLatin1Char('\n'));
    return saved;
}

const FileCase kFiles[] = {
    {"Memo.dat", saveDataFile},
    {"VortEKA.ini", saveSettingsFiles},
    {"VortekaNET.ini", saveSettingsFiles},
    {"MemoUsers.ini",
     [](const QString &folder, const QString &name, QString *message) {
         return writeUsers(folder + QLatin1Char('/') + name, {UserAccount{QStringLiteral("anna"), {}, false}},
                           message);
     }},
    {"Festivi.fst",
     [](const QString &folder, const QString &name, QString *message) {
         HolidayTable table;
         table.setFreeDay(25, 12, 0, QStringLiteral("Natale"), true);
         return table.save(folder + QLatin1Char('/') + name, message);
     }},
    {"VortEKA.snd",
     [](const QString &folder, const QString &name, QString *message) {
         return Favourites::save(folder + QLatin1Char('/') + name,
                                 {QStringLiteral("/usr/share/sounds/a.wav")}, message);
     }},
    {"Categorie.lst",
     [](const QString &folder, const QString &name, QString *message) {
         return writeTextFile(folder + QLatin1Char('/') + name, {QStringLiteral("Lavoro")}, message);
     }},
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class PlantedLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "planting another user's link needs root";
    }

    // A link owned by the stranger at shared/name, to home/name.
    static QString plant(const Victim &v, const QString &name)
    {
        const QString link = v.shared + QLatin1Char('/') + name;
        EXPECT_TRUE(QFile::link(v.home + QLatin1Char('/') + name, link));
        EXPECT_EQ(::lchown(QFile::encodeName(link).constData(), kStranger, kStranger), 0);
        return link;
    }
};

TEST_F(PlantedLinks, NoFileTheProgramWritesFollowsAnotherUsersLink)
{
    for (const FileCase &c : kFiles) {
        const QString name = QLatin1String(c.fileName);
        SCOPED_TRACE(c.fileName);
        for (const bool victimHasFile : {true, false}) {
            SCOPED_TRACE(victimHasFile ? "link to the victim's file"
                                       : "dangling link into the victim's folder");
            const Victim v = makeFolders();
            const QString victimFile = v.home + QLatin1Char('/') + name;
            if (victimHasFile)
                test::writeFile(victimFile, "precious");
            const QString link = plant(v, name);

            QString message;
            EXPECT_FALSE(c.save(v.shared, name, &message));

            EXPECT_TRUE(message.contains(link) && message.contains(QStringLiteral("collegamento simbolico")))
                << message.toStdString();
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            if (victimHasFile) {
                EXPECT_EQ(test::readFile(victimFile), QByteArray("precious"));
            }
            // Nothing created beside the victim's file, not even a temporary or a lock.
            EXPECT_EQ(entries(v.home), victimHasFile ? QStringList{name} : QStringList{});
        }
    }
}

} // namespace
} // namespace vorteka

/*
 * Checks how settings travel between a SettingsModel and its ini files: defaults, clamping,
 * saving, resetting and the link to the controls. Tests that touch the disk get new folders from
 * Folders, and those that check parsing alone feed text through iniOf. A startup load reads the
 * main file and then the network file over it, so the order decides which value stays. Whole
 * models are often compared with designedFor, which makes an unexpected change to an unrelated
 * option fail too. The last test compares the control keys with the registry in both directions.
 */
#include "settings/setting_controls.h"
#include "settings/settings_file.h"
#include "settings/settings_registry.h"
#include "util/ini_file.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace vorteka;

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kVersion = QStringLiteral("1.0.0");

// Gives a test its own base folder. With multiUser the user folder becomes a subfolder that is
// created here; otherwise both paths are the same. The trailing slash has to stay, because file
// names are appended directly: the default data file is userFolder plus "Memo.dat".
struct Folders
{
    SettingsPaths paths;
    explicit Folders(bool multiUser = false)
    {
        paths.baseFolder = test::freshDir(QStringLiteral("base")) + QLatin1Char('/');
        paths.userFolder = paths.baseFolder;
        if (multiUser) {
            paths.userFolder = paths.baseFolder + QStringLiteral("anna/");
            QDir().mkpath(paths.userFolder);
        }
    }
};

// A model with the designed values. The user folder is set because the default data and backup
// paths contain it, and two models with different folders would not compare equal.
SettingsModel designedFor(const SettingsPaths &paths)
{
    SettingsModel m;
    m.setUserFolder(paths.userFolder);
    return m;
}

IniFile iniOf(const QString &text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

} // namespace

TEST(SettingsFile, MissingFilesGiveTheDesignedDefaults)
{
    Folders f;
    SettingsModel model = designedFor(f.paths);
    ScriptedPrompter prompter;
    // Having no files counts as success and not as an error: the call returns true and asks
    // nothing.
    EXPECT_TRUE(caricaImpostazioniAvvio(model, f.paths, prompter, kVersion));
    EXPECT_EQ(model, designedFor(f.paths));
    EXPECT_TRUE(prompter.requests().isEmpty());
    EXPECT_TRUE(model.flag(QStringLiteral("AudioOn")));
    EXPECT_EQ(model.number(QStringLiteral("SamplingSec")), 3);
    EXPECT_EQ(model.text(QStringLiteral("DataFile")), f.paths.userFolder + QStringLiteral("Memo.dat"));
    EXPECT_EQ(model.text(QStringLiteral("BackupFile")), f.paths.userFolder + QStringLiteral("Memo.bck"));
    EXPECT_EQ(model.returnCharByte(), 176);
}

TEST(SettingsFile, AFileWithOneKeyChangesThatOptionAlone)
{
    Folders f;
    test::writeFile(f.paths.settingsFile(), "[Options]\r\nAudioOn=0\r\n");
    SettingsModel model = designedFor(f.paths);
    ScriptedPrompter prompter;
    ASSERT_TRUE(caricaImpostazioniAvvio(model, f.paths, prompter, kVersion));
    // Comparing with a full model, and not just with the one flag, shows that keys absent from the
    // file keep their designed values.
    SettingsModel expected = designedFor(f.paths);
    expected.setFlag(QStringLiteral("AudioOn"), false);
    EXPECT_EQ(model, expected);
}

TEST(SettingsFile, SavedValuesOfEveryTypeReadBackEqual)
{
    Folders f(true);
    SettingsModel saved = designedFor(f.paths);
    saved.setFlag(QStringLiteral("ExitNoConfirm"), true);
    saved.setNumber(QStringLiteral("SamplingSec"), 17);
    saved.setText(QStringLiteral("FontName"), QStringLiteral("DejaVu Sans"));
    saved.setValue(QStringLiteral("ColorTable"), QStringLiteral("COLOR_SINGLE"), 0x123456);
    saved.setValue(kOptions, QStringLiteral("LastUpdateDate"), 46000.75);
    saved.setValue(QStringLiteral("Planner"), QStringLiteral("PlannerDisplayScale"), 33);
    saved.setValue(QStringLiteral("FORM_DATA"), QStringLiteral("DesktopFormat"), QStringLiteral("HH:MM"));
    saved.setValue(QStringLiteral("MainForm19"), QStringLiteral("MainWidth"), 1000);
    saved.setColumnWidths({11, 22, 33});
    // The length is given explicitly: 2 control bytes, 6 letters and a final 0xFF make 9. The
    // bytes outside printable ASCII show that the layout survives being stored as ini text.
    saved.setToolbarState(QByteArray("\x01\x02layout\xff", 9));
    ScriptedPrompter prompter;
    ASSERT_TRUE(salvaImpostazioni(saved, f.paths, prompter, kVersion));
    // Both files are written from the same model. The load reads the network file last, so an old
    // value there would replace the one just saved in the main file.
    ASSERT_TRUE(salvaImpostazioniRete(saved, f.paths.networkFile(), prompter));

    SettingsModel loaded = designedFor(f.paths);
    // Gives the loading model three columns, like the saved one, but with other widths, so 11, 22
    // and 33 must come from the files.
    loaded.setColumnWidths({0, 0, 0});
    ASSERT_TRUE(caricaImpostazioniAvvio(loaded, f.paths, prompter, kVersion));
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST(SettingsFile, NetworkFileIsReadAfterTheMainFileAndWins)
{
    Folders f;
    // The two files disagree on two keys. FileNotify is shared through the network file, so 1
    // replaces 0. SamplingSec stays 9 although the network file says 4, because that file is
    // consulted for its own keys alone.
    test::writeFile(f.paths.settingsFile(), "[Options]\r\nFileNotify=0\r\nNotifyActiveMonitorSecs=20\r\n"
                                            "SamplingSec=9\r\n");
    test::writeFile(f.paths.networkFile(), "[Options]\r\nFileNotify=1\r\nSamplingSec=4\r\n");
    SettingsModel model = designedFor(f.paths);
    ScriptedPrompter prompter;
    ASSERT_TRUE(caricaImpostazioniAvvio(model, f.paths, prompter, kVersion));
    EXPECT_TRUE(model.flag(QStringLiteral("FileNotify")));
    EXPECT_EQ(model.number(QStringLiteral("NotifyActiveMonitorSecs")), 20); // missing there: kept
    EXPECT_EQ(model.number(QStringLiteral("SamplingSec")), 9);              // not a network key
}

TEST(SettingsFile, ValuesAreClampedOrKeptAsTheyShouldBe)
{
    // Numbers out of range move to the nearest limit, so 500 seconds becomes 59 and a delay of 0
    // becomes 1. Text that is no number, or a number too large for an int, gives the default
    // instead: "abc" yields 3. FontSize is held as text, hence the string "8", and a flag stored
    // as 7 reads as true.
    struct Case
    {
        const char *section;
        const char *key;
        const char *stored;
        QVariant expected;
    } cases[] = {
        {"Options", "SamplingSec", "500", 59},
        {"Options", "SamplingSec", "abc", 3},
        {"Options", "StartDelay", "0", 1},
        {"Options", "MemoTransparency", "-4", 30},
        {"Options", "NotifyActiveMonitorSecs", "99999999999", 10}, // not an int: default
        {"Options", "FontSize", "grande", QStringLiteral("8")},
        {"Options", "AudioOn", "7", true},
        {"Options", "FontBold", "si", true},
        {"FORM_CLOCK", "FormClockAlpha", "1000", 255},
        {"ColorTable", "COLOR_DAYLY", "0x00FF00", 0xFF00},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2=%3").arg(c.section, c.key, c.stored).toStdString());
        // A new model for each row, so that a key missing its clamp cannot hide behind a value
        // left by the row before.
        SettingsModel model;
        leggiImpostazioni(model, iniOf(QStringLiteral("[%1]\n%2=%3\n").arg(c.section, c.key, c.stored)));
        EXPECT_EQ(model.value(QLatin1String(c.section), QLatin1String(c.key)), c.expected);
    }
}

TEST(SettingsFile, FixedDefaultKeysIgnoreTheCurrentValue)
{
    SettingsModel model;
    model.setValue(QStringLiteral("ColorTable"), QStringLiteral("COLOR_SINGLE"), 0);
    model.setNumber(QStringLiteral("ReturnChar"), 35);
    model.setFlag(QStringLiteral("ShowMemoCaptionPlanner"), true);
    model.setFlag(QStringLiteral("AudioOn"), false);
    // The text has the section but none of the four keys set above. An ordinary key then keeps
    // what the model holds, so AudioOn stays false. The other three go back to fixed defaults: the
    // colour 0 becomes 0xFFFFFF, the character 35 becomes 176 and the planner flag becomes false.
    leggiImpostazioni(model, iniOf(QStringLiteral("[Options]\nSnd1=x\n")));
    EXPECT_EQ(model.number(QStringLiteral("COLOR_SINGLE"), QStringLiteral("ColorTable")), 0xFFFFFF);
    EXPECT_EQ(model.returnCharByte(), 176);
    EXPECT_FALSE(model.flag(QStringLiteral("ShowMemoCaptionPlanner")));
    EXPECT_FALSE(model.flag(QStringLiteral("AudioOn"))); // an ordinary key keeps its value
}

TEST(SettingsFile, MainWindowBoundsFollowItsState)
{
    // The same bounds are read under two window states. With Status 2 they are ignored, leaving
    // 100 for the top and 600 for the height. With Status 0 the top 5 and height 900 are taken,
    // while the width 100 is raised to the minimum.
    const QString bounds = QStringLiteral("MainTop=5\nMainLeft=6\nMainWidth=100\nMainHeight=900\n");
    SettingsModel maximised;
    leggiImpostazioni(maximised, iniOf(QStringLiteral("[MainForm19]\nStatus=2\n") + bounds));
    EXPECT_EQ(maximised.number(QStringLiteral("MainTop"), QStringLiteral("MainForm19")), 100);
    EXPECT_EQ(maximised.number(QStringLiteral("MainHeight"), QStringLiteral("MainForm19")), 600);

    SettingsModel normal;
    leggiImpostazioni(normal, iniOf(QStringLiteral("[MainForm19]\nStatus=0\n") + bounds));
    EXPECT_EQ(normal.number(QStringLiteral("MainTop"), QStringLiteral("MainForm19")), 5);
    EXPECT_EQ(normal.number(QStringLiteral("MainWidth"), QStringLiteral("MainForm19")),
              SettingsModel::MinimumMainWidth);
    EXPECT_EQ(normal.number(QStringLiteral("MainHeight"), QStringLiteral("MainForm19")), 900);

    // Writing follows the same rule: a model with Status 2 stores its state but no position, so
    // those bounds do not reach the file.
    IniFile written;
    scriviImpostazioni(maximised, written);
    EXPECT_TRUE(written.hasKey(QStringLiteral("MainForm19"), QStringLiteral("Status")));
    EXPECT_FALSE(written.hasKey(QStringLiteral("MainForm19"), QStringLiteral("MainTop")));
}

TEST(SettingsFile, EachWriterWritesItsOwnKeys)
{
    SettingsModel model;
    IniFile all;
    scriviImpostazioni(model, all);
    IniFile desktop;
    scriviFinestreDesktop(model, desktop);

    // Expected owner of each key. Window positions such as ClockLeft belong to the desktop writer,
    // display options such as ClockStayOnTop to the general one, and FormClockAlpha to both. Keys
    // false in both columns are written by neither. The column widths of a new model end at
    // ColWidth5, so ColWidth6 must not appear.
    const struct
    {
        const char *section;
        const char *key;
        bool bySaveAll;
        bool byDesktop;
    } cases[] = {
        {"FORM_CLOCK", "ClockLeft", false, true},         {"FORM_CLOCK", "ClockTop", false, true},
        {"FORM_DATA", "FormDeskTopAlpha", false, true},   {"FORM_CLOCK", "FormClockShowData", true, false},
        {"FORM_CLOCK", "ClockStayOnTop", true, false},    {"FORM_CLOCK", "FormClockAlpha", true, true},
        {"FORM_DATA", "DesktopFormat", true, true},       {"Options", "CheckUpdateEvery", false, false},
        {"Options", "AnimateMilliseconds", false, false}, {"Options", "ReturnChar", false, false},
        {"Options", "StationMark", false, false},         {"Options", "ColWidth5", true, false},
        {"Options", "ColWidth6", false, false},           {"Planner", "PlannerColorCurrent", true, false},
        {"Planner", "PlannerDisplayScale", false, false}, {"HTMLPrefs", "HTMLTitle", false, false},
    };
    // Both directions are checked, so a key that a writer adds outside its share fails just as a
    // missing one does.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(all.hasKey(QLatin1String(c.section), QLatin1String(c.key)), c.bySaveAll);
        EXPECT_EQ(desktop.hasKey(QLatin1String(c.section), QLatin1String(c.key)), c.byDesktop);
    }
    // Colours are stored in the Windows order: the designed light yellow FFFF99 is 0x99FFFF.
    EXPECT_EQ(all.readString(QStringLiteral("ColorTable"), QStringLiteral("COLOR_DAYLY")),
              QString::number(0x99FFFF));
}

TEST(SettingsFile, StartupSanityFixesFonts)
{
    const struct
    {
        const char *section;
        const char *key;
        const char *stored;
        const char *expected;
    } cases[] = {
        {"Options", "FontName", "", "Arial"},
        {"Options", "FontSize", "6", "8"},
        {"Options", "FontSizeIT", "7", "8"},
        {"Options", "GridFontSize", "2", "8"},
        {"Options", "GridFontSize", "12", "12"},
        {"FORM_DATA", "DesktopWindowFontSize", "9", "10"},
        {"FORM_DATA", "DesktopWindowFontName", "", "Arial"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        SettingsModel model;
        // The value goes straight into the model, without an ini file, so the correction seen
        // afterwards comes from applicaControlliAvvio. Sizes below the minimum are raised, 8 for
        // the first three size keys and 10 for the desktop window, while 12 is left alone.
        model.setValue(QLatin1String(c.section), QLatin1String(c.key), QString::fromUtf8(c.stored));
        applicaControlliAvvio(model);
        EXPECT_EQ(model.text(QLatin1String(c.key), QLatin1String(c.section)), QString::fromUtf8(c.expected));
    }
}

TEST(SettingsFile, StartDelayReachesTheStarterAndNothingElseChangesThere)
{
    // The user folder differs from the base folder here, and the starter's file begins with a
    // delay, a flag and a foreign section whose survival can be checked.
    Folders f(true);
    test::writeFile(f.paths.starterSettingsFile(),
                    "[Options]\r\nStartDelay=5\r\nAudioOn=1\r\n[Other]\r\nX=1\r\n");
    SettingsModel model = designedFor(f.paths);
    model.setNumber(QStringLiteral("StartDelay"), 12);
    model.setFlag(QStringLiteral("AudioOn"), false);
    ScriptedPrompter prompter;
    ASSERT_TRUE(salvaImpostazioni(model, f.paths, prompter, kVersion));
    EXPECT_EQ(leggiRitardoAvvio(f.paths.starterSettingsFile()), 12);
    IniFile base;
    ASSERT_TRUE(base.load(f.paths.starterSettingsFile()));
    // The model has AudioOn off, yet the starter's file must still say 1. Two keys in the section
    // means that the save replaced StartDelay and added nothing.
    EXPECT_EQ(base.readInteger(kOptions, QStringLiteral("AudioOn"), -1), 1);
    EXPECT_EQ(base.readInteger(QStringLiteral("Other"), QStringLiteral("X"), -1), 1);
    EXPECT_EQ(base.keys(kOptions).size(), 2);
    EXPECT_EQ(leggiRitardoAvvio(f.paths.baseFolder + QStringLiteral("missing.ini")), 0);
    // A hand-written delay is limited on reading too: 86400 becomes 59. A missing file gives 0, so
    // the starter does not wait.
    test::writeFile(f.paths.starterSettingsFile(), "[Options]\r\nStartDelay=86400\r\n");
    EXPECT_EQ(leggiRitardoAvvio(f.paths.starterSettingsFile()), 59);
}

TEST(SettingsFile, SavingKeepsTheSectionsOfOtherWindowsAndReportsFailures)
{
    Folders f;
    // These sections belong to the report and today windows. Saving the general options has to
    // merge into the existing file; writing a new one would lose both values.
    test::writeFile(f.paths.settingsFile(), "[HTMLPrefs]\r\nHTMLTitle=Mio\r\n[TodayForm]\r\nDays=3\r\n");
    SettingsModel model = designedFor(f.paths);
    ScriptedPrompter prompter;
    ASSERT_TRUE(salvaImpostazioni(model, f.paths, prompter, kVersion));
    SettingsModel back;
    ASSERT_TRUE(caricaPreferenzeReport(back, f.paths.settingsFile(), prompter));
    // This reader takes a parsed ini and not a path, so the lambda loads the file and is called on
    // the spot.
    leggiFinestraOggi(back, [&] {
        IniFile ini;
        ini.load(f.paths.settingsFile());
        return ini;
    }());
    EXPECT_EQ(back.text(QStringLiteral("HTMLTitle"), QStringLiteral("HTMLPrefs")), QStringLiteral("Mio"));
    EXPECT_EQ(back.number(QStringLiteral("Days"), QStringLiteral("TodayForm")), 3);

    // A folder that is a file cannot take the settings.
    SettingsPaths broken;
    // The path treats an ordinary file as a directory, so opening anything below it fails. Unlike
    // removed write permission, this fails for an administrator account as well.
    broken.baseFolder = broken.userFolder =
        test::writeFile(f.paths.baseFolder + QStringLiteral("plain"), "x") + QLatin1Char('/');
    EXPECT_FALSE(salvaImpostazioni(model, broken, prompter, kVersion));
    ASSERT_FALSE(prompter.requests().isEmpty());
    EXPECT_EQ(prompter.requests().last().icon, PromptIcon::Error);
    EXPECT_EQ(prompter.requests().last().text,
              QStringLiteral("Non è possibile salvare il file delle impostazioni:\n\n") +
                  broken.settingsFile() + QStringLiteral("\n\nVerificare che la cartella : ") +
                  broken.userFolder +
                  QStringLiteral("\n\nsia accessibile in scrittura da questo user di Windows."));
}

TEST(SettingsFile, SettingsFilesAreTheUsersAloneWhateverTheUmask)
{
    Folders f(true);
    ScriptedPrompter prompter;
    const SettingsModel model = designedFor(f.paths);
    // A file an earlier version left readable by everyone is closed on its next save.
    test::writeFile(f.paths.networkFile(), "[Rete]\r\n");
    ASSERT_TRUE(QFile::setPermissions(f.paths.networkFile(), QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                                 QFileDevice::ReadGroup |
                                                                 QFileDevice::ReadOther));
    // With mask 022 a newly created file would normally get mode 0644, so 0600 shows that the
    // savers set it themselves. The mask belongs to the whole process, so the results are gathered
    // in one bool and the old mask restored before an assertion can leave the test.
    const mode_t oldMask = ::umask(022);
    const bool saved = salvaImpostazioni(model, f.paths, prompter, kVersion) &&
                       salvaImpostazioniRete(model, f.paths.networkFile(), prompter) &&
                       salvaPlanner(model, f.paths.settingsFile(), prompter);
    ::umask(oldMask);
    ASSERT_TRUE(saved) << prompter.texts().join(QLatin1Char('\n')).toStdString();
    for (const QString &file :
         {f.paths.settingsFile(), f.paths.starterSettingsFile(), f.paths.networkFile()}) {
        SCOPED_TRACE(file.toStdString());
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask 0777 drops the file type bits that stat returns along with the permissions.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(SettingsFile, ResetAllDeletesTheFileOnlyWhenConfirmed)
{
    Folders f;
    ScriptedPrompter prompter;
    SettingsModel model = designedFor(f.paths);
    ASSERT_TRUE(salvaImpostazioni(model, f.paths, prompter, kVersion));
    ASSERT_TRUE(salvaImpostazioniRete(model, f.paths.networkFile(), prompter));

    // Refusing the question leaves the file in place and returns false, so the caller can tell
    // that no restart is due.
    prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(reimpostaTutto(model, f.paths, prompter));
    EXPECT_TRUE(QFileInfo::exists(f.paths.settingsFile()));

    prompter.queue(PromptAnswer::Yes);
    EXPECT_TRUE(reimpostaTutto(model, f.paths, prompter));
    EXPECT_FALSE(QFileInfo::exists(f.paths.settingsFile()));
    EXPECT_TRUE(QFileInfo::exists(f.paths.networkFile()));
    // Reset clears this flag in the model and deletes the main file; the network file stays.
    EXPECT_FALSE(model.flag(QStringLiteral("SavePrefsOnExit")));
    EXPECT_TRUE(prompter.requests().last().text.startsWith(
        QStringLiteral("Questa funzione permette di ripristinare il software alle opzioni predefinite.")));

    // The windows closing on the way to the restart write nothing back.
    const QString file = f.paths.settingsFile();
    // These saves return true although they write nothing, so closing windows show no error. They
    // receive the same model that was reset, and a file recreated here would bring the old options
    // back at the next start.
    EXPECT_TRUE(salvaImpostazioni(model, f.paths, prompter, kVersion));
    EXPECT_TRUE(salvaPlanner(model, file, prompter));
    EXPECT_TRUE(salvaPreferenzeReport(model, file, prompter));
    salvaFinestreDesktop(model, file);
    salvaFinestraOggi(model, file);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(SettingsFile, ToolbarLayoutKeepsTheDesignedOneForReset)
{
    Folders f;
    const QByteArray designed("designed-layout");
    IniFile ini;
    // The first call stores the designed layout. The second, for the same version, returns false
    // and must not replace it, or a layout moved by the user could become the one that a reset
    // restores.
    EXPECT_TRUE(salvaBarreStrumentiPredefinite(ini, designed, kVersion));
    EXPECT_FALSE(salvaBarreStrumentiPredefinite(ini, QByteArray("other"), kVersion));
    ASSERT_TRUE(ini.save(f.paths.settingsFile()));

    SettingsModel model;
    model.setToolbarState(QByteArray("moved"));
    ScriptedPrompter prompter;
    // Saves the layout "moved" over the file that already holds the designed copy. The two have to
    // be kept apart in it, or the reset below would find nothing to go back to.
    ASSERT_TRUE(salvaImpostazioni(model, f.paths, prompter, kVersion));
    prompter.queue(PromptAnswer::Yes);
    ASSERT_TRUE(reimpostaBarreStrumenti(model, f.paths.settingsFile(), prompter, kVersion));
    EXPECT_EQ(model.toolbarState(), designed);
    // A second model loaded from disk shows that the reset also changed the file and not just the
    // model in memory.
    SettingsModel back;
    ASSERT_TRUE(caricaImpostazioniAvvio(back, f.paths, prompter, kVersion));
    EXPECT_EQ(back.toolbarState(), designed);
}

TEST(SettingsModelBinding, ControlsReachTheirKeysByObjectName)
{
    SettingsModel model;
    QStringList changed;
    // Collects the keys reported by the model. The exact list at the end proves that a repeated
    // value, a rejected one and an unknown control trigger no call.
    model.setChangedCallback([&](const SettingDef &def) { changed << QLatin1String(def.key); });
    EXPECT_TRUE(model.setValueForControl(QStringLiteral("cbNotifica"), true));
    EXPECT_FALSE(model.setValueForControl(QStringLiteral("cbNotifica"), true)); // no change, no call
    // The 0 is clamped to 1 before it is compared with the designed 3, so this counts as a change.
    // The text "x" after it is refused and leaves the 1 in place.
    EXPECT_TRUE(model.setValueForControl(QStringLiteral("csSecondi"), 0));      // clamped to 1
    EXPECT_FALSE(model.setValueForControl(QStringLiteral("csSecondi"), QStringLiteral("x")));
    EXPECT_FALSE(model.setValueForControl(QStringLiteral("noSuchControl"), 1));
    EXPECT_TRUE(model.flag(QStringLiteral("FileNotify")));
    EXPECT_EQ(model.valueForControl(QStringLiteral("csSecondi")).toInt(), 1);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("FileNotify"), QStringLiteral("SamplingSec")}));
}

// The keys code uses and the registry's controls are the same set: a control added to the
// registry gets its key, and no key names a setting that is not there.
TEST(SettingControls, KeysAndRegistryNameTheSameControls)
{
    QSet<QString> keys;
    // First direction: each key must find a setting. The names are collected on the way for the
    // second loop, and EXPECT is used so that one run lists the mismatches together.
    for (const ControlKey &key : ctl::all) {
        EXPECT_NE(findSettingByControl(QLatin1String(key.name)), nullptr) << key.name;
        keys.insert(QLatin1String(key.name));
    }
    // Second direction, from the registry back to the keys. A setting may have no control, so the
    // pointer is tested before a string is made from it.
    for (const SettingDef &def : settingsRegistry()) {
        // A control bound to several settings (the planner's) is read by its own code.
        if (def.control && findSettingByControl(QLatin1String(def.control))) {
            EXPECT_TRUE(keys.contains(QLatin1String(def.control))) << def.control;
        }
    }
}

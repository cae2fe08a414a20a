/*
 * Moves settings between the model in memory and INI files, guided by a registry that gives the
 * section, key, type and flags of each setting. Functions that take an IniFile work in memory;
 * those that take a path add the file access and, where they get a Prompter, the messages to the
 * user. A save first loads the present file, replaces just its own keys and writes the whole back,
 * which lets several windows share one file. At start the main file is read first, the network
 * file second, and the font checks come last. After a full reset the model holds file writes, and
 * the saves that test for this return without touching the disk.
 */
#include "settings/settings_file.h"

#include "util/atomic_file.h"
#include "util/ini_file.h"
#include "util/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>

namespace vorteka {

namespace {

QString sec(const char *s)
{
    return QLatin1String(s);
}

// Brings one setting from the file into the model. The model is always assigned, also when the key
// is missing, and a value that cannot be used never replaces the fallback.
void readKey(SettingsModel &model, const IniFile &ini, const SettingDef &def)
{
    const QString s = sec(def.section);
    const QString k = QLatin1String(def.key);
    // Keys marked FixedDefault fall back to their designed value; the others keep what the model
    // holds now. A second file read over the first therefore changes only the keys it contains,
    // apart from the FixedDefault ones.
    const QVariant fallback = def.has(FixedDefault) ? model.designedValue(s, k) : model.value(s, k);
    if (!ini.hasKey(s, k)) {
        // Not a wasted assignment: for a FixedDefault key the fallback can differ from the value
        // now in the model, which has to go back to the designed one.
        model.setValue(s, k, fallback);
        return;
    }
    QVariant read;
    switch (def.type) {
    case SettingType::Bool:
        read = ini.readBool(s, k, fallback.toBool());
        break;
    case SettingType::Int:
    case SettingType::Color:
        read = ini.readInteger(s, k, fallback.toInt());
        break;
    case SettingType::Real:
        read = ini.readDouble(s, k, fallback.toDouble());
        break;
    case SettingType::Text:
        read = ini.readString(s, k, fallback.toString());
        break;
    }
    // A value the key cannot hold (a font size that is not a number) leaves the fallback.
    if (!SettingsModel::normalised(def, read).isValid())
        read = fallback;
    model.setValue(s, k, read);
}

// Writes one setting in the form that readKey expects for its type; colours are stored as
// integers. It looks at no flags, so leaving out ReadOnly or other marked keys is up to the
// caller.
void writeKey(const SettingsModel &model, IniFile &ini, const SettingDef &def)
{
    const QString s = sec(def.section);
    const QString k = QLatin1String(def.key);
    const QVariant v = model.value(s, k);
    switch (def.type) {
    case SettingType::Bool:
        ini.writeBool(s, k, v.toBool());
        break;
    case SettingType::Int:
    case SettingType::Color:
        ini.writeInteger(s, k, v.toInt());
        break;
    case SettingType::Real:
        ini.writeDouble(s, k, v.toDouble());
        break;
    case SettingType::Text:
        ini.writeString(s, k, v.toString());
        break;
    }
}

// Looks at the key alone, so callers pair it with a test for the MainForm section.
bool isMainBound(const SettingDef &def)
{
    const QString k = QLatin1String(def.key);
    return k == QLatin1String("MainTop") || k == QLatin1String("MainLeft") ||
           k == QLatin1String("MainWidth") || k == QLatin1String("MainHeight");
}

bool inSection(const SettingDef &def, const char *s)
{
    // Compares the characters and not the pointers, since the same section name may exist at two
    // addresses. Upper and lower case count as different.
    return qstrcmp(def.section, s) == 0;
}

// The sections that LeggiImpostazioni and ScriviImpostazioni handle.
bool inMainSections(const SettingDef &def)
{
    // Comes before the section tests, so a NetOnly key stays out of the main read and write even
    // when its section is one of those below.
    if (def.has(NetOnly))
        return false;
    // One Planner key belongs to this group; the rest of that section passes through leggiPlanner
    // and scriviPlanner. Those two cover the whole section, so at start this key is read twice
    // from the same IniFile, with the same result.
    if (inSection(def, section::Planner))
        return qstrcmp(def.key, "PlannerColorCurrent") == 0;
    return inSection(def, section::MainForm) || inSection(def, section::Options) ||
           inSection(def, section::FormClock) || inSection(def, section::FormData) ||
           inSection(def, section::ColorTable);
}

// The keys of VortekaNET.ini in the order they are read and written.
const char *const kNetworkKeys[] = {"DataFile",
                                    "DataFileNET",
                                    "BackupFile",
                                    "FileNotify",
                                    "NotifyAllErrorMessages",
                                    "NotifyNoDataCheck",
                                    "NotifyActiveMonitorSecs",
                                    "AutoSaveBackupMins",
                                    "AlwaysBackup",
                                    "AutoDailyBackup",
                                    "StationMark"};

// Reads the keys of a section whatever their flags, so a ReadOnly key is taken from the file even
// though writeSection never stores it.
void readSection(SettingsModel &model, const IniFile &ini, const char *s)
{
    for (const SettingDef &def : settingsRegistry())
        if (inSection(def, s))
            readKey(model, ini, def);
}

// With NoFlag the section is written except for its ReadOnly keys. With a flag, a key must also
// carry that flag, as scriviFinestreDesktop requires with DesktopWriter.
void writeSection(const SettingsModel &model, IniFile &ini, const char *s, unsigned requiredFlag = NoFlag)
{
    for (const SettingDef &def : settingsRegistry())
        if (inSection(def, s) && !def.has(ReadOnly) &&
            (requiredFlag == NoFlag || def.has(SettingFlag(requiredFlag))))
            writeKey(model, ini, def);
}

QString folderWithSeparator(const QString &path)
{
    // For "/home/anna/x.ini" the folder is "/home/anna" and gets a slash. For "/x.ini" it is
    // already "/" and stays so, which avoids a double slash in the message.
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString settingsWriteError(const QString &path)
{
    // Both texts go into one arg call, which fills the two places in a single pass. With chained
    // calls, a path that itself contains "%2" would be altered by the second one.
    return QCoreApplication::translate(
               "SettingsFile", "Non è possibile salvare il file delle impostazioni:\n\n%1\n\nVerificare che "
                               "la cartella : %2\n\nsia accessibile in scrittura da questo user di "
                               "Windows.")
        .arg(path, folderWithSeparator(path));
}

// Settings are the user's own: written for the user alone. A save refused because the name is a
// symbolic link it must not follow is told as such: the usual "check the folder" text would send
// the user the wrong way. No message when prompter is null.
bool saveOwn(const IniFile &ini, const QString &path, Prompter *prompter, const QString &usualError)
{
    QString refused;
    // An empty target means that saving to this name is refused. The specific reason is shown when
    // there is one, otherwise the usual text, and the file is not touched.
    if (saveTargetOf(path, &refused).isEmpty()) {
        if (prompter)
            prompter->error(refused.isEmpty() ? usualError : refused);
        return false;
    }
    if (ini.save(path, nullptr, FileAccess::Private))
        return true;
    if (prompter)
        prompter->error(usualError);
    return false;
}

QString readError(const QString &path)
{
    return QCoreApplication::translate("SettingsFile", "Non è possibile leggere il file\n\n%1").arg(path);
}

// Compares absolute names without following symbolic links, so two names for one file may count as
// different. The canonical form would not do here: Qt returns an empty one for a missing file, and
// two missing files would then look equal.
bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Loads a file for an update of some of its sections; a file that exists but cannot be read is
// not rewritten, so the sections of the other windows are never lost. A link that a save may not
// follow is not read either: the save that comes next is refused, and says why.
bool loadForUpdate(IniFile &ini, const QString &path)
{
    if (saveTargetOf(path).isEmpty()) {
        ini.clear();
        return true;
    }
    return ini.load(path);
}

} // namespace

void leggiImpostazioni(SettingsModel &model, const IniFile &ini)
{
    const QString main = sec(section::MainForm);
    // The test on Status below asks the model, not the file. For the stored Status to decide
    // whether the bounds count, the registry has to list Status ahead of the four bounds;
    // otherwise the state from before this read decides.
    for (const SettingDef &def : settingsRegistry()) {
        if (!inMainSections(def))
            continue;
        // Stored bounds count only for a window left in the normal state.
        if (inSection(def, section::MainForm) && isMainBound(def) &&
            model.number(QStringLiteral("Status"), main) != 0)
            continue;
        readKey(model, ini, def);
    }
    // Runs after the loop, so the minimum also holds when the bounds were skipped or missing from
    // the file. There is no upper limit here.
    if (model.number(QStringLiteral("MainWidth"), main) < SettingsModel::MinimumMainWidth)
        model.setValue(main, QStringLiteral("MainWidth"), SettingsModel::MinimumMainWidth);
    if (model.number(QStringLiteral("MainHeight"), main) < SettingsModel::MinimumMainHeight)
        model.setValue(main, QStringLiteral("MainHeight"), SettingsModel::MinimumMainHeight);

    // Column widths have numbered keys and are read outside the registry loop. The model decides
    // how many there are: further widths in the file are ignored, and a missing one keeps its
    // present value.
    QList<int> widths = model.columnWidths();
    for (int n = 0; n < widths.size(); ++n)
        widths[n] = ini.readInteger(sec(section::Options), columnWidthKey(n), widths[n]);
    model.setColumnWidths(widths);
}

void scriviImpostazioni(const SettingsModel &model, IniFile &ini)
{
    // Status 0 is the normal window state. In another state the bounds are not written, so the
    // ones already in the loaded file survive as the last normal size and position.
    const bool normalState = model.number(QStringLiteral("Status"), sec(section::MainForm)) == 0;
    for (const SettingDef &def : settingsRegistry()) {
        // Three conditions must hold for a key to be written: it belongs to the main sections, it
        // is not ReadOnly and it carries SaveAll.
        if (!inMainSections(def) || def.has(ReadOnly) || !def.has(SaveAll))
            continue;
        if (inSection(def, section::MainForm) && isMainBound(def) && !normalState)
            continue;
        writeKey(model, ini, def);
    }
    const QList<int> &widths = model.columnWidths();
    for (int n = 0; n < widths.size(); ++n)
        ini.writeInteger(sec(section::Options), columnWidthKey(n), widths[n]);
}

void leggiPlanner(SettingsModel &model, const IniFile &ini)
{
    readSection(model, ini, section::Planner);
}

void scriviPlanner(const SettingsModel &model, IniFile &ini)
{
    writeSection(model, ini, section::Planner);
}

// FormClock and FormData are also among the main sections. Asking for the DesktopWriter flag
// limits this save to the marked keys, so other changed options are not stored along with them.
void scriviFinestreDesktop(const SettingsModel &model, IniFile &ini)
{
    writeSection(model, ini, section::FormClock, DesktopWriter);
    writeSection(model, ini, section::FormData, DesktopWriter);
}

void leggiPreferenzeReport(SettingsModel &model, const IniFile &ini)
{
    readSection(model, ini, section::HtmlPrefs);
}

void scriviPreferenzeReport(const SettingsModel &model, IniFile &ini)
{
    writeSection(model, ini, section::HtmlPrefs);
}

void leggiFinestraOggi(SettingsModel &model, const IniFile &ini)
{
    readSection(model, ini, section::TodayForm);
}

void scriviFinestraOggi(const SettingsModel &model, IniFile &ini)
{
    writeSection(model, ini, section::TodayForm);
}

// Takes its keys from the fixed list and not from a section, since they share Options with
// settings of the main file. A name that the registry does not know is skipped.
void leggiImpostazioniRete(SettingsModel &model, const IniFile &ini)
{
    for (const char *key : kNetworkKeys)
        if (const SettingDef *def = findSetting(sec(section::Options), QLatin1String(key)))
            readKey(model, ini, *def);
}

void scriviImpostazioniRete(const SettingsModel &model, IniFile &ini)
{
    for (const char *key : kNetworkKeys)
        if (const SettingDef *def = findSetting(sec(section::Options), QLatin1String(key)))
            writeKey(model, ini, *def);
}

// The toolbar state is binary, so it is kept as base64, which fits on one INI line. The section
// depends on the product version; when it lacks the key, the model keeps the state it has.
void leggiBarreStrumenti(SettingsModel &model, const IniFile &ini, const QString &productVersion)
{
    const QString s = toolbarSection(productVersion);
    const QString key = QLatin1String(ToolbarStateKey);
    if (ini.hasKey(s, key))
        model.setToolbarState(QByteArray::fromBase64(ini.readString(s, key).toLatin1()));
}

void scriviBarreStrumenti(const SettingsModel &model, IniFile &ini, const QString &productVersion)
{
    ini.writeString(toolbarSection(productVersion), QLatin1String(ToolbarStateKey),
                    QString::fromLatin1(model.toolbarState().toBase64()));
}

bool salvaBarreStrumentiPredefinite(IniFile &ini, const QByteArray &designedState,
                                    const QString &productVersion)
{
    const QString s = toolbarDefaultSection(productVersion);
    // The designed state is stored once per section. Later calls leave it alone, so a layout that
    // the user has since changed cannot take its place. True means that the IniFile was changed in
    // memory and still has to be saved by the caller.
    if (ini.hasSection(s))
        return false;
    ini.writeString(s, QLatin1String(ToolbarStateKey), QString::fromLatin1(designedState.toBase64()));
    return true;
}

// Repairs font names and sizes after loading. A blank name becomes Arial and a size below the
// minimum is raised to it; larger sizes stay as they are.
void applicaControlliAvvio(SettingsModel &model)
{
    const QString O = sec(section::Options);
    const QString D = sec(section::FormData);
    const struct
    {
        QString section;
        const char *name;
        const char *size;
        int minimum;
    } fonts[] = {{O, "FontName", "FontSize", 8},
                 {O, "FontNameIT", "FontSizeIT", 8},
                 {O, "GridFontName", "GridFontSize", 8},
                 {D, "DesktopWindowFontName", "DesktopWindowFontSize", 10}};
    for (const auto &f : fonts) {
        if (model.text(QLatin1String(f.name), f.section).trimmed().isEmpty())
            model.setValue(f.section, QLatin1String(f.name), QStringLiteral("Arial"));
        // Sizes are kept as text, and toInt gives 0 for text that is not a number, so "abc" is
        // replaced like a size that is too small. With the minimum of 8, "7" becomes "8"; for the
        // desktop window, "9" becomes "10".
        if (model.text(QLatin1String(f.size), f.section).toInt() < f.minimum)
            model.setValue(f.section, QLatin1String(f.size), QString::number(f.minimum));
    }
}

bool caricaImpostazioniAvvio(SettingsModel &model, const SettingsPaths &paths, Prompter &prompter,
                             const QString &productVersion)
{
    bool ok = true;
    const QString main = paths.settingsFile();
    // A missing file is no error: the model simply keeps its present values. A file that exists
    // but cannot be read is reported, and loading still goes on with the network file.
    if (QFileInfo::exists(main)) {
        IniFile ini;
        if (ini.load(main)) {
            leggiImpostazioni(model, ini);
            leggiPlanner(model, ini);
            leggiBarreStrumenti(model, ini, productVersion);
        } else {
            prompter.error(readError(main));
            ok = false;
        }
    }
    const QString net = paths.networkFile();
    // The call stands before "&& ok" on purpose. The other way round, a failure on the main file
    // would skip the network file altogether.
    if (QFileInfo::exists(net))
        ok = caricaImpostazioniRete(model, net, prompter) && ok;
    // Comes last so that it corrects values from either file, and runs even when neither exists.
    applicaControlliAvvio(model);
    return ok;
}

bool salvaImpostazioni(const SettingsModel &model, const SettingsPaths &paths, Prompter &prompter,
                       const QString &productVersion)
{
    // Held writes count as success, so that no error message appears while the program closes
    // after a reset.
    if (model.fileWritesHeld())
        return true;
    const QString main = paths.settingsFile();
    IniFile ini;
    if (!loadForUpdate(ini, main)) {
        prompter.error(settingsWriteError(main));
        return false;
    }
    scriviImpostazioni(model, ini);
    scriviPlanner(model, ini);
    scriviBarreStrumenti(model, ini, productVersion);
    if (!saveOwn(ini, main, &prompter, settingsWriteError(main)))
        return false;
    // The starter reads the start delay from the base folder: keep it there too.
    const QString starter = paths.starterSettingsFile();
    // When both names are the same file there is no second write. If only this step fails, the
    // result is false although the main file has already been saved.
    if (!sameFile(starter, main) &&
        !scriviRitardoAvvio(model.number(QStringLiteral("StartDelay")), starter)) {
        prompter.error(settingsWriteError(starter));
        return false;
    }
    return true;
}

// Loads into a separate IniFile first, so when the file cannot be read the model stays exactly as
// it was.
bool caricaImpostazioniRete(SettingsModel &model, const QString &path, Prompter &prompter)
{
    IniFile ini;
    if (!ini.load(path)) {
        prompter.error(readError(path));
        return false;
    }
    leggiImpostazioniRete(model, ini);
    return true;
}

bool salvaImpostazioniRete(const SettingsModel &model, const QString &path, Prompter &prompter)
{
    IniFile ini;
    if (loadForUpdate(ini, path)) {
        scriviImpostazioniRete(model, ini);
        return saveOwn(
            ini, path, &prompter,
            QCoreApplication::translate("SettingsFile", "Non è possibile salvare il file\n\n%1").arg(path));
    }
    prompter.error(
        QCoreApplication::translate("SettingsFile", "Non è possibile salvare il file\n\n%1").arg(path));
    return false;
}

bool salvaPlanner(const SettingsModel &model, const QString &path, Prompter &prompter)
{
    if (model.fileWritesHeld())
        return true;
    IniFile ini;
    // Prepared in advance because two failures use it: a file that cannot be loaded for the update
    // and a save that does not succeed.
    const QString failed =
        QCoreApplication::translate("SettingsFile",
                                    "Non è possibile salvare le impostazioni PLANNER nel file\n\n%1")
            .arg(path);
    if (loadForUpdate(ini, path)) {
        scriviPlanner(model, ini);
        return saveOwn(ini, path, &prompter, failed);
    }
    prompter.error(failed);
    return false;
}

bool caricaPlanner(SettingsModel &model, const QString &path, Prompter &prompter)
{
    IniFile ini;
    if (!ini.load(path)) {
        prompter.error(QCoreApplication::translate(
                           "SettingsFile", "Non è possibile caricare le impostazioni PLANNER dal file\n\n%1")
                           .arg(path));
        return false;
    }
    leggiPlanner(model, ini);
    return true;
}

bool salvaPreferenzeReport(const SettingsModel &model, const QString &path, Prompter &prompter)
{
    if (model.fileWritesHeld())
        return true;
    IniFile ini;
    if (loadForUpdate(ini, path)) {
        scriviPreferenzeReport(model, ini);
        return saveOwn(
            ini, path, &prompter,
            QCoreApplication::translate("SettingsFile", "Non è possibile salvare il file\n\n%1").arg(path));
    }
    prompter.error(
        QCoreApplication::translate("SettingsFile", "Non è possibile salvare il file\n\n%1").arg(path));
    return false;
}

bool caricaPreferenzeReport(SettingsModel &model, const QString &path, Prompter &prompter)
{
    IniFile ini;
    if (!ini.load(path)) {
        prompter.error(
            QCoreApplication::translate("SettingsFile", "Non è possibile caricare il file\n\n%1").arg(path));
        return false;
    }
    leggiPreferenzeReport(model, ini);
    return true;
}

// Saves without a word to the user: there is no Prompter and no result, so a failure here stays
// unknown to the caller.
void salvaFinestreDesktop(const SettingsModel &model, const QString &path)
{
    if (model.fileWritesHeld())
        return;
    IniFile ini;
    if (loadForUpdate(ini, path)) {
        scriviFinestreDesktop(model, ini);
        saveOwn(ini, path, nullptr, QString());
    }
}

void salvaFinestraOggi(const SettingsModel &model, const QString &path)
{
    if (model.fileWritesHeld())
        return;
    IniFile ini;
    if (loadForUpdate(ini, path)) {
        scriviFinestraOggi(model, ini);
        saveOwn(ini, path, nullptr, QString());
    }
}

// Changes a single key and keeps the rest of the starter's file. It shows no message;
// salvaImpostazioni reports a failure from the result.
bool scriviRitardoAvvio(int seconds, const QString &starterSettingsFile)
{
    IniFile ini;
    if (!loadForUpdate(ini, starterSettingsFile))
        return false;
    ini.writeInteger(sec(section::Options), QStringLiteral("StartDelay"), seconds);
    return saveOwn(ini, starterSettingsFile, nullptr, QString());
}

// Limits the delay when reading, since the writing side stores the number as given: 3600 comes out
// as 59 and -5 as 0. An unreadable file or a missing key gives 0.
int leggiRitardoAvvio(const QString &starterSettingsFile)
{
    IniFile ini;
    if (!ini.load(starterSettingsFile))
        return 0;
    // A damaged value must not keep the starter waiting for hours.
    return std::clamp(ini.readInteger(sec(section::Options), QStringLiteral("StartDelay"), 0), 0, 59);
}

// True means that the user agreed and the reset has been prepared. The restart itself is left to
// the caller; on any other answer nothing has changed.
bool reimpostaTutto(SettingsModel &model, const SettingsPaths &paths, Prompter &prompter)
{
    const PromptAnswer answer = prompter.question(
        QCoreApplication::translate(
            "SettingsFile",
            "Questa funzione permette di ripristinare il software alle opzioni predefinite.\n\n"
            "Tutte le impostazioni personalizzate saranno reimpostate per garantire\n\n"
            "il corretto funzionamento del programma. Il database non subirà alcuna modifica.\n\n"
            "Si desidera ripristinare tutte le impostazioni (il programma sarà riavviato) ?"),
        PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes)
        return false;
    // The exit must not write the settings back: the restart finds no file and takes the defaults.
    model.setFlag(QStringLiteral("SavePrefsOnExit"), false);
    // The flag above concerns the exit, while this also stops the planner, report, today and
    // desktop window saves, any of which could create the file again after its removal.
    model.holdFileWrites();
    // Only the main settings file is removed. The network file stays, and the next start reads it
    // again over the defaults.
    QFile::remove(paths.settingsFile());
    return true;
}

bool reimpostaBarreStrumenti(SettingsModel &model, const QString &settingsFile, Prompter &prompter,
                             const QString &productVersion)
{
    const PromptAnswer answer = prompter.question(
        QCoreApplication::translate("SettingsFile",
                                    "Si desidera reimpostare le barre strumenti al loro stato iniziale ?"),
        PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes)
        return false;
    IniFile ini;
    // The file has to be readable here, because the designed toolbar state is stored in it by
    // salvaBarreStrumentiPredefinite.
    if (!ini.load(settingsFile)) {
        prompter.error(settingsWriteError(settingsFile));
        return false;
    }
    const QString key = QLatin1String(ToolbarStateKey);
    // The designed state goes into the model first, because scriviBarreStrumenti takes what it
    // writes from there. The default section itself is left unchanged, so the reset can be
    // repeated.
    model.setToolbarState(
        QByteArray::fromBase64(ini.readString(toolbarDefaultSection(productVersion), key).toLatin1()));
    scriviBarreStrumenti(model, ini, productVersion);
    return saveOwn(ini, settingsFile, &prompter, settingsWriteError(settingsFile));
}

} // namespace vorteka

#pragma once

#include "settings/settings_model.h"

#include <QString>

namespace vorteka {

class IniFile;
class Prompter;

// Section-level readers and writers: each takes the model and an IniFile in memory. Readers use
// the model's current value as the default of every key (except the few read with a fixed
// default), so a missing key, section or file leaves the value alone.

// LeggiImpostazioni: MainForm19, Options, FORM_CLOCK, FORM_DATA, ColorTable and PlannerColorCurrent.
void leggiImpostazioni(SettingsModel &model, const IniFile &ini);
// ScriviImpostazioni: the same sections and keys, as the save of all settings writes them.
void scriviImpostazioni(const SettingsModel &model, IniFile &ini);

// The Planner section (the planner options dialog and the save of all settings).
void leggiPlanner(SettingsModel &model, const IniFile &ini);
void scriviPlanner(const SettingsModel &model, IniFile &ini);

// FORM_CLOCK and FORM_DATA as the desktop windows write them when moved or closed.
void scriviFinestreDesktop(const SettingsModel &model, IniFile &ini);

// HTMLPrefs (report window) and TodayForm (period agenda).
void leggiPreferenzeReport(SettingsModel &model, const IniFile &ini);
void scriviPreferenzeReport(const SettingsModel &model, IniFile &ini);
void leggiFinestraOggi(SettingsModel &model, const IniFile &ini);
void scriviFinestraOggi(const SettingsModel &model, IniFile &ini);

// VortekaNET.ini: the sharing options, in their order, and the station's mark.
void leggiImpostazioniRete(SettingsModel &model, const IniFile &ini);
void scriviImpostazioniRete(const SettingsModel &model, IniFile &ini);

// Toolbar layout: the main window's state under "ToolBarPrefs_" + version. The designed layout is
// kept under "ToolBarPrefs_DEFAULT" + version, written once on the first start.
void leggiBarreStrumenti(SettingsModel &model, const IniFile &ini, const QString &productVersion);
void scriviBarreStrumenti(const SettingsModel &model, IniFile &ini, const QString &productVersion);
// Writes the designed layout when the file has none yet; true when it wrote it.
bool salvaBarreStrumentiPredefinite(IniFile &ini, const QByteArray &designedState,
                                    const QString &productVersion);

// Start-up sanity of the fonts: an empty font name becomes "Arial"; the alert window, PostIT and
// list font sizes below 8 become 8; the desktop date's size below 10 becomes 10.
void applicaControlliAvvio(SettingsModel &model);

// The folders and files that the settings live in.
struct SettingsPaths
{
    QString baseFolder; // CartellaBase, with its final separator
    QString userFolder; // CartellaUtente, with its final separator
    QString settingsFile() const { return userFolder + QStringLiteral("VortEKA.ini"); }
    QString networkFile() const { return userFolder + QStringLiteral("VortekaNET.ini"); }
    // The file the starter reads StartDelay from.
    QString starterSettingsFile() const { return baseFolder + QStringLiteral("VortEKA.ini"); }
};

// File-level operations with the program's messages (error icon, program title).

// Start-up: VortEKA.ini when it exists (main sections, Planner, toolbar), then VortekaNET.ini when
// it exists, then the font sanity rules. False when a file could not be read (told to the user;
// the values read so far stay).
bool caricaImpostazioniAvvio(SettingsModel &model, const SettingsPaths &paths, Prompter &prompter,
                             const QString &productVersion);

// The main settings file: ScriviImpostazioni, Planner and toolbar layout, keeping every other
// section of the file; then StartDelay into the starter's file when that is another file.
bool salvaImpostazioni(const SettingsModel &model, const SettingsPaths &paths, Prompter &prompter,
                       const QString &productVersion);

// VortekaNET.ini alone (CaricaImpostazioniRete / SalvaImpostazioniRete).
bool caricaImpostazioniRete(SettingsModel &model, const QString &path, Prompter &prompter);
bool salvaImpostazioniRete(const SettingsModel &model, const QString &path, Prompter &prompter);

// The planner, report and agenda windows write their own sections into the settings file.
bool salvaPlanner(const SettingsModel &model, const QString &path, Prompter &prompter);
bool caricaPlanner(SettingsModel &model, const QString &path, Prompter &prompter);
bool salvaPreferenzeReport(const SettingsModel &model, const QString &path, Prompter &prompter);
bool caricaPreferenzeReport(SettingsModel &model, const QString &path, Prompter &prompter);
// Errors here are ignored, as the windows do.
void salvaFinestreDesktop(const SettingsModel &model, const QString &path);
void salvaFinestraOggi(const SettingsModel &model, const QString &path);

// Writes Options/StartDelay into the file the starter reads, touching nothing else there.
bool scriviRitardoAvvio(int seconds, const QString &starterSettingsFile);
// What the starter reads: Options/StartDelay of its file; missing or unreadable gives 0, and a
// value beyond the range of the option is brought into 0..59.
int leggiRitardoAvvio(const QString &starterSettingsFile);

// "Reimposta le Opzioni &Predefinite": asks; on Yes unticks "save settings on exit", deletes
// VortEKA.ini and returns true: the caller then restarts the program without confirmation.
bool reimpostaTutto(SettingsModel &model, const SettingsPaths &paths, Prompter &prompter);

// "&Reimposta le Barre Strumenti": asks; on Yes loads the designed layout into the model, saves it
// as the current layout and returns true.
bool reimpostaBarreStrumenti(SettingsModel &model, const QString &settingsFile, Prompter &prompter,
                             const QString &productVersion);

} // namespace vorteka

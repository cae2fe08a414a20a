#pragma once

#include <QString>

#include <functional>

namespace vorteka {

class Prompter;
class SettingsModel;
class SharedDatabase;

// The start-up settling of the data file: the data file becomes the network data file of the
// settings; when that is missing, the user chooses between retrying, the local file and leaving.
struct DataFileSettlement
{
    QString dataFile;   // the file to use (DataFile is set to it too)
    bool abort = false; // "Termina": leave the program at once, saving nothing
};
// `localPath` is the local default shown in edDataFile. Sharing is switched on for an existing
// network path equal to DataFileNET, and off (with cbNotificaErrori) when the file is missing.
DataFileSettlement settleDataFile(SettingsModel &settings, const QString &localPath, Prompter &prompter,
                                  const std::function<bool(const QString &)> &isNetworkPath = {});

// btnTestReteClick: writes, reads back and deletes "test.txt" in the folder of `dataFileText`
// after asking, and tells the outcome. Returns true when all three tests passed.
bool btnTestReteClick(const QString &dataFileText, Prompter &prompter);

// What the data and backup file choosers need from the controller.
class ChooserHost
{
public:
    virtual ~ChooserHost() = default;
    // Closes the alert windows, loads `path` into the list (emptied first) and rebuilds the views.
    virtual bool loadListFrom(const QString &path) = 0;
    // NewSaveFile of the list in memory to `path`.
    virtual bool saveListTo(const QString &path) = 0;
    // Writes VortEKA.ini and VortekaNET.ini.
    virtual void saveSettingsFiles() = 0;
};

// Where the chooser dialog starts: the edit's path, or the program's own path with ".dat" or
// ".bck" when the edit is empty.
QString chooserStartPath(const QString &editText, bool backup, const QString &programPath);

// btnSelectDirClick after the dialog. `chosen` empty: the dialog was cancelled and nothing changes.
// Data file: a new path becomes the data file (its memos loaded or the list saved into it, as the
// user answers), DataFileNET follows it, the user is asked whether it is shared, and the settings
// are saved. Returns true when the data file changed.
bool dataFileChosen(const QString &chosen, const QString &editText, SettingsModel &settings,
                    SharedDatabase &database, Prompter &prompter, ChooserHost &host);
// Backup file: the chosen path with its extension replaced by ".bck".
bool backupFileChosen(const QString &chosen, const QString &editText, SettingsModel &settings,
                      ChooserHost &host);

} // namespace vorteka

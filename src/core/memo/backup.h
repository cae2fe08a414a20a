#pragma once

#include "memo/data_file.h"

#include <QString>

namespace vorteka {

class MemoPresenter;
class ProtectedModeGuard;

// Backups, restore, saving to and loading from another file, and merge. Every file here is an
// ordinary data file written by NewSaveFile and read by NewCaricaListaAllarmi19. Paths come from
// the caller (the GUI asks with its file dialogs first).
struct BackupEnv
{
    DataFileEnv &file;                   // prompter, clock, formats, ModificheDB, the data file's path
    MemoList &list;                      // the master list
    QString &backupPath;                 // BackupFile; an empty one is set to the default before use
    QString cartellaBase;                // base folder: daily backups go to its "Backup" folder
    ProtectedModeGuard *guard = nullptr; // refuses backup, restore, load and merge when protected
    MemoPresenter *presenter = nullptr;  // closes the Memo windows before a load
};

// The default backup path: the data file with the extension ".bck".
QString defaultBackupPath(const QString &dataFilePath);

// ActBackupExecute: writes the list to the backup path and confirms where. True when written.
bool ActBackupExecute(BackupEnv &env);
// ActRestoreExecute: after the user's Yes, replaces the list with the backup file's Memo.
// True when the list was reloaded (the caller rebuilds the views).
bool ActRestoreExecute(BackupEnv &env);

// BackupAutomatico: with automatic backups on and Memo in the list, writes the backup; with daily
// backups the backup path becomes today's file in CartellaBase + "Backup/" and stays so.
// True when a backup was written.
bool BackupAutomatico(BackupEnv &env, bool backupAutomatico, bool backupGiornaliero);

// The minute count of TimerAutoSave (its tag): minuteElapsed() is called every 60 seconds and tells
// when the automatic backup is due (every `minutes`, 15 to 5000); restart() on a click of either
// backup option.
class AutoBackupCounter
{
public:
    bool minuteElapsed(int minutes);
    void restart() { m_minutes = 0; }
    int minutes() const { return m_minutes; }

private:
    int m_minutes = 0;
};

// ActSaveMemoAsExecute with the chosen path: refuses the data file's own path, else writes the
// list there. The data file's path does not change. True when written.
bool ActSaveMemoAsExecute(BackupEnv &env, const QString &path);
// ActOpenFileExecute (also for "Carica un File Memo da un &Backup ..."): refuses the data file's
// own path, else replaces the list with the file's Memo and tells how many. True when loaded.
bool ActOpenFileExecute(BackupEnv &env, const QString &path);
// The first question of ActMergeMemoExecute, asked before the file is chosen. True on Yes.
bool askMergeMemo(Prompter &prompter);
// ActMergeMemoExecute with the chosen path: appends the file's Memo (after the loader's own
// question) and saves the data file at once. True when Memo were added.
bool ActMergeMemoExecute(BackupEnv &env, const QString &path);

namespace backup_text {
QString backupDone(const QString &path);
QString askRestore(const QString &path);
QString backupMissing(const QString &path);
QString sameAsDataFileSave();
QString sameAsDataFileLoad();
QString loaded(int count);
QString askMerge();
QString mergeCaption();
} // namespace backup_text

} // namespace vorteka

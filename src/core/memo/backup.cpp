/*
 * Copies the Memo list to and from files other than the data file: manual and automatic backup,
 * restore, save as, open and merge. Backup, restore, open and merge ask the guard before anything
 * else, and a refusal leaves list, windows and files as they were. Commands that load close the
 * Memo windows first, since the records behind them are about to change. Restore and open then
 * raise ModificheDB to leave the data file to a later save, while merge saves at once under the
 * write lock. The backup path lives in the env, so a path set by one call serves the next one made
 * with it.
 */
#include "memo/backup.h"

#include "memo/store_interfaces.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorteka {

namespace {

// Without a guard nothing is refused.
bool refused(BackupEnv &env, ProtectedOperation operation)
{
    return env.guard && env.guard->refuse(operation);
}

// Fills the path only when it is empty, so one set earlier, such as the dated file of
// BackupAutomatico, stays in use.
void ensureBackupPath(BackupEnv &env)
{
    if (env.backupPath.isEmpty())
        env.backupPath = defaultBackupPath(env.file.state.dataFilePath);
}

// ChiudiFinestreMemo for every kind, PostIT notes left enabled: a load replaces the records.
void closeAllWindows(BackupEnv &env)
{
    if (!env.presenter)
        return;
    for (MemoRecord &memo : env.list) {
        if (env.presenter->hasWindow(memo))
            env.presenter->closeWindow(memo, false);
    }
}

} // namespace

// The backup sits beside the data file: "memo.dat" gives "memo.bck" in the same folder.
QString defaultBackupPath(const QString &dataFilePath)
{
    return replaceExtension(dataFilePath, QStringLiteral(".bck"));
}

bool ActBackupExecute(BackupEnv &env)
{
    if (refused(env, ProtectedOperation::Backup))
        return false;
    ensureBackupPath(env);
    // Confirmed only when the copy is on disk: a backup that failed must not read as made.
    if (!NewSaveFile(env.backupPath, env.list, env.file))
        return false;
    env.file.prompter.inform(backup_text::backupDone(env.backupPath));
    return true;
}

bool ActRestoreExecute(BackupEnv &env)
{
    if (refused(env, ProtectedOperation::Restore))
        return false;
    ensureBackupPath(env);
    // Tested before the question, so nobody confirms a restore that has no file to read.
    if (!QFileInfo::exists(env.backupPath)) {
        env.file.prompter.error(backup_text::backupMissing(env.backupPath));
        return false;
    }
    if (env.file.prompter.question(backup_text::askRestore(env.backupPath), PromptButtons::YesNo) !=
        PromptAnswer::Yes)
        return false;
    // Done only after the Yes: any other answer leaves the windows open.
    closeAllWindows(env);
    // The pair true, false makes the load replace the list; ActMergeMemoExecute passes false, true
    // to add to it.
    if (!NewCaricaListaAllarmi19(env.backupPath, env.list, true, false, env.file))
        return false;
    ++env.file.state.ModificheDB; // the restored list replaces the data file at the next save
    return true;
}

// Shows no message of its own. False means either that no backup was due or that the save failed.
bool BackupAutomatico(BackupEnv &env, bool backupAutomatico, bool backupGiornaliero)
{
    // An empty list is not written, so it cannot take the place of an earlier good backup.
    if (!backupAutomatico || env.list.isEmpty())
        return false;
    ensureBackupPath(env);
    if (backupGiornaliero) {
        const QString folder = QDir(env.cartellaBase).filePath(QStringLiteral("Backup"));
        // mkpath also succeeds when the folder is already there.
        QDir().mkpath(folder);
        // The name is rebuilt from the clock at each call and replaces the path held in the env,
        // so a later restore with that env reads this file.
        env.backupPath = NomeConData(folder, QStringLiteral("backup"), QStringLiteral(".bck"), true, false,
                                     env.file.clock.now());
    }
    return NewSaveFile(env.backupPath, env.list, env.file);
}

// With minutes = 3, two calls give false, the third gives true and the count restarts from 0. With
// 1 or less each call gives true. If the interval is lowered below the count already reached, the
// next call fires.
bool AutoBackupCounter::minuteElapsed(int minutes)
{
    ++m_minutes;
    if (m_minutes < minutes)
        return false;
    m_minutes = 0;
    return true;
}

bool ActSaveMemoAsExecute(BackupEnv &env, const QString &path)
{
    // Compared before writing, so that this command makes copies and leaves the data file to its
    // own save.
    if (sameFilePath(path, env.file.state.dataFilePath)) {
        env.file.prompter.error(backup_text::sameAsDataFileSave());
        return false;
    }
    return NewSaveFile(path, env.list, env.file);
}

bool ActOpenFileExecute(BackupEnv &env, const QString &path)
{
    if (refused(env, ProtectedOperation::OpenFile))
        return false;
    if (sameFilePath(path, env.file.state.dataFilePath)) {
        env.file.prompter.error(backup_text::sameAsDataFileLoad());
        return false;
    }
    closeAllWindows(env);
    if (!NewCaricaListaAllarmi19(path, env.list, true, false, env.file))
        return false;
    ++env.file.state.ModificheDB; // the loaded list replaces the data file at the next save
    // The load replaced the list, so its size is the number of Memo now in it, not a number added.
    env.file.prompter.inform(backup_text::loaded(env.list.size()));
    return true;
}

// ActMergeMemoExecute does not ask this itself: the caller does, before it has a path to pass.
bool askMergeMemo(Prompter &prompter)
{
    return prompter.question(backup_text::askMerge(), PromptButtons::YesNo, PromptIcon::Question,
                             backup_text::mergeCaption()) == PromptAnswer::Yes;
}

bool ActMergeMemoExecute(BackupEnv &env, const QString &path)
{
    if (refused(env, ProtectedOperation::MergeMemo))
        return false;
    // Comes before the lock is taken, so this exit has nothing to release.
    if (sameFilePath(path, env.file.state.dataFilePath)) {
        env.file.prompter.error(backup_text::sameAsDataFileLoad());
        return false;
    }
    // Under the write lock from the start: a list another station saved is loaded first, and the
    // file is merged into that one.
    if (env.file.lock && !env.file.lock->acquire())
        return false;
    // Must follow acquire(), which may itself load a newer list.
    closeAllWindows(env);
    if (!NewCaricaListaAllarmi19(path, env.list, false, true, env.file)) {
        // A failed load must give the hold back too, or this station would keep it.
        if (env.file.lock)
            env.file.lock->release();
        return false;
    }
    if (!NewSaveFile(env.file.state.dataFilePath, env.list, env.file))
        ++env.file.state.ModificheDB; // not on disk yet: the monitor tick tries again
    // The save gave back its own hold only: this command's hold goes back here.
    if (env.file.lock)
        env.file.lock->release();
    // True means the Memo were merged into the list, even when the save failed and is still to be
    // repeated.
    return true;
}

namespace backup_text {

QString backupDone(const QString &path)
{
    // The path goes in after translation, so a translated text must keep its %1.
    return QCoreApplication::translate(
               "Backup", "Una copia dell'attuale elenco dei Memo è stata salvata nel file:\n\n%1\n\n"
                         "e sarà possibile ripristinare un'eventuale perdita di dati con la Funzione "
                         "di 'Ripristino Elenco da BackUp'.")
        .arg(path);
}

QString askRestore(const QString &path)
{
    return QCoreApplication::translate(
               "Backup", "Questa funzione permette di Ripristinare l'elenco dei Memo ricaricando\n\n"
                         "l'ultimo BackUP su disco eseguito nel file:\n\n%1\n\n"
                         "Si desidera veramente ripristinare l'Elenco dal File di BackUP?")
        .arg(path);
}

QString backupMissing(const QString &path)
{
    return QCoreApplication::translate(
               "Backup", "Il file di BackUP :\n\n%1\n\n"
                         "non è stato trovato su disco. Per poter utilizzare questa funzione\n\n"
                         "occorre eseguire un BackUP su disco dell'elenco dei Memo.")
        .arg(path);
}

QString sameAsDataFileSave()
{
    return QCoreApplication::translate(
        "Backup", "Il nome del File selezionato, coincide con quello utilizzato attualmente da "
                  "Vorteka.\n\nSelezionare un'altra posizione per il file, oppure un nome differente.");
}

QString sameAsDataFileLoad()
{
    return QCoreApplication::translate(
        "Backup", "Il nome del File selezionato, coincide con quello utilizzato attualmente da "
                  "Vorteka.\n\nSelezionare un'altro file.");
}

QString loaded(int count)
{
    // The count is a plain %1, not translate()'s plural number, so one wording serves 1 and 100
    // alike.
    return QCoreApplication::translate("Backup", "Sono stati caricati %1 Memo.").arg(count);
}

QString askMerge()
{
    return QCoreApplication::translate(
        "Backup", "Questa funzione permette di selezionare un File Memo da disco\n\nquindi di caricare i "
                  "Memo presenti su tale file aggiungendoli\n\na quelli presenti in elenco. Si desidera "
                  "continuare ?");
}

QString mergeCaption()
{
    return QCoreApplication::translate("Backup", "%1 - Aggiungi Memo da File")
        .arg(product::titoloProgramma());
}

} // namespace backup_text

} // namespace vorteka

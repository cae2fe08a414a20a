// The data file as a whole: automatic and manual backups, restore, open and merge, and what the
// shared database asks of the controller.
#include "controller/app_controller.h"

#include "memo/exchange.h"

#include "controller/shutdown_countdown.h"
#include "memo/recurrence.h"
#include "settings/settings_file.h"
#include "shared/lock_file.h"
#include "shared/network_path.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"
#include "util/text_utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

namespace vorteka {

namespace {

// Automatic backups count whole minutes.
constexpr int AutoSaveTickMs = 60000;

} // namespace

template<typename Operation>
bool AppController::withBackupEnv(Operation operation)
{
    DataFileEnv file = dataEnv();
    QString backupPath = m_settings.text(QStringLiteral("BackupFile"));
    BackupEnv env{file, m_list, backupPath, m_cartellaBase, m_protection.get(), this};
    const bool done = operation(env);
    // A daily backup moves the backup path: the settings follow it.
    if (backupPath != m_settings.text(QStringLiteral("BackupFile")))
        m_settings.setText(QStringLiteral("BackupFile"), backupPath);
    m_paths.backup = backupPath;
    return done;
}

bool AppController::autoSaveWanted() const
{
    // Not while the list lives in a recovery file: it lacks the data file's Memo, and would
    // replace a good backup with a partial one.
    return m_listLoaded && !m_closed && m_dataState.recoveryPath.isEmpty() &&
           m_settings.valueForControl(ctl::cbBackupAutomatico).toBool();
}

void AppController::updateAutoSaveTimer()
{
    if (!autoSaveWanted())
        m_autoSaveTimer->stop();
    else if (!m_autoSaveTimer->isActive())
        m_autoSaveTimer->start(AutoSaveTickMs);
}

void AppController::TimerAutoSaveTimer()
{
    updateAutoSaveTimer();
    if (!autoSaveWanted())
        return;
    if (!m_autoBackup.minuteElapsed(m_settings.valueForControl(ctl::csSalvataggioAutomaticoMinuti).toInt()))
        return;
    withBackupEnv([this](BackupEnv &env) {
        return BackupAutomatico(env, true,
                                m_settings.valueForControl(ctl::cbBackupAutomaticoGiornaliero).toBool());
    });
}

bool AppController::ActBackupExecute()
{
    return withBackupEnv([](BackupEnv &env) { return vorteka::ActBackupExecute(env); });
}

bool AppController::ActRestoreExecute()
{
    const bool done = withBackupEnv([](BackupEnv &env) { return vorteka::ActRestoreExecute(env); });
    rebuildViews(); // also after a failed load: the Memo windows were closed
    return done;
}

bool AppController::ActOpenFileExecute(const QString &path)
{
    const bool done = withBackupEnv([&](BackupEnv &env) { return vorteka::ActOpenFileExecute(env, path); });
    // Also after a failure: the Memo windows were closed, and the PostIT notes come back this way.
    rebuildViews();
    return done;
}

bool AppController::ActImportaExecute(const QString &path)
{
    const bool done = withBackupEnv([&](BackupEnv &env) { return vorteka::ActImportaExecute(env, path); });
    if (done)
        rebuildViews();
    return done;
}

bool AppController::loadListFrom(const QString &path)
{
    // The list is replaced: no window may keep a record of the old one.
    ActCloseAllMemosExecute();
    detachAlertsFromList();
    DataFileEnv env = dataEnv();
    const bool loaded = NewCaricaListaAllarmi19(path, m_list, true, false, env);
    rebuildViews();
    return loaded;
}

bool AppController::ActMergeMemoExecute(const QString &path)
{
    const bool done = withBackupEnv([&](BackupEnv &env) { return vorteka::ActMergeMemoExecute(env, path); });
    // Also after a failure or a "No": the Memo windows were closed, and the PostIT notes come back.
    rebuildViews();
    return done;
}

// ---------------------------------------------------------------------------------------------
// Shared database

bool AppController::reloadDataFile()
{
    // The list is replaced: no window may keep a record of the old one.
    m_commands->ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
    detachAlertsFromList();
    DataFileEnv env = dataEnv();
    return NewCaricaListaAllarmi19(m_dataState.dataFilePath, m_list, true, false, env);
}

void AppController::rebuildViews()
{
    CercaProssimoMemo(true);
}

void AppController::showSyncPanel(bool on)
{
    m_syncPanel = on;
    emit sharedStateChanged();
}

void AppController::setSaveSettingsEnabled(bool enabled)
{
    m_saveSettingsEnabled = enabled;
    emit sharedStateChanged();
}

} // namespace vorteka

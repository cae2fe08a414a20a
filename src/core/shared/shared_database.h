#pragma once

#include "memo/store_interfaces.h"
#include "util/clock.h"
#include "util/timer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vorteka {

class Prompter;
class SettingsModel;
struct DataFileState;

// What the shared database needs from the application controller: the reload of the list and the
// views. Its own timers (the synchronisation's and the change detection's) it keeps itself.
class SharedDatabaseHost
{
public:
    virtual ~SharedDatabaseHost() = default;
    // NewCaricaListaAllarmi19 of the data file, emptying the list first and asking nothing; false
    // when the file could not be read (another station may be writing it).
    virtual bool reloadDataFile() = 0;
    // ActCloseAllMemosExecute: closes every alert window before the list is replaced.
    virtual void closeAllMemoWindows() {}
    // Rebuilds the list views and the calendar page after a reload.
    virtual void rebuildViews() {}
    // The monitor ticks, or waits while the list is being replaced.
    virtual void setTicking(bool) {}
    // The waiting panel "Sincronizzazione in corso ..." with the tray's waiting picture.
    virtual void showSyncPanel(bool) {}
    // The action "&Salva Impostazioni".
    virtual void setSaveSettingsEnabled(bool) {}
    // CalendarioClick.
    virtual void refreshCalendar() {}
};

// Who this station is in the lock file.
struct StationIdentity
{
    QString stationName;  // NomePostazione: the host name
    QString computerName; // NomeComputer: the host name in upper case
};

// The station's mark for private memos (MarcaPostazione): taken from its address once, at the
// first start, and kept in the network settings (StationMark), so that a laptop moving between
// networks keeps its private memos. Returns the mark; `changed` tells that the network settings
// must be saved. Without an address the mark is offlineStationMark() of this machine, kept the same
// way: private memos made before the network is up stay this station's.
QString ensureStationMark(SettingsModel &settings, const QString &currentAddress, bool *changed = nullptr);
// A loopback-style address (127.x.y.z) derived from a machine's identity: the same on every start
// of one machine, different between machines.
QString offlineStationMark(const QByteArray &machineId);
// The tag that follows the kept mark in a station's mark (stationMarkOf): eight hexadecimal digits
// of a hash of the machine's identity and the user's name, so the same on every start and different
// for two computers, or two users, that share one settings file.
QString stationTag(const QByteArray &machineId, const QString &userName);
// stationTag of this machine (its machine-id, else its host name) and of the user running the
// program.
QString thisStationTag();

// File lock and synchronisation of a data file shared by several stations. The data file code
// calls it through WriteLock around every save; list commands call DBBloccato/acquire before they
// change anything and release when they are done.
class SharedDatabase : public WriteLock
{
public:
    // Number of TimerSync ticks between two load attempts (the tick counter runs 0 to 7).
    static constexpr int TicksBetweenAttempts = 8;
    // More failed attempts than this make the program ask whether to go on.
    static constexpr int MaxAttemptsBeforeQuestion = 30;

    static constexpr int SyncTickMs = 500;

    SharedDatabase(SettingsModel &settings, DataFileState &state, SharedDatabaseHost &host,
                   Prompter &prompter, const Clock &clock, StationIdentity station,
                   TimerFactory &timers = eventLoopTimers());

    // Sharing mode: cbNotifica.
    bool sharingOn() const;
    // The lock file of the current data file.
    QString lockFile() const;
    // BloccoAcquisito: this station created the lock file and has not removed it yet.
    bool bloccoAcquisito() const { return m_bloccoAcquisito; }
    // A new data file (start-up settling, the chooser): the lock file follows it, and nothing is
    // known of its time until it is loaded or saved here.
    void setDataFilePath(const QString &path);
    // Where the network settings are written by the option handlers (VortekaNET.ini).
    void setNetworkSettingsFile(const QString &path) { m_networkFile = path; }

    // WriteLock. acquire() with sharing off is always free. With sharing on it takes the lock
    // (BloccaDatabase; the busy messages when another station holds it) unless this station holds
    // it already; when the data file on disk is newer than the list, the list is reloaded, the
    // lock is given back and the caller is refused with staleListText() (it was working on an
    // old list).
    bool acquire() override;
    // Gives back one hold: the lock file is removed (and BloccoAcquisito cleared) only when the
    // outermost holder gives its hold back, so a save nested in a command that holds the lock
    // never frees the lock under that command. After a save, notes the new file time.
    void release() override;
    // Holds taken by acquire()/lockForChange() and not yet given back (0 with sharing off).
    int holds() const { return m_holds; }

    // The lock for a command that can tell whether its memo survived a reload (the editor, a new
    // memo): Acquired (also when this station holds it already: one more hold, given back by
    // release()), or Reloaded when the list was old and has just been reloaded from disk;
    // in both cases the lock is held and the list is current. Busy: not held (the busy messages
    // were shown, or the reload failed and the synchronisation goes on by itself). A command
    // whose memo the reload replaced shows staleListText() and releases the lock.
    // While the list lives in a recovery file (the data file could not be opened at start-up) it
    // is this station's own: Acquired at once, with no lock taken and nothing reloaded.
    enum class LockResult { Busy, Acquired, Reloaded };
    LockResult lockForChange();

    // The lock for a caller that reads the data file itself under it (the merge of the recovery
    // files): taken, or one more hold when this station holds it already, without reloading the
    // list and without a message. False while another station holds it or the lock file cannot be
    // made: the caller tries again later. Given back by release().
    bool tryLockQuietly();

    // The lock for the data file's saves (DataFileEnv::lock): like acquire(), but an old list is
    // not a refusal: it is reloaded at once, under the lock, and the save then writes the list as
    // it is on disk (changes not yet saved here are dropped, as any synchronisation drops them).
    // Only when the reload fails is the save refused; the synchronisation then goes on by itself.
    WriteLock &saveLock() { return m_saveLock; }

    // BloccaDatabase: true when this call created the lock file; false when one was there (and
    // then the busy warning names its holder) or it could not be created (and then the user is
    // told that the folder cannot be written, with the system's reason).
    bool BloccaDatabase(const QString &lockPath, const QString &computerName, const QString &operation);

    // GetDateFromFile: notes the data file's modification time (DataFileMemo) when it exists.
    void GetDateFromFile();
    // Whether the data file on disk differs from the list as last loaded or saved here: later
    // than DataFileMemo, or with cbNotificaSenzaVerificaData different in either direction.
    bool fileChangedOnDisk() const;

    // AttivaMonitorDB: on notes the file time first; starts or stops TimerMonitorTrigger.
    void AttivaMonitorDB(bool on);
    // TimerMonitorTriggerTimer: change detection; reloads when another station saved.
    void TimerMonitorTriggerTimer();

    // ActCaricaListaExecute: synchronisation. `byUser` asks first (and protected mode refuses it).
    // The first attempt runs at once; when it fails the rest run from TimerSyncTimer.
    void ActCaricaListaExecute(bool byUser, ProtectedModeGuard *guard = nullptr);
    // TimerSyncTimer: one tick of the waiting synchronisation.
    void TimerSyncTimer();
    // The two timers: TimerSync while a synchronisation waits, TimerMonitorTrigger while sharing.
    bool syncTimerActive() const { return m_syncTimer->isActive(); }
    bool monitorTimerActive() const { return m_monitorTimer->isActive(); }
    int monitorIntervalMs() const { return m_monitorTimer->interval(); }
    // The program is closing: neither timer runs again.
    void stopTimers();
    bool syncRunning() const { return m_syncWaiting; }
    int tentativiSync() const { return m_tentativiSync; }
    // When the synchronisation started waiting (invalid when it is not).
    Moment syncWaitingSince() const { return m_syncSince; }

    // ActSbloccaProtezioneExecute: removes a lock file after confirmation, whoever created it.
    void ActSbloccaProtezioneExecute();

    // Option handlers; each ends by writing VortekaNET.ini.
    void cbNotificaClick(bool on);
    void cbNotificaMonitorAttivoClick();
    void cbNotificaSenzaVerificaDataClick();

    // Texts shared with the tests.
    static QString busyText(const QStringList &lockLines);
    static QString occupiedText();
    static QString syncQuestionText();
    static QString retryQuestionText();
    static QString staleListText();
    static QString lockNotCreatedText(const QString &lockPath, const QString &reason);
    // A symbolic link or a special file (a named pipe, a folder) sits at the lock file's name.
    static QString lockNameTakenText(const QString &lockPath, const QString &reason);

    // What tells one state of a file from another: a write, or a rename over it.
    struct FileStamp
    {
        qint64 mtimeNs = -1;
        quint64 inode = 0;
        qint64 size = -1;
        bool valid() const { return mtimeNs >= 0; }
        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);

private:
    class SaveLock : public WriteLock
    {
    public:
        explicit SaveLock(SharedDatabase &db)
            : m_db(db)
        {}
        bool acquire() override { return m_db.acquireForSave(); }
        void release() override { m_db.release(); }

    private:
        SharedDatabase &m_db;
    };
    bool acquireForSave();
    // The data file could not be opened at start-up: the list is kept in a recovery file.
    bool inRecovery() const;
    bool createLock(const QString &lockPath, const QString &computerName, const QString &operation,
                    QString *error);

    void noteStamp(const FileStamp &stamp);
    bool changedSince(const FileStamp &current) const;
    bool takeLock();
    void removeOwnLock();
    void saveNetworkSettings();
    void mostraSincronizzazione(bool on);
    bool attemptLoad();
    void finishSync();

    SettingsModel &m_settings;
    DataFileState &m_state;
    SharedDatabaseHost &m_host;
    Prompter &m_prompter;
    const Clock &m_clock;
    void runSyncTimer(bool on);
    void runMonitorTimer(bool on);

    StationIdentity m_station;
    QString m_networkFile;

    bool m_bloccoAcquisito = false;
    int m_holds = 0;
    bool m_lockFolderUnusable = false; // the last BloccaDatabase could not create the lock file
    QString m_heldLock;
    QStringList m_heldLines;
    FileStamp m_known;
    bool m_syncWaiting = false;
    int m_tentativiSync = 0;
    int m_syncTicks = 0;
    Moment m_syncSince;
    SaveLock m_saveLock{*this};
    std::unique_ptr<Timer> m_syncTimer;
    std::unique_ptr<Timer> m_monitorTimer;
};

} // namespace vorteka

#include "shared/shared_database.h"

#include "memo/data_file.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "shared/lock_file.h"
#include "util/prompt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <QCoreApplication>
#include <algorithm>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {

namespace {

constexpr qint64 kNsPerMs = 1000000;
constexpr int kLastTick = 7;

// Written into the lock file in this form, which every station reads: translated only when shown.
const char *const kUnknownStation = QT_TRANSLATE_NOOP("SharedDatabase", "Sconosciuto");
const char *const kWriteOperation = QT_TRANSLATE_NOOP("SharedDatabase", "Scrittura");

QString orUnknown(const QString &name)
{
    return name.isEmpty() ? QString::fromUtf8(kUnknownStation) : name;
}

const QString kOperation = QString::fromUtf8(kWriteOperation);

QString shownLockField(const QString &value)
{
    for (const char *fixed : {kUnknownStation, kWriteOperation}) {
        if (value == QLatin1String(fixed))
            return QCoreApplication::translate("SharedDatabase", fixed);
    }
    return value;
}

} // namespace

QString ensureStationMark(SettingsModel &settings, const QString &currentAddress, bool *changed)
{
    if (changed)
        *changed = false;
    const QString key = QStringLiteral("StationMark");
    QString mark = settings.text(key);
    if (mark.isEmpty()) {
        // "0" marks a public memo: it can never be a station's mark.
        const bool usable = !currentAddress.isEmpty() && currentAddress != QLatin1String("0");
        QByteArray machine = QSysInfo::machineUniqueId();
        if (machine.isEmpty())
            machine = QSysInfo::machineHostName().toUtf8();
        mark = usable ? currentAddress : offlineStationMark(machine);
        settings.setText(key, mark);
        if (changed)
            *changed = true;
    }
    return mark;
}

QString offlineStationMark(const QByteArray &machineId)
{
    const QByteArray h = QCryptographicHash::hash(machineId, QCryptographicHash::Sha256);
    const auto byte = [&h](int i) { return static_cast<int>(static_cast<unsigned char>(h.at(i))); };
    return QStringLiteral("127.%1.%2.%3").arg(byte(0)).arg(byte(1)).arg(std::max(1, byte(2)));
}

QString stationTag(const QByteArray &machineId, const QString &userName)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(machineId);
    hash.addData(QByteArrayView("\n"));
    hash.addData(userName.toUtf8());
    return QString::fromLatin1(hash.result().left(4).toHex());
}

QString thisStationTag()
{
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    QString user;
    if (const passwd *entry = getpwuid(geteuid()))
        user = QString::fromLocal8Bit(entry->pw_name);
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    return stationTag(machine, user);
}

SharedDatabase::SharedDatabase(SettingsModel &settings, DataFileState &state, SharedDatabaseHost &host,
                               Prompter &prompter, const Clock &clock, StationIdentity station,
                               TimerFactory &timers)
    : m_settings(settings)
    , m_state(state)
    , m_host(host)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_station(std::move(station))
    , m_syncTimer(timers.make())
    , m_monitorTimer(timers.make())
{
    m_syncTimer->onTimeout([this] { TimerSyncTimer(); });
    m_monitorTimer->onTimeout([this] { TimerMonitorTriggerTimer(); });
}

void SharedDatabase::runSyncTimer(bool on)
{
    if (!on)
        m_syncTimer->stop();
    else if (!m_syncTimer->isActive())
        m_syncTimer->start(SyncTickMs);
}

void SharedDatabase::runMonitorTimer(bool on)
{
    const int ms = m_settings.number(QStringLiteral("NotifyActiveMonitorSecs")) * 1000;
    if (!on || ms <= 0)
        m_monitorTimer->stop();
    else if (!m_monitorTimer->isActive() || m_monitorTimer->interval() != ms)
        m_monitorTimer->start(ms);
}

void SharedDatabase::stopTimers()
{
    m_syncTimer->stop();
    m_monitorTimer->stop();
}

bool SharedDatabase::sharingOn() const
{
    return m_settings.flag(QStringLiteral("FileNotify"));
}

QString SharedDatabase::lockFile() const
{
    return lockPathFor(m_state.dataFilePath);
}

void SharedDatabase::setDataFilePath(const QString &path)
{
    if (path == m_state.dataFilePath)
        return;
    m_state.dataFilePath = path;
    m_state.DataFileMemo = QDateTime();
    m_known = FileStamp();
}

QString SharedDatabase::busyText(const QStringList &lockLines)
{
    QStringList l = lockLines;
    while (l.size() < 4)
        l << QString();
    return QCoreApplication::translate(
               "SharedDatabase", "Attenzione il Database è attualmente OCCUPATO dal computer :\n\n %1 - %2 - "
                                 "%3\n\nOperazione : %4\n\nPer procedere attendere che tale computer "
                                 "abbia terminato le operazioni.")
        .arg(l[0], shownLockField(l[2]), l[1], shownLockField(l[3]));
}

QString SharedDatabase::occupiedText()
{
    return QCoreApplication::translate("SharedDatabase",
                                       "Il database è attualmente occupato!\n\n"
                                       "E' possibile rimovere la protezione sul file Memo utilizzando\n\n"
                                       "la funzione del menù Accessori -> Rimuovi Blocco sul file Memo.\n\n"
                                       "NOTA BENE : SOLO SE SI E' SICURI CHE IL DATABASE NON SIA\n"
                                       "REALMENTE OCCUPATO DA UN'ALTRO COMPUTER!");
}

QString SharedDatabase::syncQuestionText()
{
    return QCoreApplication::translate(
        "SharedDatabase",
        "Questa funzione sincronizza l'elenco Memo\n\n"
        "con quello realmente presente nel database su disco.\n\n"
        "Eventuali modifiche locali, effettuate da questa postazione senza salvare, andranno "
        "perse.\n\n"
        "Si desidera SINCRONIZZARE l'elenco Memo dal database ?");
}

QString SharedDatabase::retryQuestionText()
{
    return QCoreApplication::translate(
        "SharedDatabase", "Attenzione!\n\n"
                          "Non è stato possibile sincronizzare il database,è indispensabile riuscire a "
                          "sincronizzare\n\n"
                          "i dati con quelli presenti nel database centrale.\n\n"
                          "Si desidera riprovare ?");
}

QString SharedDatabase::staleListText()
{
    return QCoreApplication::translate(
        "SharedDatabase", "L'elenco Memo è stato modificato da un'altra postazione ed è stato aggiornato "
                          "dal database.\n\n"
                          "Ripetere l'operazione sull'elenco aggiornato.");
}

QString SharedDatabase::lockNotCreatedText(const QString &lockPath, const QString &reason)
{
    return QCoreApplication::translate(
               "SharedDatabase", "Impossibile creare il file di blocco del database :\n\n%1\n\n%2\n\nLa "
                                 "cartella del file Memo non è scrivibile da questa postazione: le "
                                 "modifiche non possono essere salvate.")
        .arg(lockPath, reason);
}

QString SharedDatabase::lockNameTakenText(const QString &lockPath, const QString &reason)
{
    return QCoreApplication::translate(
               "SharedDatabase", "Impossibile creare il file di blocco del database :\n\n%1\n\n%2\n\n"
                                 "Finché questo file resta al suo posto, le modifiche non possono essere "
                                 "salvate.")
        .arg(lockPath, reason);
}

SharedDatabase::FileStamp SharedDatabase::stampOf(const QString &path)
{
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    FileStamp s;
    s.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000 * kNsPerMs + st.st_mtim.tv_nsec;
    s.inode = static_cast<quint64>(st.st_ino);
    s.size = static_cast<qint64>(st.st_size);
    return s;
}

void SharedDatabase::noteStamp(const FileStamp &stamp)
{
    if (!stamp.valid())
        return;
    m_known = stamp;
    m_state.DataFileMemo = QDateTime::fromMSecsSinceEpoch(stamp.mtimeNs / kNsPerMs);
}

bool SharedDatabase::changedSince(const FileStamp &current) const
{
    if (!current.valid())
        return false;
    if (!m_state.DataFileMemo.isValid())
        return true; // never loaded or saved here: whatever is on disk is news
    const qint64 knownMs = m_state.DataFileMemo.toMSecsSinceEpoch();
    // The full stamp counts only while it still describes DataFileMemo (the data file code may
    // have loaded or saved on its own since).
    const bool stampKnown = m_known.valid() && m_known.mtimeNs / kNsPerMs == knownMs;
    const qint64 diffNs =
        stampKnown ? current.mtimeNs - m_known.mtimeNs : current.mtimeNs - knownMs * kNsPerMs;
    if (diffNs > -kNsPerMs && diffNs < kNsPerMs) {
        // Two saves within the clock's resolution share a time: the atomic rewrite gives the file
        // a new identity, so a replaced file is still seen.
        return stampKnown && (current.inode != m_known.inode || current.size != m_known.size);
    }
    if (m_settings.flag(QStringLiteral("NotifyNoDataCheck")))
        return true;
    return diffNs > 0;
}

void SharedDatabase::GetDateFromFile()
{
    noteStamp(stampOf(m_state.dataFilePath));
}

bool SharedDatabase::fileChangedOnDisk() const
{
    return changedSince(stampOf(m_state.dataFilePath));
}

bool SharedDatabase::createLock(const QString &lockPath, const QString &computerName,
                                const QString &operation, QString *error)
{
    const Moment now = m_clock.now();
    const QString station = orUnknown(m_station.stationName);
    if (!ScriviFileBlocco(lockPath, station, now, computerName, operation, currentFormats(), error))
        return false;
    m_heldLock = lockPath;
    m_heldLines = QStringList{station, lockMomentText(now), computerName, operation};
    return true;
}

bool SharedDatabase::BloccaDatabase(const QString &lockPath, const QString &computerName,
                                    const QString &operation)
{
    const QString station = orUnknown(m_station.stationName);
    m_lockFolderUnusable = false;
    QString error;
    // Created exclusively: a lock file already there (or a link, or a special file at its name)
    // makes the creation fail, and says which.
    if (createLock(lockPath, computerName, operation, &error))
        return true;
    if (!error.isEmpty()) {
        // Nobody holds the database: the folder cannot be written. "Busy" and the offer to remove
        // a lock that does not exist would send the user the wrong way.
        m_lockFolderUnusable = true;
        const QFileInfo name(lockPath);
        const bool taken = name.isSymLink() || (name.exists() && !name.isFile());
        m_prompter.error(taken ? lockNameTakenText(lockPath, error) : lockNotCreatedText(lockPath, error));
        return false;
    }
    if (QFileInfo::exists(lockPath)) {
        QStringList lines;
        if (!LeggiFileBlocco(lockPath, &lines))
            lines = QStringList{station, QString(), computerName, operation};
        m_prompter.warn(busyText(lines));
    }
    return false;
}

bool SharedDatabase::takeLock()
{
    m_bloccoAcquisito = BloccaDatabase(lockFile(), orUnknown(m_station.computerName), kOperation);
    if (!m_bloccoAcquisito && !m_lockFolderUnusable)
        m_prompter.inform(occupiedText());
    m_holds = m_bloccoAcquisito ? 1 : 0;
    return m_bloccoAcquisito;
}

void SharedDatabase::removeOwnLock()
{
    if (m_bloccoAcquisito && !m_heldLock.isEmpty()) {
        // Only our own lock: if a user removed it and another station took the database since,
        // that station's lock stays.
        QStringList lines;
        if (LeggiFileBlocco(m_heldLock, &lines) && lines == m_heldLines)
            RimuoviFileBlocco(m_heldLock);
    }
    m_bloccoAcquisito = false;
    m_holds = 0;
    m_heldLock.clear();
    m_heldLines.clear();
}

bool SharedDatabase::inRecovery() const
{
    return !m_state.recoveryPath.isEmpty();
}

SharedDatabase::LockResult SharedDatabase::lockForChange()
{
    if (!sharingOn() || m_state.dataFilePath.isEmpty())
        return LockResult::Acquired;
    if (m_bloccoAcquisito) {
        ++m_holds;
        return LockResult::Acquired;
    }
    // In recovery the list is saved to this station's own file, and the data file, which cannot
    // be read, is neither locked nor reloaded: the controller merges it once it can be read.
    if (inRecovery())
        return LockResult::Acquired;
    if (!takeLock())
        return LockResult::Busy;
    if (!QFileInfo::exists(m_state.dataFilePath) || !fileChangedOnDisk())
        return LockResult::Acquired;
    // Another station saved after our last load: bring the list up to date first, under our lock,
    // so nobody can change the file between this reload and the caller's write.
    m_host.closeAllMemoWindows();
    if (!attemptLoad()) {
        removeOwnLock();
        ActCaricaListaExecute(false);
        return LockResult::Busy;
    }
    if (m_syncWaiting)
        finishSync(); // a synchronisation that was waiting for the file is done too
    else
        m_host.rebuildViews();
    return LockResult::Reloaded;
}

bool SharedDatabase::tryLockQuietly()
{
    if (!sharingOn() || m_state.dataFilePath.isEmpty())
        return true;
    if (m_bloccoAcquisito) {
        ++m_holds;
        return true;
    }
    const QString lock = lockFile();
    if (QFileInfo::exists(lock) || !createLock(lock, orUnknown(m_station.computerName), kOperation, nullptr))
        return false;
    m_bloccoAcquisito = true;
    m_holds = 1;
    return true;
}

bool SharedDatabase::acquire()
{
    switch (lockForChange()) {
    case LockResult::Acquired:
        return true;
    case LockResult::Busy:
        return false;
    case LockResult::Reloaded:
        break;
    }
    // Whatever the caller meant to change belongs to the old list: it stops, and the user repeats
    // the command on the new one.
    removeOwnLock();
    m_prompter.inform(staleListText());
    return false;
}

bool SharedDatabase::acquireForSave()
{
    // Taken while a load of the list runs (the conversion of an old layout takes it before it
    // reads the file again): that load is the update, so nothing is reloaded in the middle of it.
    if (m_state.SalvataggioInCorso && sharingOn() && !m_state.dataFilePath.isEmpty() && !inRecovery()) {
        if (m_bloccoAcquisito) {
            ++m_holds;
            return true;
        }
        return takeLock();
    }
    const bool unsaved = m_state.ModificheDB > 0;
    const LockResult result = lockForChange();
    // The save goes on with the list another station wrote; changes of ours that were waiting for
    // it are gone with the old list, and the user must know.
    if (result == LockResult::Reloaded && unsaved)
        m_prompter.inform(staleListText());
    return result != LockResult::Busy;
}

void SharedDatabase::release()
{
    if (m_bloccoAcquisito) {
        // A save made while we held the lock is ours: note the file's full stamp before anyone
        // else can write.
        const qint64 knownMs = m_state.DataFileMemo.isValid() ? m_state.DataFileMemo.toMSecsSinceEpoch() : -1;
        if (knownMs >= 0 && (!m_known.valid() || m_known.mtimeNs / kNsPerMs != knownMs))
            GetDateFromFile();
        // An outer command still holds it: only its own release frees the lock.
        if (m_holds > 1) {
            --m_holds;
            return;
        }
    }
    removeOwnLock();
}

void SharedDatabase::AttivaMonitorDB(bool on)
{
    // The file time is noted by our own loads and saves only: noting it here could hide a save
    // that another station made after our load.
    runMonitorTimer(on);
}

void SharedDatabase::TimerMonitorTriggerTimer()
{
    // In recovery the data file could not be read: nothing of it is in the list to bring up to
    // date, and the controller merges it in as soon as it can be read.
    if (!QFileInfo::exists(m_state.dataFilePath) || m_syncWaiting || inRecovery())
        return;
    if (!fileChangedOnDisk())
        return;
    // Our own save is running: its end notes the new time.
    if (m_state.SalvataggioInCorso)
        return;
    m_host.setSaveSettingsEnabled(false);
    ActCaricaListaExecute(false);
    if (!m_state.SalvataggioInCorso)
        m_host.setSaveSettingsEnabled(true);
    m_host.refreshCalendar();
}

void SharedDatabase::mostraSincronizzazione(bool on)
{
    if (on && sharingOn()) {
        m_host.showSyncPanel(true);
        m_tentativiSync = 0;
        m_syncTicks = 0;
        runSyncTimer(true);
        return;
    }
    runSyncTimer(false);
    m_host.showSyncPanel(false);
}

bool SharedDatabase::attemptLoad()
{
    // The stamp taken before the load: if the file is replaced while we read, the next check
    // still sees a newer file.
    const FileStamp before = stampOf(m_state.dataFilePath);
    if (!m_host.reloadDataFile())
        return false;
    noteStamp(before);
    return true;
}

void SharedDatabase::finishSync()
{
    m_syncWaiting = false;
    m_syncSince = Moment();
    m_host.rebuildViews();
    m_host.setTicking(true);
    mostraSincronizzazione(false);
}

void SharedDatabase::ActCaricaListaExecute(bool byUser, ProtectedModeGuard *guard)
{
    if (m_syncWaiting)
        return;
    if (byUser) {
        if (guard && guard->refuse(ProtectedOperation::CaricaLista))
            return;
        if (m_prompter.question(syncQuestionText(), PromptButtons::OkCancel, PromptIcon::Question) !=
            PromptAnswer::Ok)
            return;
    }
    mostraSincronizzazione(true);
    m_host.setTicking(false);
    // In recovery the list is this station's own and must not be replaced by the data file: the
    // controller merges the data file in once it can be read.
    if (!QFileInfo::exists(m_state.dataFilePath) || inRecovery()) {
        finishSync();
        return;
    }
    m_host.closeAllMemoWindows();
    if (attemptLoad()) {
        finishSync();
        return;
    }
    // The file is busy: the next attempts come from TimerSync, so the program never waits in a
    // loop. Without sharing there is no panel, but the timer still spaces the attempts.
    m_syncWaiting = true;
    m_syncSince = m_clock.now();
    runSyncTimer(true);
}

void SharedDatabase::TimerSyncTimer()
{
    if (!m_syncWaiting) {
        runSyncTimer(false);
        return;
    }
    m_syncTicks = m_syncTicks >= kLastTick ? 0 : m_syncTicks + 1;
    if (m_tentativiSync > MaxAttemptsBeforeQuestion) {
        runSyncTimer(false);
        m_tentativiSync = 0;
        if (m_prompter.question(retryQuestionText(), PromptButtons::RetryCancel, PromptIcon::Question) ==
            PromptAnswer::Retry) {
            runSyncTimer(true);
        } else {
            finishSync();
        }
        return;
    }
    if (m_syncTicks == kLastTick) {
        ++m_tentativiSync;
        if (attemptLoad())
            finishSync();
    }
}

void SharedDatabase::ActSbloccaProtezioneExecute()
{
    const QString lock = lockFile();
    if (!QFileInfo::exists(lock)) {
        m_prompter.inform(QCoreApplication::translate("SharedDatabase",
                                                      "Non è stato rilevato nessun blocco sul file Memo."));
        return;
    }
    const PromptAnswer answer = m_prompter.question(
        QCoreApplication::translate(
            "SharedDatabase",
            "Questa funzione rimuove temporaneamente la protezione sulla scrittura del file MEMO\n\n"
            "e permette di ripristinare le normali operazioni nel caso in cui sia impossibile\n\n"
            "inserire o modificare i Memo a causa del messaggio di protezione. Se si è certi che "
            "nessun altro\n\n"
            "computer in rete stia utilizzando l'elenco Memo procedere con la rimozione del "
            "blocco.\n\n"
            "Si desidera procedere con la rimozione del blocco ?"),
        PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes)
        return;
    QFile::remove(lock);
    if (m_heldLock == lock) {
        m_bloccoAcquisito = false;
        m_holds = 0;
        m_heldLock.clear();
        m_heldLines.clear();
    }
    m_prompter.inform(
        QCoreApplication::translate("SharedDatabase", "Blocco sul file Memo rimosso correttamente."));
}

void SharedDatabase::saveNetworkSettings()
{
    if (!m_networkFile.isEmpty())
        salvaImpostazioniRete(m_settings, m_networkFile, m_prompter);
}

void SharedDatabase::cbNotificaClick(bool on)
{
    m_settings.setFlag(QStringLiteral("FileNotify"), on);
    m_settings.setFlag(QStringLiteral("NotifyNoDataCheck"), on);
    AttivaMonitorDB(on);
    saveNetworkSettings();
}

void SharedDatabase::cbNotificaMonitorAttivoClick()
{
    runMonitorTimer(sharingOn());
    saveNetworkSettings();
}

void SharedDatabase::cbNotificaSenzaVerificaDataClick()
{
    saveNetworkSettings();
}

} // namespace vorteka

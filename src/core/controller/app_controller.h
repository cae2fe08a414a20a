#pragma once

#include "calendar/holiday_book.h"
#include "controller/alert_session.h"
#include "controller/favourites.h"
#include "controller/firing_ledger.h"
#include "controller/services.h"
#include "controller/startup_options.h"
#include "memo/backup.h"
#include "memo/data_file.h"
#include "memo/list_commands.h"
#include "memo/memo_list.h"
#include "memo/memo_list_model.h"
#include "memo/store_interfaces.h"
#include "settings/settings_model.h"
#include "shared/approved_commands.h"
#include "shared/shared_database.h"
#include "shared/user_session.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/timer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vorteka {

class Prompter;

// The services the controller works through. All must outlive it.
struct ControllerServices
{
    const Clock &clock;
    Prompter &prompter;
    AlertPresenter &presenter;
    SoundService &sound;
    ProgramService &programs;
    PowerService &power;
    ScreenSaverService &screenSaver;
    AutostartService &autostart;
    // The controller's timers, and those of the alerts and the shared database it owns.
    TimerFactory &timers = eventLoopTimers();
};

// What the program entry knows when the main window is created.
struct ControllerSetup
{
    QStringList arguments;   // the command line, without the program itself
    QString documentsFolder; // the user's Documents folder; empty when there is none
    QString programFolder;   // the folder of the program files, with its final "/"
    QString programPath;     // the main program's full path (caption of a few messages)
    QString programBaseName = QStringLiteral("vorteka"); // beside it: <name>.snd / <name>.prg
    QString computerName;                                // host name
    QString stationAddress;                              // first IPv4 address, for the station's mark
    // The tag of this machine and user in the station's mark (stationTag); empty: thisStationTag().
    QString stationTag;
};

// Options of ours that the settings file does not hold.
struct ControllerOptions
{
    // The maker's web site named by the first-run Memo.
    QString webSiteAddress = QStringLiteral("https://www.vorteka.it");
    // Program names beside the main program.
    QString starterName = QStringLiteral("vorteka-start");
    QString controlCenterName = QStringLiteral("vorteka-cc");
    // Start-up reads the data file on a worker thread, the window answering meanwhile; off, it is
    // read at once inside TimerStarterTimer (what tests drive step by step).
    bool backgroundLoad = false;
    // With backgroundLoad, start-up's catch-up moves on at most this many rows a turn.
    int catchUpSlice = 20000;
    // What a tick finds unsaved is written on the next turn when the data file is not shared: a
    // long list's search and its save in one turn held the window for a tenth of a second.
    bool tickSaveOnLaterTurn = false;
};

// What the tray icon shows.
struct TrayState
{
    bool alertIcons = false; // ImageListIconsA cycling, else the idle list
    int icon = 32;           // index in the idle list: 32 monitoring off, 1..31 the day, 0 otherwise
    bool blinking = false;
    int blinkIntervalMs = 400;
    QString tip;
    bool responsive = false; // reacts to the mouse
};

// What the status bar and the clock label show.
struct StatusState
{
    int kindPicture = MemoKind::NessunMemo; // panel 0
    QString nextMemoText;                   // panel 1 and the bar's hint
    QString nextMessage;                    // panel 2
    QString pOra;                           // the current time
    QString labDataOraFesta;                // today's date and holidays
    QString monitorHint;                    // ActMonitoraggio's hint
};

// The application controller: owns the Memo list, the settings, the monitor, the alert sessions,
// start-up and leaving, and the commands of other programs. It runs its own timers; the main
// window observes it and forwards its events; nothing here draws anything.
class AppController
    : public QObject
    , public ListCommandHost
    , public MemoPresenter
    , public AlertHost
    , public SharedDatabaseHost
{
    Q_OBJECT

public:
    // What the data file's loads and saves need: prompter, clock, formats, state and, with sharing
    // on, the shared database's save lock.
    DataFileEnv dataEnv();
    // The recovery files beside the data file join the list: at start-up, and once a data file
    // that could not be opened can be read again (its Memo join the list too, and saves go back
    // to it). The list is saved to the data file and only then are the recovery files set aside.
    // Quiet: false, with the list as it was, while that cannot be done yet; the tick tries again.
    bool mergeRecoveryFiles();
    // Recovery files wait to be merged (or the list waits in one): the tick tries.
    bool recoveryPending() const { return m_recoveryMergeDue || !m_dataState.recoveryPath.isEmpty(); }
    static constexpr int DefaultMaxAlertWindows = 15;

    AppController(const ControllerServices &services, const ControllerSetup &setup,
                  const ControllerOptions &options = ControllerOptions(), QObject *parent = nullptr);
    ~AppController() override;

    // ---- Start-up and leaving ----
    QString nomeIstanza() const { return m_nomeIstanza; }
    QString cartellaBase() const { return m_cartellaBase; }
    QString cartellaUtente() const { return m_session.userFolder; }
    QString starterPath() const { return m_starterPath; }
    const FilePaths &paths() const { return m_paths; }
    const UserSession &session() const { return m_session; }
    bool modalitaProtetta() const { return m_session.modalitaProtetta; }
    bool multiUser() const { return m_session.multiUser(); }

    // FormCreate: settings, fonts, auto-start; the start-up timer is then due in 1000 ms.
    void FormCreate();
    // TimerStarterTimer: the second stage of start-up (run by the start-up timer, or at once by
    // a caller that does not wait for it). startupFinished() follows.
    void TimerStarterTimer();
    // The list read at start-up is taken over now if it is still being read (waiting for the
    // read): what changes the list before start-up ends calls it, so nothing is added to a list
    // that the file's Memo would then join out of order, or saved before they are in it.
    void ensureListLoaded();
    // Start-up's data file is still being read.
    bool listLoading() const { return m_startupRead != nullptr; }
    // The worker has read the file; the list waits to be taken over on this thread.
    bool listReadDone() const;
    // Start-up has taken over the data file's list: from now on it may be saved.
    bool listLoaded() const { return m_listLoaded; }
    // FormShow: `firstTime` runs the once-only work (the saved kind filter, the update reminder).
    void FormShow(bool firstTime);
    // "&Uscita dal Programma". False when protected mode disables it.
    bool ActUscitaExecute();
    // Every close request of the main window: true when the window may close.
    bool FormCloseQuery();
    // The window closes: windows, saves.
    void FormClose();
    // "&Salva Impostazioni": settings, network settings and both favourite lists.
    bool ActSalvaImpostazioniExecute();

    bool uscitaForzata() const { return m_uscitaForzata; }
    bool richiestaUscita() const { return m_richiestaUscita; }
    bool avvioInCorso() const { return m_avvioInCorso; }
    bool primoAvvio() const { return m_primoAvvio; }
    QString fileDaAprireAllUscita() const { return m_fileDaAprire; }
    int exitCode() const { return m_uscitaForzata ? 1 : 0; }
    // Which actions are enabled (protected mode and missing programs disable some).
    bool actionEnabled(const QString &objectName) const;

    // ---- Monitor ----
    // TimerRefreshTimer: one tick, run by the monitor's timer while ticking().
    void tick();
    bool ticking() const { return m_refreshTimer->isActive(); }
    int refreshIntervalMs() const { return m_refreshIntervalMs; }
    // CercaProssimoMemo.
    int CercaProssimoMemo(bool riordina);
    void ActMonitoraggioExecute();
    bool monitoring() const { return m_monitoring; }
    void ActMostraMemoExecute();
    bool mostraMemoEnabled() const { return m_prossimo >= 0; }
    void AggiornaIconaTray(int change);
    bool NotificaFestivita(bool show, const QDate &day);
    void MostraMemoScaduti();
    void AggiornaFormatiData();
    int prossimoMemo() const { return m_prossimo; }
    int finestreAperte() const { return m_finestreAperte; }
    int memoInVideo() const { return m_memoInVideo; }
    const TrayState &tray() const { return m_tray; }
    // The tray ignores the mouse while a modal window of the program (the editor) is open.
    void setTrayResponsive(bool on)
    {
        m_tray.responsive = on;
        emit trayChanged();
    }
    const StatusState &status() const { return m_status; }
    // Where the system's formats are read from at every tick (default: the process-wide ones).
    void setFormatsSource(std::function<LocaleFormats()> source) { m_formatsSource = std::move(source); }
    const LocaleFormats &formats() const { return m_formats; }

    // ---- Showing Memo ----
    // ShowMemo: text, sound, program, run-only and kind are used only without a Memo.
    void ShowMemo(const QString &text, const QString &sound, const QString &program, bool runOnly, int kind,
                  MemoRecord *memo, bool live);
    void ActTestExecute();
    void ActTestPostITExecute();
    void ActCloseAllMemosExecute();
    void ActRidisegnaMemoExecute();
    bool closeAllMemosEnabled() const { return m_closeAllEnabled; }
    // Open alert sessions, oldest first.
    std::vector<AlertSession *> alertSessions() const;
    AlertSession *sessionOf(const MemoRecord &memo) const;
    // A PostIT note of a Memo opened or closed (MemoInVideo counts them).
    void noteOpened() { ++m_memoInVideo; }
    void noteClosed() { --m_memoInVideo; }

    // ---- Actions ----
    void SuonaFile(const QString &name, SoundMode mode);
    void SuonaRisorsa(int number, SoundMode mode);
    bool EseguiProgramma(const QString &command, bool showErrors, const QString &separator);
    bool SpegniComputer();
    // MSG_SPEGNIMENTO: the shutdown request of a closing shutdown alert window.
    void richiestaSpegnimento();
    Favourites &favourites() { return m_favourites; }
    // Favourites page: add a sound (only an existing file); add a program (asks when missing).
    bool addFavouriteSound(const QString &path);
    bool addFavouriteProgram(const QString &command);
    // btnPlaySound: plays an existing file, else the error message.
    bool playFavouriteSound(const QString &path);
    // btnExe.
    bool runFavouriteProgram(const QString &command);

    // ---- Messages between programs and the session ----
    // The handler of the commands of other programs: 1 for the four known, 0 otherwise.
    int handleCommand(quint32 command);
    // End of session: may the session end? (refused while the shared database's lock file exists)
    bool queryEndSession() const;
    void endSession();
    void suspend();
    void resume();
    // cbAvviaAuto clicked.
    void cbAvviaAutoClick(bool on);
    // The balloon timer (1 s): runs while the option is on and no balloon is up; the balloon's
    // end restarts it.
    bool popupTimerActive() const { return m_popupTimer->isActive(); }
    void cbNotificaPopupClick(bool on);
    void TimerPopupTimer();
    // The tray shows the balloon: it stays up ten seconds, or until it is clicked.
    void balloonShown();
    bool balloonUp() const { return m_balloonTimer->isActive(); }
    // The balloon has gone (or could not be shown): the count starts again.
    void balloonGone();
    QString balloonText() const;
    void ActControlCenterExecute();
    // "&Disconnetti".
    void ActDisconnettiUtenteExecute();
    // cbIconCalendar clicked: refresh the icon.
    void cbIconCalendarClick() { AggiornaIconaTray(0); }

    // ---- Backups ----
    // TimerAutoSave (60 s): runs while automatic backups are on; the handler writes the backup
    // when its interval has passed.
    bool autoSaveTimerActive() const { return m_autoSaveTimer->isActive(); }
    void TimerAutoSaveTimer();
    // A click on either backup option restarts the minute count.
    void backupOptionsChanged()
    {
        m_autoBackup.restart();
        updateAutoSaveTimer();
    }
    bool ActBackupExecute();
    bool ActRestoreExecute();
    bool ActOpenFileExecute(const QString &path);
    bool ActMergeMemoExecute(const QString &path);
    // Import of an exchange file into the list.
    bool ActImportaExecute(const QString &path);
    // The list replaced by the Memo of a data file chosen as the new one (no question here).
    bool loadListFrom(const QString &path);

    // ---- Model ----
    SettingsModel &settings() { return m_settings; }
    // The holidays the calendar shows and the notices name.
    HolidayBook &holidays() { return m_holidays; }
    MemoList &list() { return m_list; }
    MemoListModel &view() { return m_view; }
    ListCommands &commands() { return *m_commands; }
    DataFileState &dataState() { return m_dataState; }
    ProtectedModeGuard &protection() { return *m_protection; }
    SharedDatabase &sharedDatabase() { return *m_shared; }
    QString marcaPostazione() const { return m_view.marcaPostazione(); }
    // The editor (ModificaMemo), installed by the GUI: true when the user confirmed.
    void setEditor(std::function<bool(MemoRecord *)> editor) { m_editor = std::move(editor); }
    // The exit question: true for OK, with the state of "Esegui Vorteka al Prossimo Riavvio".
    // Default: a question through the Prompter that keeps the auto-start setting.
    void setExitQuestion(std::function<bool(bool &reload)> question) { m_exitQuestion = std::move(question); }

    // ListCommandHost
    int cercaProssimoMemo(bool riordina) override { return CercaProssimoMemo(riordina); }
    bool saveDataFile() override;
    bool editMemo(MemoRecord *memo) override;
    // The user set this Memo here (editor, command line): its program and shutdown order are
    // trusted from now on.
    void approveMemoActions(const MemoRecord &memo);
    // After the editor changed `before` into `after`: trusts what the user typed or chose there.
    void approveEditedMemo(const MemoRecord &before, const MemoRecord &after);
    const ApprovedCommands &approvedCommands() const { return m_approved; }
    void addPendingChange() override { ++m_dataState.ModificheDB; }
    void refreshCalendar() override { requestCalendarRefresh(); }
    void setTicking(bool on) override { setRefreshActive(on); }
    bool noPostITDisabilitati() const override;

    // MemoPresenter (the list commands open and close windows through the controller)
    void showMemo(MemoRecord &memo, bool live) override;
    void raiseWindow(MemoRecord &memo) override;
    void closeWindow(MemoRecord &memo, bool animated) override;

    // AlertHost
    void playAlertSound(const QString &file) override { SuonaFile(file, SoundMode::Async); }
    bool deleteMemoFromAlert(MemoRecord &memo) override;
    void memoChangedFromAlert() override { CercaProssimoMemo(true); }
    void editMemoFromAlert(MemoRecord &memo) override;
    bool snoozeFromAlert(MemoRecord &memo, int minutes) override;
    void alertClosed(AlertSession &session, bool animated) override;
    TimerFactory &timers() override { return m_s.timers; }

    // SharedDatabaseHost
    bool reloadDataFile() override;
    void closeAllMemoWindows() override { ActCloseAllMemosExecute(); }
    void rebuildViews() override;
    void showSyncPanel(bool on) override;
    void setSaveSettingsEnabled(bool enabled) override;
    // The shared database's change detection (TimerMonitorTrigger).
    bool monitorTriggerActive() const { return m_shared->monitorTimerActive(); }
    int monitorTriggerIntervalMs() const { return m_shared->monitorIntervalMs(); }
    bool syncPanelVisible() const { return m_syncPanel; }
    bool saveSettingsEnabled() const { return m_saveSettingsEnabled; }

signals:
    void trayChanged();
    void statusChanged();
    // The second stage of start-up is done (the list is loaded, the monitor runs).
    void startupFinished();
    // Start-up began or ended reading the data file on its worker thread (listLoading()).
    void listLoadingChanged();
    // The main window closes (normal exit path, FormCloseQuery decides).
    void closeMainWindowRequested();
    void restoreRequested();
    void minimiseRequested();
    void calendarTodayRequested(const QDate &today);
    void calendarRefreshRequested();
    // The same for a list that changed: the bold days and the day view may come on turns of their
    // own.
    void calendarRefreshInStepsRequested();
    void scrollToMemoRequested(vorteka::MemoRecord *memo);
    void agendaRequested();
    void updateCheckRequested();
    void balloonRequested(const QString &title, const QString &text);
    // The shared database's waiting panel or the state of "&Salva Impostazioni" changed.
    void sharedStateChanged();

private:
    void setRefreshActive(bool active);
    // The backup minute runs exactly while automatic backups may be written.
    void updateAutoSaveTimer();
    bool autoSaveWanted() const;
    void refreshTexts(const Moment &now);
    bool fireDue(const Moment &now);
    qint64 liveWindowStart(const Moment &now) const;
    Moment searchMoment(const Moment &now) const;
    bool dueForShowing(const MemoRecord &memo, const QString &marca) const;
    void advanceFired(MemoRecord &memo, const Moment &now);
    void openSession(std::unique_ptr<AlertSession> session);
    void runMemoProgram(const MemoRecord *memo, const QString &commandLine, const QString &memoText);
    void askPendingCommands();
    bool confirmUntrusted(const QString &text, const QStringList &changes, const QString &entry,
                          bool shutdown);
    void openWaitingAlerts();
    int maxMemoInVideo();
    AlertSession *waitingSessionOf(const MemoRecord &memo) const;
    void flushUnshown();
    // Collects the Memo that cannot have a window while it lives; one summary window at its end.
    class UnshownBatch
    {
    public:
        explicit UnshownBatch(AppController &c);
        ~UnshownBatch();
        UnshownBatch(const UnshownBatch &) = delete;
        UnshownBatch &operator=(const UnshownBatch &) = delete;

    private:
        AppController &m_c;
    };
    bool searchIsStale() const;
    AlertOptions alertOptions() const;
    void purgeClosedAlerts();
    void dropLostMemos();
    // The list is about to be replaced: every alert session forgets its record.
    void detachAlertsFromList();
    bool saveIfPending();
    bool writeDataFile();
    void saveAfterTick();
    // Removes the snooze copies that were shown and closed; true when some went.
    bool removeUsedSnoozes();
    void PrimoAvvio();
    bool settleDataFile();
    struct StartupRead;
    void continueStartup();
    void loadStartupList(StartupRead *read);
    void readStartupList(StartupRead *read);
    void finishStartup(bool settled);
    void catchUpStartupList(int from, bool monitorNow);
    void finishStartupSearch(bool settled, bool monitorNow);
    // The calendar's bold days and day view follow the list on later turns, once for all the
    // changes of a turn.
    void requestCalendarRefresh();
    void applyAutostart();
    void requestClose();
    template<typename Operation>
    bool withBackupEnv(Operation operation);
    QString starterOrProgramPath() const;

    ControllerServices m_s;
    ControllerSetup m_setup;
    ControllerOptions m_options;

    QString m_nomeIstanza;
    QString m_cartellaBase;
    QString m_starterPath;
    UserSession m_session;
    StartupOptions m_startup;
    FilePaths m_paths;

    SettingsModel m_settings;
    HolidayBook m_holidays{m_settings};
    LocaleFormats m_formats;
    std::function<LocaleFormats()> m_formatsSource;
    MemoList m_list;
    MemoListModel m_view;
    DataFileState m_dataState;
    std::unique_ptr<ProtectedMode> m_protection;
    std::unique_ptr<SharedDatabase> m_shared;
    std::unique_ptr<ListCommands> m_commands;
    Favourites m_favourites;
    std::function<bool(MemoRecord *)> m_editor;
    MemoRecord *m_editing = nullptr; // the Memo the editor has open
    std::function<bool(bool &)> m_exitQuestion;

    // Leaving.
    bool m_uscitaForzata = false;
    bool m_richiestaUscita = false;
    bool m_avvioInCorso = false;
    bool m_primoAvvio = false;
    bool m_listLoaded = false;       // start-up settled and loaded the list: only then is it saved
    bool m_recoveryMergeDue = false; // recovery files were found beside the data file at start-up
    bool m_mergingRecovery = false;
    bool m_closed = false;
    QString m_fileDaAprire;
    bool m_controlCenterEnabled = false;

    // Monitor.
    int m_prossimo = -1;
    MemoRecord *m_prossimoMemo = nullptr;
    quint64 m_removalsAtSearch = 0;
    Moment m_ultimoControllo;
    QDate m_lastTickDay;
    bool m_monitoring = false;
    bool m_firing = false; // the Memo of a tick are being shown
    Moment m_lastTickAt;   // the last tick that looked at the due Memo (invalid before the first)
    Moment m_pastShownAt;  // the past Memo were shown as of this moment, and no tick ran since
    FiringLedger m_ledger;
    std::unique_ptr<Timer> m_refreshTimer;
    std::unique_ptr<Timer> m_starterTimer;
    std::unique_ptr<StartupRead> m_startupRead; // the data file being read at start-up
    bool m_startupRestPending = false;          // what follows the read has yet to run
    bool m_calendarDue = false;                 // the calendar follows the list on a later turn
    bool m_tickSaveDue = false;                 // the tick's save follows on a later turn
    bool m_saveRefused = false;                 // the last save of the list did not reach the disk
    int m_refreshIntervalMs = 0;
    int m_finestreAperte = 0;
    int m_memoInVideo = 0;
    TrayState m_tray;
    StatusState m_status;

    // Alerts.
    std::vector<std::unique_ptr<AlertSession>> m_alerts;
    std::vector<std::unique_ptr<AlertSession>> m_closedAlerts;
    std::deque<std::unique_ptr<AlertSession>> m_waitingAlerts; // live alerts beyond the window limit
    UnshownMemos m_unshown;                                    // Memo beyond it, for the summary
    int m_unshownDepth = 0;
    // What the batch running now read once: the screen saver woken (or not wanted), the limit of
    // alert windows, the line-break marker.
    struct BatchSettings
    {
        bool screenSaverDone = false;
        std::optional<int> maxInVideo;
        std::optional<QChar> marker;
    };
    BatchSettings m_batch;
    bool m_countdownRunning = false;

    // Trust: what this user lets Memo run, and the questions about the rest.
    ApprovedCommands m_approved;
    struct PendingCommand
    {
        QString commandLine;
        QString memoText;
        QString entry;       // what "always" approves: the Memo as it fired
        QStringList changes; // what differs from the nearest approval
    };
    QList<PendingCommand> m_pendingCommands;
    bool m_askingCommands = false;
    struct UntrustedShutdown
    {
        QString entry;
        QStringList changes;
    };
    std::map<const AlertSession *, UntrustedShutdown> m_untrustedShutdowns; // session -> its question
    bool m_closeAllEnabled = true;
    bool m_closingAll = false;
    int m_alertDepth = 0;
    bool m_snoozeSweepDue = true; // a snooze copy may be ready to go: removeUsedSnoozes walks the list
    quint64 m_removalsSeenBySessions = 0;

    AutoBackupCounter m_autoBackup;
    std::unique_ptr<Timer> m_autoSaveTimer;

    // Shared database.
    bool m_syncPanel = false;
    bool m_saveSettingsEnabled = true;

    // Balloon.
    std::unique_ptr<Timer> m_popupTimer;
    std::unique_ptr<Timer> m_balloonTimer;
    int m_popupTag = 0;
};

} // namespace vorteka

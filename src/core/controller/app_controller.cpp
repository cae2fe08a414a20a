// The application controller's life: its creation, the two stages of start-up and the way out.
#include "controller/app_controller.h"

#include "controller/controller_texts.h"
#include "controller/shutdown_countdown.h"
#include "memo/recovery_files.h"
#include "memo/recurrence.h"
#include "settings/settings_file.h"
#include "shared/lock_file.h"
#include "shared/network_path.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/file_lock.h"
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

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace vorteka {

namespace {

// The second stage of start-up comes a second after the first, once the window has been drawn.
constexpr int StarterDelayMs = 1000;

QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// The data file read by a worker thread at start-up, with the file's state before the read: the
// list is taken over on the main thread only if the file is still the one read.
struct AppController::StartupRead
{
    QString path;
    DataFileReadOptions options;
    SharedDatabase::FileStamp before;
    std::optional<DataFileContents> contents;
    std::atomic<bool> done{false};
    std::thread worker;
};

AppController::AppController(const ControllerServices &services, const ControllerSetup &setup,
                             const ControllerOptions &options, QObject *parent)
    : QObject(parent)
    , m_s(services)
    , m_setup(setup)
    , m_options(options)
    , m_formats(currentFormats())
    , m_formatsSource([] { return currentFormats(); })
    , m_view(m_list)
    , m_refreshTimer(services.timers.make())
    , m_starterTimer(services.timers.make(true))
    , m_autoSaveTimer(services.timers.make())
    , m_popupTimer(services.timers.make())
    , m_balloonTimer(services.timers.make(true))
{
    m_balloonTimer->onTimeout([this] { balloonGone(); });
    m_refreshTimer->onTimeout([this] {
        tick();
        emit statusChanged();
    });
    m_starterTimer->onTimeout([this] { TimerStarterTimer(); });
    m_autoSaveTimer->onTimeout([this] { TimerAutoSaveTimer(); });
    m_popupTimer->onTimeout([this] { TimerPopupTimer(); });

    // Creation of the main window: folders, switches, paths, defaults.
    m_setup.programFolder = withSlash(m_setup.programFolder);
    m_nomeIstanza = vorteka::nomeIstanza(m_setup.arguments);
    m_cartellaBase = vorteka::cartellaBase(m_setup.documentsFolder);
    m_starterPath = m_setup.programFolder + m_options.starterName;
    m_startup = parseStartupOptions(m_setup.arguments, m_cartellaBase);
    m_session = m_startup.session;
    m_paths = filePathsFor(m_cartellaBase, m_session.userFolder, m_startup.extraMemoFile);
    m_settings.setUserFolder(m_session.userFolder);
    m_dataState.dataFilePath = m_paths.dataFile;

    m_protection = std::make_unique<ProtectedMode>(m_session, m_s.prompter);
    m_shared = std::make_unique<SharedDatabase>(
        m_settings, m_dataState, *this, m_s.prompter, m_s.clock,
        StationIdentity{m_setup.computerName, m_setup.computerName.toUpper()}, m_s.timers);
    m_shared->setNetworkSettingsFile(m_paths.network);
    m_commands = std::make_unique<ListCommands>(
        ListCommandServices{m_list, m_view, m_s.prompter, *this, *m_protection, *m_shared, *this, m_s.clock});
    m_view.setCheckable(!m_session.modalitaProtetta);
    connect(&m_view, &MemoListModel::enabledChangedFromView, this,
            [this](MemoRecord *memo) { m_commands->enabledChangedFromView(*memo); });

    m_tray.icon = 32;
    m_ultimoControllo = m_s.clock.now();
    m_lastTickDay = m_ultimoControllo.date();
    m_status.monitorHint = QCoreApplication::translate("AppController", "Attiva il Monitoraggio Allarmi");
}

AppController::~AppController()
{
    // A start-up read still running writes into what is destroyed below.
    if (m_startupRead && m_startupRead->worker.joinable())
        m_startupRead->worker.join();
    // Windows still open belong to records that die with the list: unlink them first.
    for (const auto &session : m_alerts) {
        if (MemoRecord *memo = session->memo())
            memo->window = nullptr;
        m_s.presenter.forgetAlert(*session);
    }
}

// ---------------------------------------------------------------------------------------------
// Start-up and leaving

void AppController::FormCreate()
{
    m_avvioInCorso = true;
    setRefreshActive(false);
    m_refreshIntervalMs = 0;
    m_dataState.SalvataggioInCorso = false;
    m_commands->ImpostaFiltroTipo(MemoKind::TuttiIMemo);

    if (QFileInfo::exists(m_paths.settings) || QFileInfo::exists(m_paths.network)) {
        SettingsPaths sp{m_cartellaBase, m_session.userFolder};
        caricaImpostazioniAvvio(m_settings, sp, m_s.prompter, product::version());
    } else {
        applicaControlliAvvio(m_settings);
    }
    bool markChanged = false;
    const QString mark = ensureStationMark(m_settings, m_setup.stationAddress, &markChanged);
    // The kept mark is shared by every computer that shares this home folder: the tag makes it
    // this machine's and this user's.
    m_view.setMarcaPostazione(
        stationMarkOf(mark, m_setup.stationTag.isEmpty() ? thisStationTag() : m_setup.stationTag));
    if (markChanged)
        salvaImpostazioniRete(m_settings, m_paths.network, m_s.prompter);
    m_view.setDefaultColour(m_settings.valueForControl(ctl::PanBackColor).toInt());
    m_holidays.open(m_paths.holidays, &m_s.prompter);
    m_controlCenterEnabled = QFileInfo(m_setup.programFolder + m_options.controlCenterName).isFile();
    emit trayChanged();
    m_starterTimer->start(StarterDelayMs);
}

bool AppController::settleDataFile()
{
    const QString local = m_settings.text(QStringLiteral("DataFile"));
    QString net = m_settings.text(QStringLiteral("DataFileNET"));
    if (net.isEmpty())
        net = local;
    m_dataState.dataFilePath = net;
    if (QFileInfo::exists(net) || sameFilePath(net, local))
        return true;
    for (;;) {
        PromptRequest request;
        request.text = ControllerTexts::fileDatiNonTrovato(net);
        request.icon = PromptIcon::Question;
        request.buttons = PromptButtons::AbortRetryIgnore;
        const PromptAnswer answer = m_s.prompter.ask(request);
        if (answer == PromptAnswer::Retry) {
            if (QFileInfo::exists(net))
                return true;
            continue;
        }
        if (answer == PromptAnswer::Ignore) {
            if (m_s.prompter.question(ControllerTexts::confermaFileLocale(), PromptButtons::YesNo) ==
                PromptAnswer::Yes)
                return true;
            continue;
        }
        // Abort: leave at once, saving nothing.
        m_richiestaUscita = true;
        m_uscitaForzata = true;
        m_settings.setValueForControl(ctl::cbNotifica, false);
        m_settings.setValueForControl(ctl::cbNotificaErrori, false);
        return false;
    }
}

void AppController::TimerStarterTimer()
{
    // Run at once by a caller that does not wait: the timer must not run it a second time.
    m_starterTimer->stop();
    if (!settleDataFile()) {
        finishStartup(false);
        return;
    }
    const QString path = m_dataState.dataFilePath;
    const QString local = m_settings.text(QStringLiteral("DataFile"));
    const QString net = m_settings.text(QStringLiteral("DataFileNET"));
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        if (PercorsoDiRete(path) && sameFilePath(path, net))
            m_settings.setValueForControl(ctl::cbNotifica, true);
    } else {
        m_settings.setValueForControl(ctl::cbNotifica, false);
        m_settings.setValueForControl(ctl::cbNotificaErrori, false);
        m_dataState.dataFilePath = local;
    }
    m_paths.dataFile = m_dataState.dataFilePath;
    m_paths.backup = m_settings.text(QStringLiteral("BackupFile"));
    m_paths.lockFile = lockPathFor(m_dataState.dataFilePath);

    if (m_options.backgroundLoad && exists) {
        // A long list is parsed while the window, the tray and the command channel go on
        // answering; the rest of start-up follows once it is read.
        auto read = std::make_unique<StartupRead>();
        read->path = m_dataState.dataFilePath;
        read->options = dataEnv().readOptions();
        StartupRead *job = read.get();
        job->worker = std::thread([this, job] {
            try {
                job->before = SharedDatabase::stampOf(job->path);
                job->contents = readDataFile(job->path, job->options);
            } catch (const std::exception &) {
                // Out of memory, say: the main thread reads the file again and reports it.
                job->contents.reset();
            }
            job->done = true;
            // Dropped with the controller if it is gone by then; its destructor waits for us.
            QMetaObject::invokeMethod(
                this, [this] { continueStartup(); }, Qt::QueuedConnection);
        });
        m_startupRead = std::move(read);
        m_startupRestPending = true;
        emit listLoadingChanged();
        return;
    }
    loadStartupList(nullptr);
    finishStartup(true);
}

bool AppController::listReadDone() const
{
    return m_startupRead && m_startupRead->done;
}

void AppController::ensureListLoaded()
{
    if (!m_startupRead)
        return;
    const std::unique_ptr<StartupRead> read = std::move(m_startupRead);
    read->worker.join();
    loadStartupList(read.get());
    emit listLoadingChanged();
}

void AppController::continueStartup()
{
    if (!m_avvioInCorso || m_closed) {
        // Leaving before the list was read: nothing is taken over, so nothing can be saved.
        if (m_startupRead)
            m_startupRead->worker.join();
        m_startupRead.reset();
        return;
    }
    if (!std::exchange(m_startupRestPending, false))
        return;
    ensureListLoaded(); // unless a Memo handed over took the list over already
    finishStartup(true);
}

void AppController::loadStartupList(StartupRead *read)
{
    m_listLoaded = true;
    readStartupList(read);
    // Recovery files left beside the data file by an earlier run join the list now, unless this
    // run cannot open the data file either: then they join it with this run's once it can.
    if (m_dataState.recoveryPath.isEmpty() && !recoveryFilesOf(m_dataState.dataFilePath).isEmpty()) {
        m_recoveryMergeDue = true;
        mergeRecoveryFiles();
    }
}

void AppController::readStartupList(StartupRead *read)
{
    if (!QFileInfo::exists(m_dataState.dataFilePath)) {
        m_primoAvvio = true;
        return;
    }
    // Memo added while the file was being read (the editor, a Memo handed over) stay beside it.
    const bool addedMeanwhile = !m_list.isEmpty();
    DataFileEnv env = dataEnv();
    bool loaded = false;
    // A writer that began before this program ran (vorteka-cli add, which found nobody to hand its
    // Memo to) holds the file until its write is whole: the file is read, or what was read is
    // compared with it, once that write is done. Writers that come later find this program.
    {
        FileWriteLock writer(m_dataState.dataFilePath);
        writer.lock(env.writerWaitMs);
    }
    if (read && read->contents && read->before.valid() &&
        SharedDatabase::stampOf(m_dataState.dataFilePath) == read->before) {
        loaded = NewCaricaListaAllarmi19(m_dataState.dataFilePath, m_list, false, false, env,
                                         std::move(*read->contents));
    } else {
        // Written meanwhile (or never read): read what is there now.
        loaded = NewCaricaListaAllarmi19(m_dataState.dataFilePath, m_list, false, false, env);
    }
    if (!loaded) {
        // A data file that cannot even be read must never be written over with the list of
        // this run: the user is told, and the list is kept in a recovery file beside it.
        QString reason;
        if (!readTextFile(m_dataState.dataFilePath, nullptr, &reason)) {
            m_dataState.recoveryPath = recoveryPathFor(m_dataState.dataFilePath, m_s.clock.now());
            m_s.prompter.error(
                datafile_text::openFailed(m_dataState.dataFilePath, reason, m_dataState.recoveryPath));
        }
    }
    if (addedMeanwhile)
        ++m_dataState.ModificheDB;
}

void AppController::finishStartup(bool settled)
{
    // Start monitoring at once: its own search is the start-up's search, not a second one.
    const bool monitorNow = m_settings.valueForControl(ctl::cbMonitorizzaSubito).toBool() && !m_monitoring;
    if (settled) {
        // The first start that keeps a list of trusted commands: what the user's own data file
        // holds was set by this user. A shared file may hold anyone's, and so may a file or a
        // folder another user can write: nothing is taken from them.
        m_approved.setPath(m_session.userFolder + QLatin1String(kApprovedCommandsFile));
        if (!m_approved.exists()) {
            const bool ownFile =
                !m_shared->sharingOn() && ApprovedCommands::writableOnlyByUser(m_dataState.dataFilePath);
            m_approved.addAll(ownFile ? ApprovedCommands::entriesOf(m_list) : QStringList());
        }
        Favourites::load(m_paths.sounds, m_favourites.sounds);
        Favourites::load(m_paths.programs, m_favourites.programs);
        if (!m_paths.extraMemo.isEmpty() && QFileInfo::exists(m_paths.extraMemo)) {
            DataFileEnv env = dataEnv();
            NewCaricaListaAllarmi19(m_paths.extraMemo, m_list, m_startup.replaceList, false, env);
        }

        try {
            if (m_settings.valueForControl(ctl::cbAttivaTutto).toBool())
                m_commands->ActEnableAllExecute(true);
            if (m_settings.valueForControl(ctl::cbShowOldMemo).toBool())
                MostraMemoScaduti();
            if (m_primoAvvio)
                PrimoAvvio();
        } catch (const std::exception &) {
            // Start-up goes on whatever happened here.
        }
        if (m_options.backgroundLoad) {
            // A long list's catch-up and its search are steps of their own: the window answers
            // in between.
            runOnLaterTurn(this, [this, monitorNow] {
                if (!m_closed)
                    catchUpStartupList(0, monitorNow);
            });
            return;
        }
    }
    finishStartupSearch(settled, monitorNow);
}

void AppController::catchUpStartupList(int from, bool monitorNow)
{
    // What the search that follows would do first: the past Memo move on, judged as any search
    // judges them. The list is put in order by that search, and any search that runs in between
    // (a command) catches up and sorts by itself; the tick does not run before that search.
    // Tens of thousands of moved Memo take a tenth of a second: a slice a turn. Rows a command
    // adds, removes or sorts meanwhile may be looked at twice or not at all here: the search
    // catches up whatever is left.
    const int to = from + std::max(m_options.catchUpSlice, 1);
    try {
        AllineaMemoScaduti(m_list, from, to, searchMoment(m_s.clock.now()), m_formats);
    } catch (const std::exception &) {
    }
    runOnLaterTurn(this, [this, to, monitorNow] {
        if (m_closed)
            return;
        if (to < m_list.size())
            catchUpStartupList(to, monitorNow);
        else
            finishStartupSearch(true, monitorNow);
    });
}

void AppController::finishStartupSearch(bool settled, bool monitorWanted)
{
    // Not when the user switched it on meanwhile: the command would switch it off again.
    const bool monitorNow = monitorWanted && !m_monitoring;
    if (settled) {
        if (!monitorNow)
            CercaProssimoMemo(true);
        if (m_shared->sharingOn())
            m_shared->AttivaMonitorDB(true);
        m_refreshIntervalMs = m_settings.valueForControl(ctl::csSecondi).toInt() * 1000;
        setRefreshActive(true);
    }

    if (m_richiestaUscita && m_uscitaForzata)
        requestClose();

    if (monitorNow)
        ActMonitoraggioExecute();
    else if (!settled)
        emit calendarRefreshRequested(); // every search above asked for it already
    const Moment now = m_s.clock.now();
    NotificaFestivita(m_settings.valueForControl(ctl::cbNotificaFestivi).toBool(), now.date());
    if (m_settings.valueForControl(ctl::cbImpegniOggi).toBool())
        emit agendaRequested();

    m_tray.responsive = true;
    emit trayChanged();
    m_avvioInCorso = false;
    applyAutostart();
    cbNotificaPopupClick(m_settings.valueForControl(ctl::cbNotificaPopup).toBool());
    updateAutoSaveTimer();
    emit startupFinished();
}

void AppController::requestCalendarRefresh()
{
    // A long list's calendar (bold days, the planner's week) costs as much as the search that
    // asks for it, and a command often searches more than once: the calendar follows once, on
    // turns of its own, so that the window and the commands answer in between.
    if (std::exchange(m_calendarDue, true))
        return;
    runOnLaterTurn(this, [this] {
        m_calendarDue = false;
        if (!m_closed)
            emit calendarRefreshInStepsRequested();
    });
}

void AppController::PrimoAvvio()
{
    m_settings.setValueForControl(ctl::cbCloseMemo, false);
    const QString base = m_setup.programFolder + m_setup.programBaseName;
    Favourites::copyFromProgramFolder(base + QStringLiteral(".snd"), m_paths.sounds, m_favourites.sounds);
    Favourites::copyFromProgramFolder(base + QStringLiteral(".prg"), m_paths.programs, m_favourites.programs);

    const Moment now = m_s.clock.now();
    const QChar marker(static_cast<char16_t>(m_settings.returnCharByte()));
    const QString M(2, marker);
    auto add = [&](int kind, const Moment &moment, const QString &message, int options) {
        MemoRecord *memo = m_list.NuovaRigaMemo(now, m_formats);
        memo->enabled = true;
        memo->kind = kind;
        memo->setMoment(moment, m_formats);
        memo->field(MemoField::Messaggio) = message;
        memo->field(MemoField::Opzioni) = QString::number(options);
    };

    // One minute ahead on the same date: the hour wraps from 23 to 0 without changing the day.
    const QTime t = now.time();
    const int minute = (t.minute() + 1) % 60;
    const int hour = t.minute() == 59 ? (t.hour() + 1) % 24 : t.hour();
    add(MemoKind::PostIT, makeMoment(now.date(), QTime(hour, minute, t.second())),
        QCoreApplication::translate("AppController", "Benvenuto!") + M +
            QCoreApplication::translate("AppController", "Questo messaggio conferma che Vorteka") + M +
            QCoreApplication::translate("AppController",
                                        "è stato attivato correttamente, ed è funzionante!") +
            M + QCoreApplication::translate("AppController", "Per visualizzare la finestra principale") + M +
            QCoreApplication::translate("AppController", "individuare l'icona in basso a destra con il") + M +
            QCoreApplication::translate("AppController", "numero del giorno, e fare un doppio CLICK") + M +
            QCoreApplication::translate("AppController", "con il pulsante sinistro del mouse."),
        MemoOption::PriorityNormale | MemoOption::OnTop);

    QDate christmas(now.date().year(), 12, 25);
    if (now.date() > christmas)
        christmas = christmas.addYears(1);
    add(MemoKind::Annuale, makeMoment(christmas, QTime(10, 0)),
        QCoreApplication::translate("AppController",
                                    "L'autore di Vorteka invia i migliori Auguri di BUON Natale!"),
        0);

    add(MemoKind::Mensile, makeMoment(now.date().addDays(-1), QTime(10, 0)),
        QCoreApplication::translate("AppController", "Ricorda di controllare se ci sono") + M +
            QCoreApplication::translate("AppController", "nuove versioni di Vorteka su Internet!") + M +
            QCoreApplication::translate("AppController", "Collegati al sito :") + M +
            m_options.webSiteAddress + M +
            QCoreApplication::translate("AppController", "oppure seleziona la funzione del Menù : ") + M +
            QCoreApplication::translate("AppController", "? -> Verifica Disponibilità Aggiornamenti."),
        0);
    // The new Memo exist only in memory: they must reach the data file.
    m_dataState.ModificheDB += 3;
    m_commands->AggiornaElencoFiltrato();
}

void AppController::FormShow(bool firstTime)
{
    if (!firstTime)
        return;
    m_commands->ImpostaFiltroTipo(m_settings.valueForControl(ctl::ComboTipo).toInt());
    if (!m_settings.valueForControl(ctl::cbVerificaAggiornamenti).toBool())
        return;
    const QDate today = m_s.clock.now().date();
    const double stored = m_settings.real(QStringLiteral("LastUpdateDate"));
    QDate last = momentFromDateNumber(stored).date();
    // Never checked (0) counts from today, like a date in the future: no question about
    // "46,000 days" on the first start.
    if (stored <= 0 || !last.isValid() || last > today) {
        last = today;
        m_settings.setValue(QLatin1String(section::Options), QStringLiteral("LastUpdateDate"),
                            dateNumberFromMoment(makeMoment(today)));
    }
    const qint64 days = last.daysTo(today);
    if (days <= m_settings.number(QStringLiteral("CheckUpdateEvery")))
        return;
    if (m_s.prompter.question(ControllerTexts::verificaAggiornamenti(static_cast<int>(days)),
                              PromptButtons::YesNo) == PromptAnswer::Yes)
        emit updateCheckRequested();
}

bool AppController::ActUscitaExecute()
{
    if (!actionEnabled(QStringLiteral("ActUscita")))
        return false;
    m_richiestaUscita = true;
    requestClose();
    return true;
}

void AppController::requestClose()
{
    emit closeMainWindowRequested();
}

bool AppController::FormCloseQuery()
{
    if (m_closed)
        return true;
    if (!m_richiestaUscita && !m_avvioInCorso) {
        emit minimiseRequested();
        return false;
    }
    m_tray.responsive = false;
    emit trayChanged();
    m_richiestaUscita = false;
    if (m_settings.valueForControl(ctl::cbExitNoConfirm).toBool() || m_uscitaForzata)
        return true;
    bool reload = m_settings.valueForControl(ctl::cbAvviaAuto).toBool();
    const bool ok =
        m_exitQuestion
            ? m_exitQuestion(reload)
            : m_s.prompter.question(
                  ControllerTexts::esciDalProgramma(), PromptButtons::OkCancel, PromptIcon::Question,
                  product::titoloProgramma() +
                      QCoreApplication::translate("AppController", " - Richiesta di Uscita")) ==
                  PromptAnswer::Ok;
    if (!ok) {
        m_tray.responsive = true;
        emit trayChanged();
        return false;
    }
    m_settings.setValueForControl(ctl::cbAvviaAuto, reload);
    applyAutostart();
    return true;
}

void AppController::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    m_starterTimer->stop();
    if (m_shared->sharingOn())
        m_shared->AttivaMonitorDB(false);
    m_shared->stopTimers();
    m_popupTimer->stop();
    m_balloonTimer->stop();
    m_commands->ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
    // Only a list that start-up has loaded may be written over the data file.
    if (m_listLoaded && !m_avvioInCorso) {
        // A tick's save still to come is the tick's, not the exit's, and a refused save was
        // promised to be made as soon as possible: either is made whatever the option says.
        if (std::exchange(m_tickSaveDue, false) || m_saveRefused ||
            m_settings.valueForControl(ctl::cbSaveMemoOnExit).toBool())
            saveIfPending();
        if (m_settings.valueForControl(ctl::cbSaveOnExit).toBool()) {
            salvaImpostazioni(m_settings, SettingsPaths{m_cartellaBase, m_session.userFolder}, m_s.prompter,
                              product::version());
            salvaImpostazioniRete(m_settings, m_paths.network, m_s.prompter);
            Favourites::save(m_paths.sounds, m_favourites.sounds);
            // The programs too: a program added on the options page must not vanish at the exit.
            Favourites::save(m_paths.programs, m_favourites.programs);
        }
    }
    setRefreshActive(false);
    m_autoSaveTimer->stop();
}

bool AppController::ActSalvaImpostazioniExecute()
{
    bool ok = salvaImpostazioni(m_settings, SettingsPaths{m_cartellaBase, m_session.userFolder}, m_s.prompter,
                                product::version());
    ok = salvaImpostazioniRete(m_settings, m_paths.network, m_s.prompter) && ok;
    QString error;
    if (!Favourites::save(m_paths.sounds, m_favourites.sounds, &error) ||
        !Favourites::save(m_paths.programs, m_favourites.programs, &error)) {
        m_s.prompter.error(error);
        ok = false;
    }
    return ok;
}

bool AppController::actionEnabled(const QString &objectName) const
{
    if (objectName == QLatin1String("ActControlCenter"))
        return m_controlCenterEnabled;
    if (objectName == QLatin1String("ActDisconnettiUtente"))
        return disconnectAvailable(m_cartellaBase);
    if (objectName == QLatin1String("ActMostraMemo"))
        return mostraMemoEnabled();
    if (objectName == QLatin1String("ActCloseAllMemos"))
        return m_closeAllEnabled;
    if (m_session.modalitaProtetta && protectedModeDisabledActions().contains(objectName))
        return false;
    return true;
}

void AppController::applyAutostart()
{
    m_s.autostart.ImpostaAvvioAutomatico(QStringLiteral("VortEKA"), starterOrProgramPath(),
                                         m_settings.valueForControl(ctl::cbAvviaAuto).toBool());
}

QString AppController::starterOrProgramPath() const
{
    return m_starterPath.isEmpty() ? m_setup.programPath : m_starterPath;
}

} // namespace vorteka

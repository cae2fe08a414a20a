#include "controller/app_controller.h"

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

namespace ControllerTexts {
QString giaInEsecuzione()
{
    return QStringLiteral(
        "Vorteka è già in esecuzione!\n\nVicino all'orologio di sistema (normalmente in basso a "
        "destra) c'è un'icona\n\nche mostra il giorno del mese. Cliccare 2 volte con il pulsante "
        "sinistro del mouse\n\nper visualizzare l'interfaccia del programma.");
}
QString fileDatiNonTrovato(const QString &path)
{
    return QStringLiteral("Il file Dati :\n\n") + path +
           QStringLiteral(
               "\n\nNon è stato trovato. Se il file è collocato in un'altro computer\n\nin rete, è "
               "necessario che questo sia acceso, e la cartella disponibile.\n\nRendere disponibile "
               "tale risorsa e selezionare :\n\n'Riprova' - per ritentare il collegamento con lo stesso "
               "file.\n\n'Ignora'  - per utilizzare il file dati locale.\n\n'Termina' o 'Interrompi'  - "
               "per uscire subito dal programma.");
}
QString confermaFileLocale()
{
    return QStringLiteral(
        "Selezionando questa opzione il programma utilizzerà il file dati\n\nlocale, perdendo la "
        "configurazione di rete. Si desidera veramente utilizzare il\n\nfile dati locale "
        "?\n\nSelezionando 'NO' sarà riproposta la selezione precedente.\n\nSelezionando 'SI' il "
        "programma utilizzerà il file locale.");
}
QString monitoraggioDisattivato()
{
    return QStringLiteral(
        "Da questo momento il programma non controllerà più gli eventi\n\nquindi i Memo non "
        "saranno più notificati. Per tornare alla normale\n\nfunzionalità occorre attivare "
        "nuovamente il controllo appena disattivato.");
}
QString esciDalProgramma()
{
    return QStringLiteral(
        "Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?");
}
QString verificaAggiornamenti(int days)
{
    return QStringLiteral("Sono passati più di ") + QString::number(days) +
           QStringLiteral(" giorni dall'ultima volta che si è effettuata la verifica\n\nvia Internet per "
                          "controllare se è disponibile un'aggiornamento di questo programma.\n\nSi desidera "
                          "effettuare la verifica ora ?  (occorre essere connessi ad internet).");
}
QString cancellaMemo()
{
    return QStringLiteral("Si desidera cancellare questo MEMO?");
}
QString spegnimentoImpossibile()
{
    return QStringLiteral("Non è possibile chiudere Windows e spegnere il Computer in questo momento!");
}
QString verificareFile(const QString &command)
{
    return QStringLiteral("Verificare che il file :\n\n") + command +
           QStringLiteral("\n\nesista, o non sia stato spostato in un'altra posizione.");
}
QString comandoNonConsentito(const QString &command, const QString &memoText)
{
    return QStringLiteral(
               "Un Memo chiede di eseguire questo comando, che non è stato impostato su questo "
               "computer (il Memo può venire da un'altra postazione o da un file importato):\n\n") +
           command + QStringLiteral("\n\nMemo:\n") + singleLineMessage(memoText).left(300) +
           QStringLiteral("\n\nEseguire il comando?");
}
QString spegnimentoNonConsentito(const QString &memoText)
{
    return QStringLiteral("Un Memo chiede di chiudere la sessione e spegnere il computer, ma non è stato "
                          "impostato su questo computer (può venire da un'altra postazione o da un file "
                          "importato).\n\nMemo:\n") +
           singleLineMessage(memoText).left(300) + QStringLiteral("\n\nSpegnere il computer?");
}
QString erroreEsecuzione(const QString &command)
{
    return QStringLiteral("Errore nel tentativo di eseguire il programma :\n\n") + command +
           QStringLiteral("\n\nVerificare bene il nome ed il percorso del file.");
}
QString fileAudioMancante(const QString &path)
{
    return QStringLiteral("Il file :\n\n") + path +
           QStringLiteral(
               "\n\nnon esiste o non è del giusto formato. Non è pertanto possibile riprodurre questo "
               "file.");
}
QString programmaMancante(const QString &command)
{
    return QStringLiteral("Attenzione!  Il file :\n\n") + command +
           QStringLiteral("\n\nnon esiste, si desidera aggiungerlo comunque all'elenco dei programmi?");
}
QString controlCenterDomanda()
{
    return QStringLiteral("Si desidera uscire da Vorteka ed eseguire il programma Vorteka Control Center per "
                          "gestire gli utenti e gli accessi?");
}
QString controlCenterMancante(const QString &folder)
{
    return QStringLiteral("Il programma Vorteka Control Center non è installato o non è stato installato "
                          "correttamente nel percorso :\n\n") +
           folder + QStringLiteral("\n\nVerificare la presenza di VortekaCC in questo percorso.");
}
QString esempio(const Moment &now, const LocaleFormats &formats)
{
    return formatShortTime(now.time(), formats) + QLatin1Char(' ') + formatShortDate(now.date(), formats) +
           QStringLiteral(
               "\nVortEKA!\n\nMessaggio esempio!\n\nLe finestre Memo verranno visualizzate in questo "
               "modo!\n\n");
}
} // namespace ControllerTexts

namespace {

QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool sameDisplayFormats(const LocaleFormats &a, const LocaleFormats &b)
{
    return a.shortDateFormat == b.shortDateFormat && a.shortTimeFormat == b.shortTimeFormat &&
           a.dateSeparator == b.dateSeparator && a.timeSeparator == b.timeSeparator;
}

// The start of the minute of a moment, in milliseconds since 30/12/1899.
qint64 minuteOfMs(qint64 ms)
{
    return ms - (((ms % 60000) + 60000) % 60000);
}

// How late a tick may come, beyond its interval, for the program to count as there all along.
constexpr qint64 kTickGraceMs = 30000;

} // namespace

AppController::AppController(const ControllerServices &services, const ControllerSetup &setup,
                             const ControllerOptions &options, QObject *parent)
    : QObject(parent)
    , m_s(services)
    , m_setup(setup)
    , m_options(options)
    , m_formats(currentFormats())
    , m_formatsSource([] { return currentFormats(); })
    , m_view(m_list)
{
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
        StationIdentity{m_setup.computerName, m_setup.computerName.toUpper()});
    m_shared->setNetworkSettingsFile(m_paths.network);
    m_commands = std::make_unique<ListCommands>(
        ListCommandServices{m_list, m_view, m_s.prompter, *this, *m_protection, *m_shared, *this, m_s.clock});
    m_view.setCheckable(!m_session.modalitaProtetta);
    connect(&m_view, &MemoListModel::enabledChangedFromView, this,
            [this](MemoRecord *memo) { m_commands->enabledChangedFromView(*memo); });

    m_tray.icon = 32;
    m_ultimoControllo = m_s.clock.now();
    m_lastTickDay = m_ultimoControllo.date();
    m_status.monitorHint = QStringLiteral("Attiva il Monitoraggio Allarmi");
}

AppController::~AppController()
{
    // Windows still open belong to records that die with the list: unlink them first.
    for (const auto &session : m_alerts) {
        if (MemoRecord *memo = session->memo())
            memo->window = nullptr;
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
    m_view.setMarcaPostazione(mark);
    if (markChanged)
        salvaImpostazioniRete(m_settings, m_paths.network, m_s.prompter);
    m_view.setDefaultColour(m_settings.valueForControl(QStringLiteral("PanBackColor")).toInt());
    m_controlCenterEnabled = QFileInfo(m_setup.programFolder + m_options.controlCenterName).isFile();
    emit trayChanged();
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
        m_settings.setValueForControl(QStringLiteral("cbNotifica"), false);
        m_settings.setValueForControl(QStringLiteral("cbNotificaErrori"), false);
        return false;
    }
}

void AppController::TimerStarterTimer()
{
    if (settleDataFile()) {
        const QString path = m_dataState.dataFilePath;
        const QString local = m_settings.text(QStringLiteral("DataFile"));
        const QString net = m_settings.text(QStringLiteral("DataFileNET"));
        const bool exists = QFileInfo::exists(path);
        if (exists) {
            if (PercorsoDiRete(path) && sameFilePath(path, net))
                m_settings.setValueForControl(QStringLiteral("cbNotifica"), true);
        } else {
            m_settings.setValueForControl(QStringLiteral("cbNotifica"), false);
            m_settings.setValueForControl(QStringLiteral("cbNotificaErrori"), false);
            m_dataState.dataFilePath = local;
        }
        m_paths.dataFile = m_dataState.dataFilePath;
        m_paths.backup = m_settings.text(QStringLiteral("BackupFile"));
        m_paths.lockFile = lockPathFor(m_dataState.dataFilePath);

        m_listLoaded = true;
        if (QFileInfo::exists(m_dataState.dataFilePath)) {
            DataFileEnv env = dataEnv();
            if (!NewCaricaListaAllarmi19(m_dataState.dataFilePath, m_list, true, false, env)) {
                // A data file that cannot even be read must never be written over with the list of
                // this run: the user is told, and the list is kept in a recovery file beside it.
                QString reason;
                if (!readTextFile(m_dataState.dataFilePath, nullptr, &reason)) {
                    m_dataState.recoveryPath = recoveryPathFor(m_dataState.dataFilePath, m_s.clock.now());
                    m_s.prompter.error(datafile_text::openFailed(m_dataState.dataFilePath, reason,
                                                                 m_dataState.recoveryPath));
                }
            }
        } else {
            m_primoAvvio = true;
        }
        // The first start that keeps a list of trusted commands: what the user's own data file
        // holds was set by this user. A shared file may hold anyone's: nothing is taken from it.
        m_approved.setPath(m_session.userFolder + QLatin1String(kApprovedCommandsFile));
        if (!m_approved.exists())
            m_approved.addAll(m_shared->sharingOn() ? QStringList() : ApprovedCommands::entriesOf(m_list));
        Favourites::load(m_paths.sounds, m_favourites.sounds);
        Favourites::load(m_paths.programs, m_favourites.programs);
        if (!m_paths.extraMemo.isEmpty() && QFileInfo::exists(m_paths.extraMemo)) {
            DataFileEnv env = dataEnv();
            NewCaricaListaAllarmi19(m_paths.extraMemo, m_list, m_startup.replaceList, false, env);
        }

        try {
            if (m_settings.valueForControl(QStringLiteral("cbAttivaTutto")).toBool())
                m_commands->ActEnableAllExecute(true);
            if (m_settings.valueForControl(QStringLiteral("cbShowOldMemo")).toBool())
                MostraMemoScaduti();
            if (m_primoAvvio)
                PrimoAvvio();
        } catch (const std::exception &) {
            // Start-up goes on whatever happened here.
        }
        CercaProssimoMemo(true);
        if (m_shared->sharingOn())
            m_shared->AttivaMonitorDB(true);
        m_refreshIntervalMs = m_settings.valueForControl(QStringLiteral("csSecondi")).toInt() * 1000;
        setRefreshActive(true);
    }

    if (m_richiestaUscita && m_uscitaForzata)
        requestClose();

    if (m_settings.valueForControl(QStringLiteral("cbMonitorizzaSubito")).toBool() && !m_monitoring)
        ActMonitoraggioExecute();
    emit calendarRefreshRequested();
    const Moment now = m_s.clock.now();
    NotificaFestivita(m_settings.valueForControl(QStringLiteral("cbNotificaFestivi")).toBool(), now.date());
    if (m_settings.valueForControl(QStringLiteral("cbImpegniOggi")).toBool())
        emit agendaRequested();

    m_tray.responsive = true;
    emit trayChanged();
    m_avvioInCorso = false;
    applyAutostart();
    cbNotificaPopupClick(m_settings.valueForControl(QStringLiteral("cbNotificaPopup")).toBool());
}

void AppController::PrimoAvvio()
{
    m_settings.setValueForControl(QStringLiteral("cbCloseMemo"), false);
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
        QStringLiteral("Benvenuto!") + M + QStringLiteral("Questo messaggio conferma che Vorteka") + M +
            QStringLiteral("è stato attivato correttamente, ed è funzionante!") + M +
            QStringLiteral("Per visualizzare la finestra principale") + M +
            QStringLiteral("individuare l'icona in basso a destra con il") + M +
            QStringLiteral("numero del giorno, e fare un doppio CLICK") + M +
            QStringLiteral("con il pulsante sinistro del mouse."),
        MemoOption::PriorityNormale | MemoOption::OnTop);

    QDate christmas(now.date().year(), 12, 25);
    if (now.date() > christmas)
        christmas = christmas.addYears(1);
    add(MemoKind::Annuale, makeMoment(christmas, QTime(10, 0)),
        QStringLiteral("L'autore di Vorteka invia i migliori Auguri di BUON Natale!"), 0);

    add(MemoKind::Mensile, makeMoment(now.date().addDays(-1), QTime(10, 0)),
        QStringLiteral("Ricorda di controllare se ci sono") + M +
            QStringLiteral("nuove versioni di Vorteka su Internet!") + M +
            QStringLiteral("Collegati al sito :") + M + m_options.webSiteAddress + M +
            QStringLiteral("oppure seleziona la funzione del Menù : ") + M +
            QStringLiteral("? -> Verifica Disponibilità Aggiornamenti."),
        0);
    // The new Memo exist only in memory: they must reach the data file.
    m_dataState.ModificheDB += 3;
    m_commands->AggiornaElencoFiltrato();
}

void AppController::FormShow(bool firstTime)
{
    if (!firstTime)
        return;
    m_commands->ImpostaFiltroTipo(m_settings.valueForControl(QStringLiteral("ComboTipo")).toInt());
    if (!m_settings.valueForControl(QStringLiteral("cbVerificaAggiornamenti")).toBool())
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
    if (m_settings.valueForControl(QStringLiteral("cbExitNoConfirm")).toBool() || m_uscitaForzata)
        return true;
    bool reload = m_settings.valueForControl(QStringLiteral("cbAvviaAuto")).toBool();
    const bool ok =
        m_exitQuestion
            ? m_exitQuestion(reload)
            : m_s.prompter.question(
                  ControllerTexts::esciDalProgramma(), PromptButtons::OkCancel, PromptIcon::Question,
                  product::titoloProgramma() + QStringLiteral(" - Richiesta di Uscita")) == PromptAnswer::Ok;
    if (!ok) {
        m_tray.responsive = true;
        emit trayChanged();
        return false;
    }
    m_settings.setValueForControl(QStringLiteral("cbAvviaAuto"), reload);
    applyAutostart();
    return true;
}

void AppController::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_shared->sharingOn())
        m_shared->AttivaMonitorDB(false);
    m_popupActive = false;
    m_commands->ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
    // Only a list that start-up has loaded may be written over the data file.
    if (m_listLoaded && !m_avvioInCorso) {
        if (m_settings.valueForControl(QStringLiteral("cbSaveMemoOnExit")).toBool())
            saveIfPending();
        if (m_settings.valueForControl(QStringLiteral("cbSaveOnExit")).toBool()) {
            salvaImpostazioni(m_settings, SettingsPaths{m_cartellaBase, m_session.userFolder}, m_s.prompter,
                              product::version());
            salvaImpostazioniRete(m_settings, m_paths.network, m_s.prompter);
            Favourites::save(m_paths.sounds, m_favourites.sounds);
            // The programs too: a program added on the options page must not vanish at the exit.
            Favourites::save(m_paths.programs, m_favourites.programs);
        }
    }
    setRefreshActive(false);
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
                                         m_settings.valueForControl(QStringLiteral("cbAvviaAuto")).toBool());
}

QString AppController::starterOrProgramPath() const
{
    return m_starterPath.isEmpty() ? m_setup.programPath : m_starterPath;
}

// ---------------------------------------------------------------------------------------------
// Monitor

void AppController::setRefreshActive(bool active)
{
    // Without an interval (before start-up gives one) the tick's timer would spin; after the
    // close it has nothing left to do.
    if (active && (m_refreshIntervalMs <= 0 || m_closed))
        active = false;
    if (m_refreshActive == active)
        return;
    m_refreshActive = active;
    emit refreshTimerChanged(active, m_refreshIntervalMs);
}

DataFileEnv AppController::dataEnv()
{
    DataFileEnv env{m_s.prompter, m_s.clock, m_formats, m_dataState};
    // Saves use the save lock: an old list is brought up to date under the lock, never refused.
    env.lock = m_shared->sharingOn() ? &m_shared->saveLock() : nullptr;
    env.panBackColor = m_settings.valueForControl(QStringLiteral("PanBackColor")).toInt();
    env.notificaErrori = m_settings.valueForControl(QStringLiteral("cbNotificaErrori")).toBool();
    return env;
}

bool AppController::saveDataFile()
{
    if (!m_listLoaded)
        return false;
    DataFileEnv env = dataEnv();
    if (!m_dataState.recoveryPath.isEmpty() && !leaveRecovery(env)) {
        if (!NewSaveFile(m_dataState.recoveryPath, m_list, env))
            return false;
        m_dataState.ModificheDB = 0;
        return true;
    }
    return NewSaveFile(m_dataState.dataFilePath, m_list, env);
}

bool AppController::leaveRecovery(DataFileEnv &env)
{
    // Usable again: missing (it is created) or readable. The Memo it holds were never loaded in
    // this run, so they join the list before the list is written over it.
    const QString &path = m_dataState.dataFilePath;
    if (QFileInfo::exists(path)) {
        std::optional<DataFileContents> contents = readDataFile(path, env.readOptions());
        if (!contents)
            return false;
        for (MemoRecord &memo : contents->memos)
            m_list.append(std::move(memo));
        // Sorted and searched again once the running save (perhaps the monitor tick's) is over.
        QMetaObject::invokeMethod(
            this, [this] { rebuildViews(); }, Qt::QueuedConnection);
    }
    m_s.prompter.inform(datafile_text::recoveryEnded(path, m_dataState.recoveryPath));
    m_dataState.recoveryPath.clear();
    return true;
}

bool AppController::saveIfPending()
{
    if (m_dataState.ModificheDB <= 0)
        return true;
    return saveDataFile();
}

bool AppController::searchIsStale() const
{
    // Rows removed since the search: the position may name another Memo now.
    return m_list.removals() != m_removalsAtSearch ||
           (m_prossimo >= 0 && (m_prossimo >= m_list.size() || m_list.at(m_prossimo) != m_prossimoMemo));
}

void AppController::refreshTexts(const Moment &now)
{
    m_status.pOra = formatShortTime(now.time(), m_formats);
    QString day = Maiuscole(formatDateTime(QStringLiteral("dddd, dd mmmm yyyy"), now, m_formats), 1);
    const QString names = m_s.calendar.holidayNames(now.date());
    if (!names.isEmpty())
        day += QLatin1Char(' ') + names;
    m_status.labDataOraFesta = day;
}

void AppController::tick()
{
    purgeClosedAlerts();
    if (m_closed)
        return;
    dropLostMemos();
    const Moment now = m_s.clock.now();

    // A modal message box of a firing runs the event loop, and with it this tick: the Memo being
    // shown, and those after it in the same minute, are left to the firing that is under way.
    if (m_firing) {
        refreshTexts(now);
        return;
    }
    if (searchIsStale())
        CercaProssimoMemo(false);

    const LocaleFormats current = m_formatsSource();
    if (!sameDisplayFormats(current, m_formats)) {
        m_formats = current;
        setCurrentFormats(current);
        AggiornaFormatiData();
    }
    refreshTexts(now);

    // The minute's Memo fire before anything of the new day: the day-change work runs a catch-up
    // and may enable every Memo, and neither may change what was due at 00:00.
    const bool fired = m_monitoring && fireDue(now);
    m_lastTickAt = now;
    m_ledger.prune(msFromMoment(now));

    // The day is compared with the last tick's, not with the last search's: a search just after
    // midnight must not hide the change of day.
    if (now.date() != m_lastTickDay) {
        m_lastTickDay = now.date();
        if (m_settings.valueForControl(QStringLiteral("cbAttivaTutto")).toBool())
            m_commands->ActEnableAllExecute(true);
        emit calendarTodayRequested(now.date());
        NotificaFestivita(m_settings.valueForControl(QStringLiteral("cbNotificaFestivi")).toBool(),
                          now.date());
        CercaProssimoMemo(true);
        AggiornaIconaTray(0);
    } else if (fired) {
        CercaProssimoMemo(true);
    } else if (searchIsStale()) {
        CercaProssimoMemo(false);
    }
    m_ultimoControllo = now;

    if (m_dataState.ModificheDB > 0)
        saveDataFile();
}

qint64 AppController::liveWindowStart(const Moment &now) const
{
    // Ticks a few seconds apart mean the program was there all along: a Memo whose minute ended
    // just before this tick (added in its last second, or a tick delayed by a busy moment) still
    // fires live. A longer gap (sleep, a stopped program) or a clock put back does not count.
    const qint64 nowMs = msFromMoment(now);
    const qint64 gap = nowMs - msFromMoment(m_lastTickAt);
    const qint64 normalGap = std::max(m_refreshIntervalMs, 1000) + kTickGraceMs;
    if (m_lastTickAt.isValid() && gap >= 0 && gap <= normalGap)
        return minuteOfMs(msFromMoment(m_lastTickAt));
    return minuteOfMs(nowMs);
}

Moment AppController::searchMoment(const Moment &now) const
{
    // While monitoring, a search never expires or moves a Memo the tick has not looked at yet:
    // past is judged from the minute of the last tick, so whatever became due since is still
    // fired (or shown as missed) by the next tick.
    if (m_monitoring && m_lastTickAt.isValid() && m_lastTickAt < now)
        return m_lastTickAt;
    return now;
}

bool AppController::dueForShowing(const MemoRecord &memo, const QString &marca) const
{
    return memo.enabled && memo.kind != MemoKind::Scaduto && memo.kind != MemoKind::PostIT &&
           !PrivatoAltrui(memo, marca);
}

bool AppController::fireDue(const Moment &now)
{
    if (m_prossimo < 0)
        return false;
    const qint64 nowMinute = minuteOfMs(msFromMoment(now));
    const qint64 liveFrom = liveWindowStart(now);
    const QString marca = marcaPostazione();

    // The list is sorted: everything due up to this minute follows the next due Memo, up to the
    // first that is still ahead. Those whose minute came while the program could not show them
    // are shown once, not live; those of the minutes the program was there for fire, all of them.
    struct Due
    {
        MemoRecord *memo;
        QString moment;
        bool live;
    };
    std::vector<Due> batch;
    for (int i = m_prossimo; i < m_list.size(); ++i) {
        MemoRecord *memo = m_list.at(i);
        const qint64 minute = minuteOfMs(msFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now)));
        if (minute > nowMinute)
            break;
        if (!dueForShowing(*memo, marca))
            continue;
        const QString key = FiringLedger::keyOf(*memo);
        if (m_ledger.contains(minute, key))
            continue;
        m_ledger.record(minute, key);
        batch.push_back({memo, memo->field(MemoField::Data), minute >= liveFrom});
    }
    if (batch.empty())
        return false;

    setRefreshActive(false);
    const QScopedValueRollback<bool> firing(m_firing, true);
    const UnshownBatch unshown(*this);
    const quint64 removals = m_list.removals();
    // A modal message box runs the event loop: skip what was removed or changed meanwhile.
    auto gone = [&](const MemoRecord *memo) {
        return m_list.removals() != removals && m_list.indexOf(memo) < 0;
    };
    for (const Due &due : batch) {
        if (gone(due.memo) || due.memo->field(MemoField::Data) != due.moment)
            continue;
        try {
            ShowMemo(QString(), QString(), QString(), false, due.memo->kind, due.memo, due.live);
            // It moves on once, and only if nothing else moved it meanwhile.
            if (!gone(due.memo) && due.memo->field(MemoField::Data) == due.moment)
                advanceFired(*due.memo, now);
        } catch (const std::exception &) {
            // A failure of one firing must not stop the others, nor the monitor.
        }
    }
    return true;
}

void AppController::advanceFired(MemoRecord &memo, const Moment &)
{
    if (memo.kind == MemoKind::Singolo)
        memo.kind = MemoKind::Scaduto;
    const std::optional<double> current = parseDateNumber(memo.field(MemoField::Data));
    if (!current)
        return;
    double next = *current;
    if (ProssimaRicorrenza(memo, next))
        memo.setMoment(next, m_formats);
}

int AppController::CercaProssimoMemo(bool riordina)
{
    const Moment now = m_s.clock.now();
    m_ultimoControllo = now;
    m_prossimo = -1;
    m_prossimoMemo = nullptr;
    dropLostMemos();
    setRefreshActive(false);
    try {
        const Moment past = searchMoment(now);
        if (riordina) {
            AllineaMemoScaduti(m_list, past, m_formats);
            m_commands->RiordinaMemo();
        }
        m_prossimo = nextDueIndex(m_list, past, marcaPostazione());
    } catch (const std::exception &) {
        m_prossimo = -1;
    }
    m_removalsAtSearch = m_list.removals();
    m_prossimoMemo = m_prossimo >= 0 ? m_list.at(m_prossimo) : nullptr;

    refreshTexts(now);
    const QString today = formatShortDate(now.date(), m_formats);
    if (m_prossimoMemo) {
        const Moment next = momentFromDateNumber(LeggiDataMemo(m_prossimoMemo->field(MemoField::Data), now));
        const QString when =
            next.date() == now.date() ? QStringLiteral("Oggi") : formatShortDate(next.date(), m_formats);
        const QString at = formatShortTime(next.time(), m_formats);
        m_tray.tip = QStringLiteral("-Vorteka-\n") + today + QStringLiteral("\nProssimo:\n") + when +
                     QStringLiteral(" alle ") + at;
        m_status.nextMemoText = QStringLiteral("Prossimo Memo : ") + when + QStringLiteral(" alle ") + at;
        m_status.nextMessage = m_prossimoMemo->field(MemoField::Messaggio);
        m_status.kindPicture = m_prossimoMemo->kind;
    } else {
        m_tray.tip = QStringLiteral("-Vorteka-\n") + today + QStringLiteral("\nNessun MEMO DISPONIBILE");
        m_status.nextMemoText = QStringLiteral("Nessun MEMO DISPONIBILE");
        m_status.nextMessage.clear();
        m_status.kindPicture = MemoKind::NessunMemo;
    }
    if (!m_monitoring) {
        m_tray.tip = QStringLiteral("Vorteka - NON ATTIVO!");
        m_status.nextMemoText = QStringLiteral("NON ATTIVO!");
    }
    emit statusChanged();
    emit trayChanged();
    emit calendarRefreshRequested();
    // The tick runs again once start-up has given it an interval, monitoring or not.
    setRefreshActive(true);
    return m_prossimo;
}

void AppController::ActMonitoraggioExecute()
{
    if (!m_monitoring) {
        m_monitoring = true;
        // Memo passed while monitoring was off are caught up without being shown: the monitor
        // starts from this minute.
        m_lastTickAt = m_s.clock.now();
        CercaProssimoMemo(true);
        m_status.monitorHint = QStringLiteral("Disattiva il Monitoraggio Allarmi");
        AggiornaIconaTray(0);
        emit statusChanged();
        return;
    }
    if (m_protection->refuse(ProtectedOperation::DisattivaMonitoraggio))
        return;
    m_monitoring = false;
    m_status.monitorHint = QStringLiteral("Attiva il Monitoraggio Allarmi");
    m_status.nextMemoText = QStringLiteral("NON ATTIVO!");
    m_status.kindPicture = MemoKind::NessunMemo;
    m_status.nextMessage.clear();
    m_tray.tip = QStringLiteral("Vorteka - NON ATTIVO!");
    AggiornaIconaTray(0);
    emit statusChanged();
    PromptRequest request;
    request.text = ControllerTexts::monitoraggioDisattivato();
    m_s.prompter.ask(request);
}

void AppController::ActMostraMemoExecute()
{
    if (m_prossimo < 0 || searchIsStale())
        return;
    MemoRecord *memo = m_list.at(m_prossimo);
    emit scrollToMemoRequested(memo);
    if (memo->enabled)
        ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
}

void AppController::AggiornaIconaTray(int change)
{
    m_finestreAperte += change;
    if (m_finestreAperte <= 0) {
        m_tray.alertIcons = false;
        m_tray.blinking = false;
        if (!m_monitoring)
            m_tray.icon = 32;
        else if (m_settings.valueForControl(QStringLiteral("cbIconCalendar")).toBool())
            m_tray.icon = m_s.clock.now().date().day();
        else
            m_tray.icon = 0;
    } else {
        m_tray.alertIcons = true;
        m_tray.blinkIntervalMs = 400;
        m_tray.blinking = true;
    }
    emit trayChanged();
}

bool AppController::NotificaFestivita(bool show, const QDate &day)
{
    const QString names = m_s.calendar.holidayNames(day);
    if (names.isEmpty())
        return false;
    if (show) {
        ShowMemo(QStringLiteral("\n") + formatShortDate(day, m_formats) + QStringLiteral("\n\nOggi è : ") +
                     names + QStringLiteral("\n"),
                 QString(), QString(), false, MemoKind::Festivo, nullptr, false);
        SuonaRisorsa(SuonoFestivita, SoundMode::Async);
    }
    return true;
}

void AppController::MostraMemoScaduti()
{
    const Moment now = m_s.clock.now();
    const QString marca = marcaPostazione();
    const bool hideDisabled = noPostITDisabilitati();
    const UnshownBatch unshown(*this);
    try {
        // Positions, not iterators: showing a Memo never changes the list, but stay safe.
        for (int i = 0; i < m_list.size(); ++i) {
            MemoRecord *memo = m_list.at(i);
            if (PrivatoAltrui(*memo, marca))
                continue;
            if (memo->kind == MemoKind::PostIT) {
                if (memo->hasWindow())
                    raiseWindow(*memo);
                else if (memo->enabled || !hideDisabled)
                    ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
            } else if (memo->enabled && MemoPassato(LeggiDataMemo(memo->field(MemoField::Data), now), now)) {
                ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
                ++m_dataState.ModificheDB;
            }
        }
    } catch (const std::exception &) {
    }
}

void AppController::AggiornaFormatiData()
{
    const Moment now = m_s.clock.now();
    m_ultimoControllo = now;
    refreshTexts(now);
    try {
        for (MemoRecord &memo : m_list)
            memo.refreshDateTexts(now, m_formats);
    } catch (const std::exception &) {
    }
    CercaProssimoMemo(true);
}

// ---------------------------------------------------------------------------------------------
// Showing Memo

AlertOptions AppController::alertOptions() const
{
    AlertOptions o;
    // The ranges of the option controls; a hand-edited file cannot make the timer overflow.
    o.ripetiSound = std::clamp(m_settings.valueForControl(QStringLiteral("seRipetiSound")).toInt(), 0, 3600);
    o.maxRepeat = std::clamp(m_settings.valueForControl(QStringLiteral("seMaxRepeat")).toInt(), 1, 3600);
    o.closeMemo = m_settings.valueForControl(QStringLiteral("cbCloseMemo")).toBool();
    o.closeAnimate = m_settings.valueForControl(QStringLiteral("cbCloseAnimate")).toBool() && !m_closingAll;
    o.screenCenter = m_settings.valueForControl(QStringLiteral("cbScreenCenter")).toBool();
    o.magneticEdges = m_settings.valueForControl(QStringLiteral("cbBordiMagnetici")).toBool();
    o.transparency = m_settings.valueForControl(QStringLiteral("TBTrasparenzaMemo")).toInt();
    o.titoloMemo = m_settings.valueForControl(QStringLiteral("cmbTitoloMemo")).toInt();
    o.protectedMode = m_session.modalitaProtetta;
    o.sharing = m_shared->sharingOn();
    o.defaultBackColour = m_settings.valueForControl(QStringLiteral("PanBackColor")).toInt();
    o.returnChar = QChar(static_cast<char16_t>(m_settings.returnCharByte()));
    o.marcaPostazione = marcaPostazione();
    return o;
}

void AppController::ShowMemo(const QString &text, const QString &sound, const QString &program, bool runOnly,
                             int kind, MemoRecord *memo, bool live)
{
    if (m_settings.valueForControl(QStringLiteral("cbScreenSaverStop")).toBool())
        m_s.screenSaver.FermaScreenSaver();
    QString testo = text;
    QString suono = sound;
    QString programma = program;
    int tipo = kind;
    bool soloEsegui = runOnly;
    if (memo) {
        programma = memo->field(MemoField::Programma);
        suono = memo->field(MemoField::Suono);
        tipo = memo->kind;
        soloEsegui = (memo->options() & 31) == MemoOption::ExeOnly;
        testo = memo->field(MemoField::Messaggio);
    }
    if (live && !programma.trimmed().isEmpty() && tipo != MemoKind::Scaduto &&
        tipo != MemoKind::Sconosciuto && tipo != MemoKind::PostIT)
        runMemoProgram(programma, testo);
    if (tipo == MemoKind::PostIT) {
        if (memo && memo->hasWindow())
            m_s.presenter.raisePostIt(*memo);
        else
            m_s.presenter.showPostIt(memo, testo);
        return;
    }
    if (memo && memo->hasWindow()) {
        raiseWindow(*memo);
        return;
    }
    if (memo && waitingSessionOf(*memo))
        return; // already waiting for a window
    const bool full = m_memoInVideo > m_settings.number(QStringLiteral("MaxMemoInVideo"));
    if (full && !live) {
        // Not one Memo is dropped: what cannot have a window is listed in one summary window.
        if (memo)
            m_unshown.append(unshownLine(*memo));
        else
            m_unshown.append(singleLineMessage(testo));
        if (m_unshownDepth == 0)
            flushUnshown();
        return;
    }
    if (memo) {
        testo = memo->caption + QStringLiteral("  ") + memo->field(MemoField::Ora) + QStringLiteral("\n\n") +
                testo + QStringLiteral("\n");
    }
    if (soloEsegui)
        return;
    if (m_settings.valueForControl(QStringLiteral("rdTipoFinestre")).toInt() == 1) {
        auto session = std::make_unique<AlertSession>(*this, alertOptions(), memo, testo, programma, live,
                                                      tipo == MemoKind::Festivo, m_memoInVideo);
        // A shutdown order this user did not give here asks before the countdown.
        if (live && memo && session->isShutdown() &&
            !m_approved.contains(ApprovedCommands::shutdownEntry(*memo)))
            m_untrustedShutdowns.emplace(session.get(), ApprovedCommands::shutdownEntry(*memo));
        if (full) {
            // A live alert keeps its window, its sound and its shutdown: it opens as soon as
            // another window closes, in the order the Memo fell due.
            if (m_waitingAlerts.empty())
                qInfo().noquote() << QStringLiteral("ShowMemo : TOO MUCH MEMO IN VIDEO : the next ones wait");
            m_waitingAlerts.push_back(std::move(session));
            return;
        }
        openSession(std::move(session));
    } else {
        SuonaFile(suono, SoundMode::Async);
        m_s.presenter.showMessageBox(
            displayMessage(testo, QChar(static_cast<char16_t>(m_settings.returnCharByte()))),
            product::titoloProgramma());
    }
}

void AppController::openSession(std::unique_ptr<AlertSession> session)
{
    AlertSession *raw = session.get();
    m_alerts.push_back(std::move(session));
    if (MemoRecord *memo = raw->memo())
        memo->window = raw;
    ++m_memoInVideo;
    m_s.presenter.openAlert(*raw);
    AggiornaIconaTray(+1);
}

void AppController::openWaitingAlerts()
{
    while (!m_waitingAlerts.empty() && !m_closingAll &&
           m_memoInVideo <= m_settings.number(QStringLiteral("MaxMemoInVideo"))) {
        std::unique_ptr<AlertSession> next = std::move(m_waitingAlerts.front());
        m_waitingAlerts.pop_front();
        openSession(std::move(next));
    }
}

AlertSession *AppController::waitingSessionOf(const MemoRecord &memo) const
{
    for (const auto &s : m_waitingAlerts) {
        if (s->memo() == &memo)
            return s.get();
    }
    return nullptr;
}

QString AppController::unshownLine(const MemoRecord &memo) const
{
    return memo.caption + QLatin1Char(' ') + memo.field(MemoField::Ora) + QStringLiteral("  ") +
           singleLineMessage(memo.field(MemoField::Messaggio),
                             QChar(static_cast<char16_t>(m_settings.returnCharByte())));
}

void AppController::flushUnshown()
{
    if (m_unshown.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("ShowMemo : TOO MUCH MEMO IN VIDEO : %1 Memo listed in one window")
                             .arg(m_unshown.size());
    const QStringList lines = std::exchange(m_unshown, {});
    m_s.presenter.showUnshownMemos(lines);
}

AppController::UnshownBatch::UnshownBatch(AppController &c)
    : m_c(c)
{
    ++m_c.m_unshownDepth;
}

AppController::UnshownBatch::~UnshownBatch()
{
    if (--m_c.m_unshownDepth == 0)
        m_c.flushUnshown();
}

std::vector<AlertSession *> AppController::alertSessions() const
{
    std::vector<AlertSession *> result;
    for (const auto &s : m_alerts)
        result.push_back(s.get());
    return result;
}

AlertSession *AppController::sessionOf(const MemoRecord &memo) const
{
    for (const auto &s : m_alerts) {
        if (s->memo() == &memo)
            return s.get();
    }
    return nullptr;
}

void AppController::showMemo(MemoRecord &memo, bool live)
{
    ShowMemo(QString(), QString(), QString(), false, memo.kind, &memo, live);
}

void AppController::raiseWindow(MemoRecord &memo)
{
    if (AlertSession *session = sessionOf(memo))
        m_s.presenter.raiseAlert(*session);
    else if (memo.hasWindow())
        m_s.presenter.raisePostIt(memo);
}

void AppController::closeWindow(MemoRecord &memo, bool animated)
{
    // A window that never opened goes without a trace: the Memo is being edited or deleted.
    auto waiting = std::find_if(m_waitingAlerts.begin(), m_waitingAlerts.end(),
                                [&](const auto &s) { return s->memo() == &memo; });
    if (waiting != m_waitingAlerts.end()) {
        m_untrustedShutdowns.erase(waiting->get());
        m_waitingAlerts.erase(waiting);
    }
    if (AlertSession *session = sessionOf(memo))
        session->closeByProgram(animated);
    else if (memo.hasWindow())
        m_s.presenter.closePostIt(memo, animated);
    memo.window = nullptr;
}

void AppController::alertClosed(AlertSession &session, bool animated)
{
    // The shutdown request below may run a modal countdown whose event loop ticks the monitor:
    // no closed session may be destroyed while this call is on the stack.
    ++m_alertDepth;
    const auto leave = qScopeGuard([this] { --m_alertDepth; });
    auto it =
        std::find_if(m_alerts.begin(), m_alerts.end(), [&](const auto &s) { return s.get() == &session; });
    if (it == m_alerts.end())
        return;
    std::unique_ptr<AlertSession> owned = std::move(*it);
    m_alerts.erase(it);
    m_s.presenter.closeAlert(session, animated);
    --m_memoInVideo;
    AggiornaIconaTray(-1);
    openWaitingAlerts();
    // Counted before a shutdown request, so that the exit that follows saves it.
    if (session.saveFile())
        ++m_dataState.ModificheDB;
    bool shutdown = session.isShutdown() && session.tipoMemo() != MemoKind::Scaduto &&
                    session.tipoMemo() != MemoKind::Sconosciuto && session.allarme() && !session.postponed();
    if (const auto untrusted = m_untrustedShutdowns.find(&session); untrusted != m_untrustedShutdowns.end()) {
        const QString entry = untrusted->second;
        m_untrustedShutdowns.erase(untrusted);
        if (shutdown)
            shutdown =
                confirmUntrusted(ControllerTexts::spegnimentoNonConsentito(session.testoMemo()), entry, true);
    }
    // Destroyed later: the caller may still be inside the session.
    m_closedAlerts.push_back(std::move(owned));
    if (shutdown)
        richiestaSpegnimento();
}

void AppController::purgeClosedAlerts()
{
    if (m_alertDepth == 0)
        m_closedAlerts.clear();
}

void AppController::dropLostMemos()
{
    if (m_list.removals() == m_removalsSeenBySessions)
        return;
    m_removalsSeenBySessions = m_list.removals();
    // A Memo removed without closing its window first: the window lives on without it.
    for (const auto &session : m_waitingAlerts) {
        if (session->memo() && m_list.indexOf(session->memo()) < 0)
            session->forgetMemo();
    }
    for (const auto &session : m_alerts) {
        if (session->memo() && m_list.indexOf(session->memo()) < 0)
            session->forgetMemo();
    }
}

bool AppController::deleteMemoFromAlert(MemoRecord &memo)
{
    if (m_protection->refuse(ProtectedOperation::CancellaMemo))
        return false;
    if (m_s.prompter.question(ControllerTexts::cancellaMemo(), PromptButtons::OkCancel) != PromptAnswer::Ok)
        return false;
    if (m_list.indexOf(&memo) < 0)
        return false;
    if (!m_shared->acquire())
        return false;
    m_list.remove(&memo);
    CercaProssimoMemo(true);
    emit calendarRefreshRequested();
    saveDataFile();
    m_shared->release();
    return true;
}

bool AppController::snoozeFromAlert(MemoRecord &memo, int minutes)
{
    if (minutes <= 0 || minutes > 7 * 24 * 60 || m_list.indexOf(&memo) < 0)
        return false;
    if (m_protection->refuse(ProtectedOperation::NuovoMemo))
        return false;
    if (!m_shared->acquire())
        return false;
    // A one-off copy at the new moment, kept in the data file so that a restart keeps it; the
    // Memo itself, and a recurring one's next occurrences, stay as they are. Its program ran (or
    // was refused) the first time; its shutdown order comes with it, trusted as the Memo's was.
    // It belongs to this station, so a shared file does not show it everywhere.
    const qint64 due = msFromMoment(m_s.clock.now()) + qint64(minutes) * 60000;
    const qint64 minute = minuteOfMs(due);
    MemoRecord again = memo;
    again.window = nullptr;
    again.enabled = true;
    again.kind = MemoKind::Singolo;
    again.setMoment(dateNumberFromMs(minute == due ? minute : minute + 60000), m_formats);
    again.field(MemoField::Programma).clear();
    again.field(MemoField::Opzioni) = QString::number(memo.options() & ~MemoOption::ExeOnly);
    if (const QString mark = marcaPostazione(); !mark.isEmpty())
        again.field(MemoField::Proprietario) = mark;
    if ((memo.options() & MemoOption::ShutDown) != 0 &&
        m_approved.contains(ApprovedCommands::shutdownEntry(memo)))
        m_approved.add(ApprovedCommands::shutdownEntry(again));
    m_list.append(std::move(again));
    CercaProssimoMemo(true);
    emit calendarRefreshRequested();
    saveDataFile();
    m_shared->release();
    return true;
}

void AppController::editMemoFromAlert(MemoRecord &memo)
{
    emit scrollToMemoRequested(&memo);
    m_commands->ActModificaSelezionatoExecute(&memo);
}

bool AppController::editMemo(MemoRecord *memo)
{
    if (!m_editor)
        return false;
    // The editor works on a Memo without its alert window.
    if (memo)
        closeWindow(*memo, true);
    return m_editor(memo);
}

bool AppController::noPostITDisabilitati() const
{
    return m_settings.valueForControl(QStringLiteral("cbNoPostITDisabilitati")).toBool();
}

void AppController::ActTestExecute()
{
    ShowMemo(ControllerTexts::esempio(m_s.clock.now(), m_formats), QStringLiteral("internal"),
             QStringLiteral("Esempio.exe"), false, MemoKind::Giornaliero, nullptr, false);
}

void AppController::ActTestPostITExecute()
{
    ShowMemo(QString(), QStringLiteral("internal"), QStringLiteral("Esempio.exe"), false, MemoKind::PostIT,
             nullptr, false);
}

void AppController::ActCloseAllMemosExecute()
{
    m_closeAllEnabled = false;
    m_closingAll = true;
    m_commands->ChiudiFinestreMemo(MemoKind::TuttiIMemo, true);
    // Sample and holiday windows have no Memo: they close too.
    while (!m_alerts.empty())
        m_alerts.front()->closeByProgram(false);
    m_closingAll = false;
    m_closeAllEnabled = true;
    // Alerts still waiting for a window have not been seen yet: they open now.
    openWaitingAlerts();
}

void AppController::ActRidisegnaMemoExecute()
{
    for (const auto &s : m_alerts)
        m_s.presenter.redrawAlert(*s);
    for (MemoRecord &memo : m_list) {
        if (memo.hasWindow() && !sessionOf(memo))
            m_s.presenter.redrawPostIt(memo);
    }
}

// ---------------------------------------------------------------------------------------------
// Actions

void AppController::SuonaFile(const QString &name, SoundMode mode)
{
    if (!m_settings.valueForControl(QStringLiteral("cbAudioOn")).toBool())
        return;
    if (name == QLatin1String("0")) {
        m_s.sound.stop();
        return;
    }
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        m_s.sound.playFile(name, mode);
        return;
    }
    if (m_settings.valueForControl(QStringLiteral("cbUseInternalAudio")).toBool())
        SuonaRisorsa(SuonoRiserva, SoundMode::Async);
}

void AppController::SuonaRisorsa(int number, SoundMode mode)
{
    if (!m_settings.valueForControl(QStringLiteral("cbAudioOn")).toBool())
        return;
    if (number == 0)
        m_s.sound.stop();
    else
        m_s.sound.playResource(number, mode);
}

bool AppController::EseguiProgramma(const QString &command, bool showErrors, const QString &separator)
{
    if (m_s.programs.run(command, separator))
        return true;
    if (showErrors) {
        const QString reason = m_s.programs.errorText();
        if (!reason.isEmpty())
            m_s.prompter.inform(reason, m_setup.programPath);
        m_s.prompter.warn(ControllerTexts::verificareFile(command), m_setup.programPath);
    }
    return false;
}

bool AppController::SpegniComputer()
{
    QString reason;
    if (m_s.power.powerOff(&reason))
        return true;
    m_s.prompter.error(ControllerTexts::spegnimentoImpossibile(), m_setup.programPath);
    return false;
}

void AppController::runMemoProgram(const QString &commandLine, const QString &memoText)
{
    if (m_approved.contains(commandLine)) {
        EseguiProgramma(commandLine, false, QStringLiteral("|"));
        return;
    }
    // Asked once the firing is over, so that a question left open holds up no other Memo; the
    // alert is shown meanwhile. Without an answer nothing runs.
    m_pendingCommands.append({commandLine, memoText});
    if (m_pendingCommands.size() == 1)
        QMetaObject::invokeMethod(this, &AppController::askPendingCommands, Qt::QueuedConnection);
}

void AppController::askPendingCommands()
{
    if (m_askingCommands)
        return;
    const QScopedValueRollback<bool> asking(m_askingCommands, true);
    while (!m_pendingCommands.isEmpty()) {
        const PendingCommand pending = m_pendingCommands.takeFirst();
        if (m_closed)
            continue;
        if (confirmUntrusted(ControllerTexts::comandoNonConsentito(pending.commandLine, pending.memoText),
                             pending.commandLine, false))
            EseguiProgramma(pending.commandLine, true, QStringLiteral("|"));
    }
}

bool AppController::confirmUntrusted(const QString &text, const QString &entry, bool shutdown)
{
    PromptRequest request;
    request.text = text;
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::YesNoCancel;
    request.buttonTexts = {shutdown ? QStringLiteral("&Spegni") : QStringLiteral("&Esegui"),
                           shutdown ? QStringLiteral("Consenti &sempre questo spegnimento")
                                    : QStringLiteral("Consenti &sempre questo comando"),
                           shutdown ? QStringLiteral("&Non spegnere") : QStringLiteral("&Non eseguire")};
    request.defaultButton = 2;
    switch (m_s.prompter.ask(request)) {
    case PromptAnswer::Yes:
        return true;
    case PromptAnswer::No: // "always"
        if (!m_approved.add(entry))
            qWarning().noquote() << QStringLiteral("vorteka: cannot write ") + m_approved.path();
        return true;
    default:
        return false;
    }
}

void AppController::approveMemoActions(const MemoRecord &memo)
{
    const QStringList entries = ApprovedCommands::entriesOf(memo);
    if (!entries.isEmpty() && !m_approved.addAll(entries))
        qWarning().noquote() << QStringLiteral("vorteka: cannot write ") + m_approved.path();
}

void AppController::richiestaSpegnimento()
{
    // Shutdown Memo closing together give one countdown: a request during it joins it.
    if (m_countdownRunning)
        return;
    const QScopedValueRollback<bool> running(m_countdownRunning, true);
    const int timeout = m_settings.number(QStringLiteral("ShutDownTimeOut"));
    if (timeout <= 0) {
        if (SpegniComputer())
            m_uscitaForzata = true;
        return;
    }
    m_tray.responsive = false;
    emit trayChanged();
    ShutdownCountdown countdown(timeout, m_session.modalitaProtetta);
    m_s.presenter.runShutdownCountdown(countdown);
    // The answer lives in the countdown: a cancelled one leaves the program as it was.
    if (countdown.shutDown() && SpegniComputer()) {
        m_uscitaForzata = true;
        m_richiestaUscita = true;
        requestClose();
    }
    m_tray.responsive = true;
    emit trayChanged();
}

bool AppController::addFavouriteSound(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    m_favourites.sounds.append(path);
    return true;
}

bool AppController::addFavouriteProgram(const QString &command)
{
    if (!QFileInfo(command).isFile()) {
        PromptRequest request;
        request.text = ControllerTexts::programmaMancante(command);
        request.icon = PromptIcon::Warning;
        request.buttons = PromptButtons::OkCancel;
        if (m_s.prompter.ask(request) != PromptAnswer::Ok)
            return false;
    }
    m_favourites.programs.append(command);
    return true;
}

bool AppController::playFavouriteSound(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(full).isFile()) {
        m_s.prompter.error(ControllerTexts::fileAudioMancante(full));
        return false;
    }
    SuonaFile(full, SoundMode::Async);
    return true;
}

bool AppController::runFavouriteProgram(const QString &command)
{
    if (command.isEmpty())
        return false;
    if (EseguiProgramma(command, true, QStringLiteral("|")))
        return true;
    m_s.prompter.warn(ControllerTexts::erroreEsecuzione(command));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Messages between programs and the session

int AppController::handleCommand(quint32 command)
{
    switch (command) {
    case ControlCommand::ChiudiNoRestart:
        m_settings.setValueForControl(QStringLiteral("cbAvviaAuto"), false);
        m_s.autostart.ImpostaAvvioAutomatico(QStringLiteral("VortEKA"), starterOrProgramPath(), false);
        [[fallthrough]];
    case ControlCommand::Chiudi:
        m_richiestaUscita = true;
        m_uscitaForzata = true;
        requestClose();
        return 1;
    case ControlCommand::Mostra:
        emit restoreRequested();
        return 1;
    case ControlCommand::Nascondi:
        emit minimiseRequested();
        return 1;
    default:
        return 0;
    }
}

bool AppController::queryEndSession() const
{
    return !QFileInfo::exists(m_shared->lockFile());
}

void AppController::endSession()
{
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    m_avvioInCorso = false;
    requestClose();
}

void AppController::suspend()
{
    ActSalvaImpostazioniExecute();
    if (m_listLoaded)
        saveIfPending();
}

void AppController::resume()
{
    purgeClosedAlerts();
    const Moment now = m_s.clock.now();
    if (m_monitoring && !m_firing && !searchIsStale()) {
        fireDue(now);
        m_lastTickAt = now;
    }
    if (m_settings.valueForControl(QStringLiteral("cbShowOldMemo")).toBool())
        MostraMemoScaduti();
    CercaProssimoMemo(true);
    ActRidisegnaMemoExecute();
}

void AppController::cbAvviaAutoClick(bool on)
{
    m_settings.setValueForControl(QStringLiteral("cbAvviaAuto"), on);
    applyAutostart();
}

void AppController::cbNotificaPopupClick(bool on)
{
    m_settings.setValueForControl(QStringLiteral("cbNotificaPopup"), on);
    m_popupActive = on;
    m_popupTag = 0;
}

void AppController::TimerPopupTimer()
{
    if (!m_popupActive)
        return;
    ++m_popupTag;
    if (m_popupTag > m_settings.valueForControl(QStringLiteral("csNotificaPopupMinuti")).toInt() * 60) {
        m_popupTag = 0;
        m_popupActive = false;
        emit balloonRequested(QStringLiteral("Vorteka"), balloonText());
    }
}

void AppController::balloonGone()
{
    m_popupTag = 0;
    m_popupActive = m_settings.valueForControl(QStringLiteral("cbNotificaPopup")).toBool();
}

QString AppController::balloonText() const
{
    const Moment now = m_s.clock.now();
    const QDate today = now.date();
    return formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), now, m_formats) + QStringLiteral("\n\n") +
           QStringLiteral("Segno zodiacale : ") + m_s.calendar.zodiacSign(today) +
           QStringLiteral("\nGiorno dell'anno : ") + QString::number(today.dayOfYear()) +
           QStringLiteral("\nSettimana : ") + QString::number(today.weekNumber()) + QStringLiteral("\n\n") +
           m_status.nextMemoText;
}

void AppController::ActControlCenterExecute()
{
    const QString path = m_setup.programFolder + m_options.controlCenterName;
    if (!QFileInfo(path).isFile()) {
        m_s.prompter.error(ControllerTexts::controlCenterMancante(m_setup.programFolder));
        m_controlCenterEnabled = false;
        return;
    }
    if (m_s.prompter.question(ControllerTexts::controlCenterDomanda(), PromptButtons::OkCancel,
                              PromptIcon::Question, product::windowCaption()) != PromptAnswer::Ok)
        return;
    m_fileDaAprire = path;
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    requestClose();
}

void AppController::ActDisconnettiUtenteExecute()
{
    if (!askDisconnect(m_starterPath, m_session.userLabel, m_s.prompter))
        return;
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    m_fileDaAprire = m_starterPath;
    requestClose();
}

// ---------------------------------------------------------------------------------------------
// Backups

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

bool AppController::autoSaveTimerActive() const
{
    // Not while the list lives in a recovery file: it lacks the data file's Memo, and would
    // replace a good backup with a partial one.
    return m_listLoaded && !m_closed && m_dataState.recoveryPath.isEmpty() &&
           m_settings.valueForControl(QStringLiteral("cbBackupAutomatico")).toBool();
}

void AppController::TimerAutoSaveTimer()
{
    if (!autoSaveTimerActive())
        return;
    if (!m_autoBackup.minuteElapsed(
            m_settings.valueForControl(QStringLiteral("csSalvataggioAutomaticoMinuti")).toInt()))
        return;
    withBackupEnv([this](BackupEnv &env) {
        return BackupAutomatico(
            env, true, m_settings.valueForControl(QStringLiteral("cbBackupAutomaticoGiornaliero")).toBool());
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
    DataFileEnv env = dataEnv();
    return NewCaricaListaAllarmi19(m_dataState.dataFilePath, m_list, true, false, env);
}

void AppController::rebuildViews()
{
    CercaProssimoMemo(true);
    emit calendarRefreshRequested();
}

void AppController::showSyncPanel(bool on)
{
    m_syncPanel = on;
    emit sharedStateChanged();
}

void AppController::setSyncTimerActive(bool active)
{
    m_syncTimerActive = active;
    emit sharedStateChanged();
}

void AppController::setMonitorTimer(bool active, int intervalMs)
{
    m_monitorTriggerActive = active;
    m_monitorTriggerMs = intervalMs;
    emit sharedStateChanged();
}

void AppController::setSaveSettingsEnabled(bool enabled)
{
    m_saveSettingsEnabled = enabled;
    emit sharedStateChanged();
}

} // namespace vorteka

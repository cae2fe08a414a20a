// The main window's commands as one table: object name, caption with its Alt letter, hint,
// shortcut, how it shows and is enabled, and what it runs. CommandSet makes them and lays them
// out in the menus, toolbars and the tray menu.
#include "gui/main/CommandSet.h"
#include "gui/main/FileCommands.h"
#include "gui/main/MainWindow.h"

#include "controller/app_controller.h"
#include "gui/MemoListPage.h"
#include "memo/list_commands.h"

#include <QAction>
#include <QTableView>

namespace vorteka::gui {

// The object name is the key of a row: action() finds commands by it, and the code for ActDatario,
// ActClock, ActMonitoraggio, ActCloseAllMemos and ActPrivato uses the result without a null test,
// so those rows cannot be renamed or removed alone. A caption cannot serve as the key, as ActTest
// and ActTestPostIT share one. The functions read m_files and m_listPage only when a command runs,
// which lets the table be built before createPages, which itself needs the actions.
std::vector<CommandDef> MainWindow::commandTable()
{
    using C = CommandDef;
    // The lambdas below refer to the controller's own object, not to this local name, so they stay
    // valid after the method returns, for as long as the controller lives.
    ListCommands &cmd = m_c.commands();
    // Joining a modifier and a key with | gives a QKeyCombination in Qt 6, and this turns it into
    // the QKeySequence that a row takes. A single key such as F9 needs no help, an empty {} is a
    // row without a shortcut, and QKeySequence::Find leaves the choice of keys to the platform.
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };

    // Flags combine with |, as in ActCategoria (Checkable and OnToggle) or ActNuovoPostIT
    // (Calendar and NeedsEditor). The Calendar rows have an empty function because the work is
    // done by the calendar page: setCalendarPage hands that page to the command set, which adopts
    // its commands. A new row of another kind needs a function of its own, or choosing it would do
    // nothing.
    return {
        // The data file.
        {"ActSalvaImpostazioni", tr("&Salva Impostazioni"), tr("Salvataggio impostazioni e memo"),
         key(Qt::CTRL | Qt::Key_S), C::Plain, [this] { saveAll(); }},
        {"ActSaveMemoAs",
         tr("Salva i Memo su File ..."),
         tr("Salva l'elenco dei Memo in un altro file"),
         {},
         C::Plain,
         [this] { m_files->saveAs(); }},
        {"ActOpenFile", tr("Carica un File Memo da &Disco ..."),
         tr("Sostituisce l'elenco con i Memo di un file"), key(Qt::CTRL | Qt::Key_O), C::Plain,
         [this] { m_files->open(false); }},
        {"ActOpenBackup",
         tr("Carica un File Memo da un &Backup ..."),
         tr("Sostituisce l'elenco con i Memo di un file di BackUp"),
         {},
         C::Plain,
         [this] { m_files->open(true); }},
        {"ActMergeMemo",
         tr("&Aggiungi Memo da un File ..."),
         tr("Aggiunge all'elenco i Memo di un file"),
         {},
         C::Plain,
         [this] { m_files->merge(); }},
        {"ActEsporta",
         tr("Esporta i &Memo in un File"),
         tr("Esporta i Memo in un file di scambio (.mex)"),
         {},
         C::Plain,
         [this] { m_files->exportMemos(); }},
        {"ActImporta",
         tr("Importa i Memo da un &File"),
         tr("Importa i Memo da un file di scambio (.mex)"),
         {},
         C::Plain,
         [this] { m_files->importMemos(); }},
        {"ActEsportaICalendar",
         tr("Esporta i Memo in un File iCalendar ..."),
         tr("Esporta i Memo come eventi di calendario (.ics), per gli altri programmi di calendario"),
         {},
         C::Plain,
         [this] { m_files->exportICalendar(); }},
        {"ActImportaICalendar",
         tr("Importa Eventi da un File iCalendar ..."),
         tr("Aggiunge all'elenco gli eventi e le attività di un file di calendario (.ics)"),
         {},
         C::Plain,
         [this] { m_files->importICalendar(); }},
        {"ActUscita", tr("&Uscita dal Programma"), tr("Uscita"), key(Qt::ALT | Qt::Key_X), C::Plain,
         [this] { m_c.ActUscitaExecute(); }},

        // The list and the Memo windows.
        {"ActMonitoraggio", tr("&Monitoraggio MEMO"), tr("Attiva / Disattiva Monitoraggio"),
         QKeySequence(Qt::Key_F9), C::Checkable, [this] { monitorCommand(); }},
        {"ActEnableAll",
         tr("&Abilita tutti i Memo"),
         tr("Abilita Memo"),
         {},
         C::Plain,
         [&cmd] { cmd.ActEnableAllExecute(); }},
        {"ActDeselezionaScaduti",
         tr("&Disabilita Tutti i Memo Scaduti"),
         tr("Disattiva Memo Scaduti"),
         {},
         C::Plain,
         [&cmd] { cmd.ActDeselezionaScadutiExecute(); }},
        {"ActSort",
         tr("&Riordino Cronologico Memo"),
         tr("Riordina i Memo per data e ora"),
         {},
         C::Plain,
         [&cmd] { cmd.ActSortExecute(); }},
        {"ActDeleteOld",
         tr("&Elimina i Memo Scaduti"),
         tr("Elimina Memo scaduti"),
         {},
         C::Plain,
         [&cmd] { cmd.ActDeleteOldExecute(); }},
        {"ActAggiungiOrario", tr("Crea &Nuovo Memo"), tr("Crea un nuovo Memo"), key(Qt::CTRL | Qt::Key_N),
         C::NeedsEditor, [&cmd] { cmd.ActAggiungiOrarioExecute(); }},
        {"ActModificaSelezionato",
         tr("&Modifica"),
         tr("Modifica il Memo selezionato"),
         {},
         C::NeedsEditor,
         [this, &cmd] {
             // The Memo is the one selected at the moment the command runs, not when the table is
             // built; the other commands on the selected Memo ask the list page in the same way.
             cmd.ActModificaSelezionatoExecute(m_listPage->selectedMemo());
             // Comes after the edit command has returned, so that the keyboard works on the list
             // again and not on whatever had the focus before.
             m_listPage->view()->setFocus();
         }},
        {"ActDeleteSelectedMemo",
         tr("&Cancella"),
         tr("Cancella il Memo selezionato"),
         {},
         C::Plain,
         [this, &cmd] { cmd.ActDeleteSelectedMemoExecute(m_listPage->selectedMemo()); }},
        {"ActCopiaMemo",
         tr("&Crea una Copia del Memo Selezionato"),
         tr("Crea una copia disattivata del Memo selezionato"),
         {},
         C::Plain,
         [this, &cmd] {
             // A null result means that no copy was made, and the selection then stays where it
             // was. Otherwise the copy becomes the selected Memo, so a following
             // ActModificaSelezionato or ActDeleteSelectedMemo acts on the copy and not on its
             // source.
             if (MemoRecord *copy = cmd.ActCopiaMemoExecute(m_listPage->selectedMemo()))
                 m_listPage->selectMemo(copy);
         }},
        {"ActTest",
         tr("&Visualizza un Esempio"),
         tr("Mostra una finestra Memo di esempio"),
         {},
         C::Plain,
         [this] { m_c.ActTestExecute(); }},
        {"ActMostraMemo", tr("M&ostra il Memo più Imminente"), tr("Memo più Imminente"),
         QKeySequence(Qt::Key_F5), C::Plain, [this] { m_c.ActMostraMemoExecute(); }},
        {"ActShowSelectedMemo",
         tr("Visualizza il Memo Se&lezionato"),
         tr("Visualizza Memo Selezionato"),
         {},
         C::Plain,
         [this, &cmd] { cmd.ActShowSelectedMemoExecute(m_listPage->selectedMemo()); }},
        {"ActRidisegnaMemo",
         tr("Rin&fresca i Memo sul Desktop"),
         tr("Ridisegna le finestre dei Memo aperte"),
         {},
         C::Plain,
         [this] { m_c.ActRidisegnaMemoExecute(); }},
        {"ActCloseAllMemos",
         tr("Chiudi &Tutte le Finestre dei Memo"),
         tr("Chiudi Tutti i Memo"),
         {},
         C::Plain,
         [this] { closeAllMemosCommand(); }},

        // Sharing, backups and resets.
        {"ActCaricaLista",
         tr("&Sincronizza l'elenco Memo con il Database"),
         tr("Sincronizza con il Database"),
         {},
         C::Plain,
         [this] { m_c.sharedDatabase().ActCaricaListaExecute(true, &m_c.protection()); }},
        {"ActBackup",
         tr("Crea &BackUp Elenco Memo"),
         tr("Crea il BackUp dei Memo"),
         {},
         C::Plain,
         [this] { m_files->backup(); }},
        {"ActRestore",
         tr("&Ripristina Elenco Memo dal BackUP"),
         tr("Ripristina i Memo dal BackUp"),
         {},
         C::KeptInProtectedMode,
         [this] { m_files->restore(); }},
        {"ActAzzeraMemo",
         tr("&Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco"),
         tr("Elimina i Memo in Elenco"),
         {},
         C::Plain,
         [this, &cmd] {
             // The refresh after this call has to stay second, so that it works from the list as
             // the command left it; privateFilterCommand keeps the same order.
             cmd.ActAzzeraMemoExecute();
             updateAzzeraMemo();
         }},
        {"ActSbloccaProtezione",
         tr("Rimuovi il Blocco sul &File Memo"),
         tr("Rimuove il file di blocco del database condiviso"),
         {},
         C::Plain,
         [this] { m_c.sharedDatabase().ActSbloccaProtezioneExecute(); }},
        {"ActReimpostaBarraStrumenti",
         tr("Reimposta le Barre S&trumenti"),
         tr("Ripristino Barre Strumenti"),
         {},
         C::Plain,
         [this] { resetToolbars(); }},
        {"ActReimpostaTutto",
         tr("Reimposta le Opzioni &Predefinite"),
         tr("Ripristina tutte le impostazioni predefinite"),
         {},
         C::Plain,
         [this] { resetAll(); }},
        {"ActDisconnettiUtente",
         tr("Dis&connetti"),
         tr("Disconnette l'utente attuale"),
         {},
         C::Plain,
         [this] { m_c.ActDisconnettiUtenteExecute(); }},
        {"ActControlCenter",
         tr("Vorteka C&ontrol Center"),
         tr("Gestione degli utenti e degli accessi"),
         {},
         C::Plain,
         [this] {
             // The actions' states are refreshed only after this call, so that they take in
             // whatever was changed during it.
             m_c.ActControlCenterExecute();
             refreshActionStates();
         }},
        {"ActMostraInterfaccia",
         tr("Visualizza l'Interfa&ccia"),
         tr("Mostra la finestra principale"),
         {},
         C::Plain,
         [this] { restoreApplication(); }},
        {"ActContattareAutore",
         tr("Contatta il supporto via &Email"),
         tr("Scrive un messaggio al supporto di Vorteka"),
         {},
         C::Plain,
         [this] { contactSupport(); }},

        // The filters' toolbar.
        {"ActCategoria",
         tr("Attiva/Disattiva Filtro &Categoria"),
         tr("Visualizza solo i Memo della categoria scelta"),
         {},
         C::Checkable | C::OnToggle,
         [this] { applyCategoryFilter(); }},
        {"ActPrivato",
         tr("Abilita/Disabilita Filtro Memo Privati"),
         tr("Visualizza solo i Memo privati di questa postazione"),
         {},
         C::Checkable | C::OnToggle,
         [this] { privateFilterCommand(); }},

        // The calendar page's commands, offered by the window's menus, toolbar and tray too: they
        // appear with the page (and a new PostIT with the editor as well).
        {"ActNuovoPostIT",
         tr("Crea Nuovo &PostIT"),
         tr("Crea un nuovo PostIT"),
         {},
         C::Calendar | C::NeedsEditor,
         {}},
        {"ActFestivi", tr("&Gestione Festività"), tr("Gestione delle Festività"), {}, C::Calendar, {}},
        {"ActPersonalizzaPlanner",
         tr("&Impostazioni Visive Planner"),
         tr("Imposta le Opzioni di Visualizzazione Planner"),
         {},
         C::Calendar,
         {}},
        {"ActPersonalizzaPlannerDefault",
         tr("Reimposta le Impostazioni Predefinite del Planner"),
         tr("Reimposta le Opzioni di Visualizzazione del Planner"),
         {},
         C::Calendar,
         {}},

        // Agenda, search, categories, legend and PostIT sample.
        {"ActMostraImpegniOggi",
         tr("&Visualizza gli Impegni di un Periodo"),
         tr("Visualizza gli Impegni di un Periodo"),
         {},
         C::Plain,
         [this] { showAgenda(); }},
        {"ActFind", tr("Trova un &Memo"), tr("Trova un Memo nell'elenco"), QKeySequence::Find, C::Plain,
         [this] { findMemo(); }},
        {"ActCategoriaEdit",
         tr("&Gestisci Elenco Categorie"),
         tr("Gestisci Elenco Categorie"),
         {},
         C::Plain,
         [this] { editCategories(); }},
        {"ActLegenda",
         tr("Mostra &Legenda"),
         tr("Mostra la Legenda delle Icone"),
         {},
         C::Plain,
         [this] { showLegend(); }},
        {"ActTestPostIT",
         tr("&Visualizza un Esempio"),
         tr("Visualizza un PostIT di esempio"),
         {},
         C::Plain,
         [this] { m_c.ActTestPostITExecute(); }},

        // Desktop date and clock, updates, server messages and the about box.
        {"ActDatario",
         tr("Visualizza il &Datario"),
         tr("Visualizza il Datario sul Desktop"),
         {},
         C::Checkable,
         [this] {
             // Qt flips a checkable action before it emits triggered, so isChecked() is already
             // the wanted state: a click on an unchecked item gives true here. accessoryShown
             // stores that value, reloads the page's control and reaches accessoryOptionChanged,
             // which sets the check from the setting once more; as the two agree by then, this
             // last step changes nothing.
             accessoryShown(QStringLiteral("cbFormDesktop"),
                            action(QStringLiteral("ActDatario"))->isChecked());
         }},
        {"ActClock",
         tr("Visualizza / Nasconde l'Orologio analogico"),
         tr("Visualizza l'Orologio Analogico"),
         {},
         C::Checkable,
         [this] {
             // Follows the same path as the date, with cbFormClock as the option. A clock shown or
             // hidden from the desktop comes the other way: clockShownChanged leads to
             // accessoryOptionChanged, which corrects this check without passing through here.
             accessoryShown(QStringLiteral("cbFormClock"), action(QStringLiteral("ActClock"))->isChecked());
         }},
        {"ActVerificaAggiornamenti", tr("&Verifica Disponibilità Aggiornamenti"),
         tr("Verifica via Internet la disponibilità di una nuova versione"), key(Qt::SHIFT | Qt::Key_F12),
         C::Plain, [this] { openUpdateWindow(); }},
        {"ActControllaInternet",
         tr("Verifica Nuovi Messaggi dal Server Internet di Vorteka"),
         tr("Controlla avvisi e novità sul server di Vorteka"),
         {},
         C::Plain,
         [this] { askServerCheck(); }},
        {"ActInformazioni",
         tr("&Informazioni sul Programma"),
         tr("Informazioni sul programma"),
         {},
         C::Plain,
         [this] { showAbout(); }},
    };
}

// A click has already flipped the check when this runs, but the controller decides whether
// monitoring really changed, so its state is copied back afterwards. If the click set the check
// and monitoring is still off, the check is cleared again.
void MainWindow::monitorCommand()
{
    m_c.ActMonitoraggioExecute();
    // Must follow the call above; read earlier, monitoring() would give the state from before the
    // command.
    action(QStringLiteral("ActMonitoraggio"))->setChecked(m_c.monitoring());
}

// Holds the command disabled for the length of the closing, then lets the controller say whether
// it can be used again.
void MainWindow::closeAllMemosCommand()
{
    // Used without a null test, so the table must keep a row with this name.
    QAction *a = action(QStringLiteral("ActCloseAllMemos"));
    // Disabled before the closing starts, so that a second click or a tray choice cannot start it
    // again if events are handled while the windows close.
    a->setEnabled(false);
    m_c.ActCloseAllMemosExecute();
    // The state comes from the controller instead of a plain true, so the command can remain
    // disabled after the closing.
    a->setEnabled(m_c.closeAllMemosEnabled());
}

// Takes the new state of the filter from the command's own check, then saves it, applies it to the
// list and refreshes what depends on the filtered list, in that order.
void MainWindow::privateFilterCommand()
{
    // Read once, so that the saved setting and the filter are given the same value.
    const bool checked = action(QStringLiteral("ActPrivato"))->isChecked();
    // Saved before the filter is applied, so that code run by the filter and reading this setting
    // finds the new state and not the previous one.
    m_c.settings().setValueForControl(ctl::ActPrivato, checked);
    m_c.commands().ActPrivatoExecute(checked);
    // Comes last because the filter has just changed which Memo are listed; the choice of a kind
    // on the list page is followed by the same refresh.
    updateAzzeraMemo();
}

} // namespace vorteka::gui

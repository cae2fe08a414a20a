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

std::vector<CommandDef> MainWindow::commandTable()
{
    using C = CommandDef;
    ListCommands &cmd = m_c.commands();
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };

    return {
        // The data file.
        {"ActSalvaImpostazioni", s("&Salva Impostazioni"), s("Salvataggio impostazioni e memo"),
         key(Qt::CTRL | Qt::Key_S), C::Plain, [this] { saveAll(); }},
        {"ActSaveMemoAs",
         s("Salva i Memo su File ..."),
         s("Salva l'elenco dei Memo in un altro file"),
         {},
         C::Plain,
         [this] { m_files->saveAs(); }},
        {"ActOpenFile", s("Carica un File Memo da &Disco ..."),
         s("Sostituisce l'elenco con i Memo di un file"), key(Qt::CTRL | Qt::Key_O), C::Plain,
         [this] { m_files->open(false); }},
        {"ActOpenBackup",
         s("Carica un File Memo da un &Backup ..."),
         s("Sostituisce l'elenco con i Memo di un file di BackUp"),
         {},
         C::Plain,
         [this] { m_files->open(true); }},
        {"ActMergeMemo",
         s("&Aggiungi Memo da un File ..."),
         s("Aggiunge all'elenco i Memo di un file"),
         {},
         C::Plain,
         [this] { m_files->merge(); }},
        {"ActEsporta",
         s("Esporta i &Memo in un File"),
         s("Esporta i Memo in un file di scambio (.mex)"),
         {},
         C::Plain,
         [this] { m_files->exportMemos(); }},
        {"ActImporta",
         s("Importa i Memo da un &File"),
         s("Importa i Memo da un file di scambio (.mex)"),
         {},
         C::Plain,
         [this] { m_files->importMemos(); }},
        {"ActEsportaICalendar",
         s("Esporta i Memo in un File iCalendar ..."),
         s("Esporta i Memo come eventi di calendario (.ics), per gli altri programmi di calendario"),
         {},
         C::Plain,
         [this] { m_files->exportICalendar(); }},
        {"ActImportaICalendar",
         s("Importa Eventi da un File iCalendar ..."),
         s("Aggiunge all'elenco gli eventi e le attività di un file di calendario (.ics)"),
         {},
         C::Plain,
         [this] { m_files->importICalendar(); }},
        {"ActUscita", s("&Uscita dal Programma"), s("Uscita"), key(Qt::ALT | Qt::Key_X), C::Plain,
         [this] { m_c.ActUscitaExecute(); }},

        // The list and the Memo windows.
        {"ActMonitoraggio", s("&Monitoraggio MEMO"), s("Attiva / Disattiva Monitoraggio"),
         QKeySequence(Qt::Key_F9), C::Checkable, [this] { monitorCommand(); }},
        {"ActEnableAll",
         s("&Abilita tutti i Memo"),
         s("Abilita Memo"),
         {},
         C::Plain,
         [&cmd] { cmd.ActEnableAllExecute(); }},
        {"ActDeselezionaScaduti",
         s("&Disabilita Tutti i Memo Scaduti"),
         s("Disattiva Memo Scaduti"),
         {},
         C::Plain,
         [&cmd] { cmd.ActDeselezionaScadutiExecute(); }},
        {"ActSort",
         s("&Riordino Cronologico Memo"),
         s("Riordina i Memo per data e ora"),
         {},
         C::Plain,
         [&cmd] { cmd.ActSortExecute(); }},
        {"ActDeleteOld",
         s("&Elimina i Memo Scaduti"),
         s("Elimina Memo scaduti"),
         {},
         C::Plain,
         [&cmd] { cmd.ActDeleteOldExecute(); }},
        {"ActAggiungiOrario", s("Crea &Nuovo Memo"), s("Crea un nuovo Memo"), key(Qt::CTRL | Qt::Key_N),
         C::NeedsEditor, [&cmd] { cmd.ActAggiungiOrarioExecute(); }},
        {"ActModificaSelezionato",
         s("&Modifica"),
         s("Modifica il Memo selezionato"),
         {},
         C::NeedsEditor,
         [this, &cmd] {
             cmd.ActModificaSelezionatoExecute(m_listPage->selectedMemo());
             m_listPage->view()->setFocus();
         }},
        {"ActDeleteSelectedMemo",
         s("&Cancella"),
         s("Cancella il Memo selezionato"),
         {},
         C::Plain,
         [this, &cmd] { cmd.ActDeleteSelectedMemoExecute(m_listPage->selectedMemo()); }},
        {"ActCopiaMemo",
         s("&Crea una Copia del Memo Selezionato"),
         s("Crea una copia disattivata del Memo selezionato"),
         {},
         C::Plain,
         [this, &cmd] {
             if (MemoRecord *copy = cmd.ActCopiaMemoExecute(m_listPage->selectedMemo()))
                 m_listPage->selectMemo(copy);
         }},
        {"ActTest",
         s("&Visualizza un Esempio"),
         s("Mostra una finestra Memo di esempio"),
         {},
         C::Plain,
         [this] { m_c.ActTestExecute(); }},
        {"ActMostraMemo", s("M&ostra il Memo più Imminente"), s("Memo più Imminente"),
         QKeySequence(Qt::Key_F5), C::Plain, [this] { m_c.ActMostraMemoExecute(); }},
        {"ActShowSelectedMemo",
         s("Visualizza il Memo Se&lezionato"),
         s("Visualizza Memo Selezionato"),
         {},
         C::Plain,
         [this, &cmd] { cmd.ActShowSelectedMemoExecute(m_listPage->selectedMemo()); }},
        {"ActRidisegnaMemo",
         s("Rin&fresca i Memo sul Desktop"),
         s("Ridisegna le finestre dei Memo aperte"),
         {},
         C::Plain,
         [this] { m_c.ActRidisegnaMemoExecute(); }},
        {"ActCloseAllMemos",
         s("Chiudi &Tutte le Finestre dei Memo"),
         s("Chiudi Tutti i Memo"),
         {},
         C::Plain,
         [this] { closeAllMemosCommand(); }},

        // Sharing, backups and resets.
        {"ActCaricaLista",
         s("&Sincronizza l'elenco Memo con il Database"),
         s("Sincronizza con il Database"),
         {},
         C::Plain,
         [this] { m_c.sharedDatabase().ActCaricaListaExecute(true, &m_c.protection()); }},
        {"ActBackup",
         s("Crea &BackUp Elenco Memo"),
         s("Crea il BackUp dei Memo"),
         {},
         C::Plain,
         [this] { m_files->backup(); }},
        {"ActRestore",
         s("&Ripristina Elenco Memo dal BackUP"),
         s("Ripristina i Memo dal BackUp"),
         {},
         C::KeptInProtectedMode,
         [this] { m_files->restore(); }},
        {"ActAzzeraMemo",
         s("&Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco"),
         s("Elimina i Memo in Elenco"),
         {},
         C::Plain,
         [this, &cmd] {
             cmd.ActAzzeraMemoExecute();
             updateAzzeraMemo();
         }},
        {"ActSbloccaProtezione",
         s("Rimuovi il Blocco sul &File Memo"),
         s("Rimuove il file di blocco del database condiviso"),
         {},
         C::Plain,
         [this] { m_c.sharedDatabase().ActSbloccaProtezioneExecute(); }},
        {"ActReimpostaBarraStrumenti",
         s("Reimposta le Barre S&trumenti"),
         s("Ripristino Barre Strumenti"),
         {},
         C::Plain,
         [this] { resetToolbars(); }},
        {"ActReimpostaTutto",
         s("Reimposta le Opzioni &Predefinite"),
         s("Ripristina tutte le impostazioni predefinite"),
         {},
         C::Plain,
         [this] { resetAll(); }},
        {"ActDisconnettiUtente",
         s("Dis&connetti"),
         s("Disconnette l'utente attuale"),
         {},
         C::Plain,
         [this] { m_c.ActDisconnettiUtenteExecute(); }},
        {"ActControlCenter",
         s("Vorteka C&ontrol Center"),
         s("Gestione degli utenti e degli accessi"),
         {},
         C::Plain,
         [this] {
             m_c.ActControlCenterExecute();
             refreshActionStates();
         }},
        {"ActMostraInterfaccia",
         s("Visualizza l'Interfa&ccia"),
         s("Mostra la finestra principale"),
         {},
         C::Plain,
         [this] { restoreApplication(); }},
        {"ActContattareAutore",
         s("Contatta il supporto via &Email"),
         s("Scrive un messaggio al supporto di Vorteka"),
         {},
         C::Plain,
         [this] { contactSupport(); }},

        // The filters' toolbar.
        {"ActCategoria",
         s("Attiva/Disattiva Filtro &Categoria"),
         s("Visualizza solo i Memo della categoria scelta"),
         {},
         C::Checkable | C::OnToggle,
         [this] { applyCategoryFilter(); }},
        {"ActPrivato",
         s("Abilita/Disabilita Filtro Memo Privati"),
         s("Visualizza solo i Memo privati di questa postazione"),
         {},
         C::Checkable | C::OnToggle,
         [this] { privateFilterCommand(); }},

        // The calendar page's commands, offered by the window's menus, toolbar and tray too: they
        // appear with the page (and a new PostIT with the editor as well).
        {"ActNuovoPostIT",
         s("Crea Nuovo &PostIT"),
         s("Crea un nuovo PostIT"),
         {},
         C::Calendar | C::NeedsEditor,
         {}},
        {"ActFestivi", s("&Gestione Festività"), s("Gestione delle Festività"), {}, C::Calendar, {}},
        {"ActPersonalizzaPlanner",
         s("&Impostazioni Visive Planner"),
         s("Imposta le Opzioni di Visualizzazione Planner"),
         {},
         C::Calendar,
         {}},
        {"ActPersonalizzaPlannerDefault",
         s("Reimposta le Impostazioni Predefinite del Planner"),
         s("Reimposta le Opzioni di Visualizzazione del Planner"),
         {},
         C::Calendar,
         {}},

        // Agenda, search, categories, legend and PostIT sample.
        {"ActMostraImpegniOggi",
         s("&Visualizza gli Impegni di un Periodo"),
         s("Visualizza gli Impegni di un Periodo"),
         {},
         C::Plain,
         [this] { showAgenda(); }},
        {"ActFind", s("Trova un &Memo"), s("Trova un Memo nell'elenco"), QKeySequence::Find, C::Plain,
         [this] { findMemo(); }},
        {"ActCategoriaEdit",
         s("&Gestisci Elenco Categorie"),
         s("Gestisci Elenco Categorie"),
         {},
         C::Plain,
         [this] { editCategories(); }},
        {"ActLegenda",
         s("Mostra &Legenda"),
         s("Mostra la Legenda delle Icone"),
         {},
         C::Plain,
         [this] { showLegend(); }},
        {"ActTestPostIT",
         s("&Visualizza un Esempio"),
         s("Visualizza un PostIT di esempio"),
         {},
         C::Plain,
         [this] { m_c.ActTestPostITExecute(); }},

        // Desktop date and clock, updates, server messages and the about box.
        {"ActDatario",
         s("Visualizza il &Datario"),
         s("Visualizza il Datario sul Desktop"),
         {},
         C::Checkable,
         [this] {
             accessoryShown(QStringLiteral("cbFormDesktop"),
                            action(QStringLiteral("ActDatario"))->isChecked());
         }},
        {"ActClock",
         s("Visualizza / Nasconde l'Orologio analogico"),
         s("Visualizza l'Orologio Analogico"),
         {},
         C::Checkable,
         [this] {
             accessoryShown(QStringLiteral("cbFormClock"), action(QStringLiteral("ActClock"))->isChecked());
         }},
        {"ActVerificaAggiornamenti", s("&Verifica Disponibilità Aggiornamenti"),
         s("Verifica via Internet la disponibilità di una nuova versione"), key(Qt::SHIFT | Qt::Key_F12),
         C::Plain, [this] { openUpdateWindow(); }},
        {"ActControllaInternet",
         s("Verifica Nuovi Messaggi dal Server Internet di Vorteka"),
         s("Controlla avvisi e novità sul server di Vorteka"),
         {},
         C::Plain,
         [this] { askServerCheck(); }},
        {"ActInformazioni",
         s("&Informazioni sul Programma"),
         s("Informazioni sul programma"),
         {},
         C::Plain,
         [this] { showAbout(); }},
    };
}

void MainWindow::monitorCommand()
{
    m_c.ActMonitoraggioExecute();
    action(QStringLiteral("ActMonitoraggio"))->setChecked(m_c.monitoring());
}

void MainWindow::closeAllMemosCommand()
{
    QAction *a = action(QStringLiteral("ActCloseAllMemos"));
    a->setEnabled(false);
    m_c.ActCloseAllMemosExecute();
    a->setEnabled(m_c.closeAllMemosEnabled());
}

void MainWindow::privateFilterCommand()
{
    const bool checked = action(QStringLiteral("ActPrivato"))->isChecked();
    m_c.settings().setValueForControl(ctl::ActPrivato, checked);
    m_c.commands().ActPrivatoExecute(checked);
    updateAzzeraMemo();
}

} // namespace vorteka::gui

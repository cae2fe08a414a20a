#pragma once

#include "memo/memo_list.h"
#include "memo/memo_list_model.h"
#include "memo/store_interfaces.h"
#include "util/clock.h"

#include <QString>

namespace vorteka {

class Prompter;
struct LocaleFormats;

// Everything the list commands work with. All references must outlive the commands.
struct ListCommandServices
{
    MemoList &list;
    MemoListModel &view;
    Prompter &prompter;
    MemoPresenter &presenter;
    ProtectedModeGuard &protection;
    WriteLock &lock;
    ListCommandHost &host;
    const Clock &clock;
};

// The exact texts of the list commands.
namespace ListTexts {
QString cancellaMemo();   // "Si desidera Cancellare il Memo selezionato?"
QString cancellaPostIT(); // "Si desidera Cancellare il PostIT selezionato?"
QString eliminaScaduti();
QString azzeraMemo(int kindFilter);
QString erroreAzzeramento(); // "Errore durante la cancellazione Filtrata dei MEMO!"
QString erroreRiordino();    // "Errore nel riordino della database memo."
QString erroreElencoFiltrato();
} // namespace ListTexts

// The commands of the Memo list and the list routines that need windows, questions, protected
// mode or the write lock. Headless: questions go to the Prompter, windows to the presenter.
class ListCommands
{
public:
    explicit ListCommands(const ListCommandServices &services);

    // Routines of the list.
    // ChiudiFinestraMemo: closes the Memo's window, if any, and clears the link.
    void ChiudiFinestraMemo(MemoRecord &memo);
    // ChiudiFinestreMemo: closes every window of Memo of `kind` (19 every kind) without animation;
    // with `disablePostIT` a PostIT whose note is closed is disabled.
    void ChiudiFinestreMemo(int kind, bool disablePostIT);
    // RiordinaMemo: sorts the master list, then rebuilds the view.
    // `keys` as MemoList::RiordinaMemo takes them.
    void RiordinaMemo(std::vector<double> keys = {});
    // AggiornaElencoFiltrato: rebuilds the view and puts the notes of PostIT Memo on screen.
    void AggiornaElencoFiltrato();
    // ImpostaFiltroTipo: sets the kind filter and rebuilds the view when it changed.
    void ImpostaFiltroTipo(int kind);

    // Commands; `selected` is the Memo of the selected view row, nullptr for none.
    // "Crea &Nuovo Memo": through the editor. True when the editor confirmed.
    bool ActAggiungiOrarioExecute();
    // "&Modifica": the editor on the selected Memo.
    bool ActModificaSelezionatoExecute(MemoRecord *selected);
    // "&Cancella". True when the Memo was deleted.
    bool ActDeleteSelectedMemoExecute(MemoRecord *selected);
    // "&Crea una Copia del Memo Selezionato": the copy (disabled), nullptr when none was made.
    MemoRecord *ActCopiaMemoExecute(MemoRecord *selected);
    // "&Abilita tutti i Memo". Start-up passes true: no search afterwards.
    void ActEnableAllExecute(bool atStartUp = false);
    // "&Disabilita Tutti i Memo Scaduti": disables expired Memo (kind 2) only.
    void ActDeselezionaScadutiExecute();
    // "&Elimina i Memo Scaduti": the number of Memo deleted, -1 when refused or not confirmed.
    int ActDeleteOldExecute();
    // "&Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco": the number deleted, -1 when
    // refused or not confirmed. Not saved: the file still holds the Memo until the next save.
    int ActAzzeraMemoExecute();
    // "&Riordino Cronologico Memo".
    void ActSortExecute() { RiordinaMemo(); }
    // "Chiudi Tutte le Finestre dei &Memo".
    void ActCloseAllMemosExecute() { ChiudiFinestreMemo(MemoKind::TuttiIMemo, true); }
    // "&Visualizza il Memo Selezionato": a PostIT is enabled first; the program is not run.
    void ActShowSelectedMemoExecute(MemoRecord *selected);
    // "Abilita/Disabilita Filtro Memo Privati".
    void ActPrivatoExecute(bool checked);
    // "Attiva/Disattiva Filtro &Categoria" and a change of the category combo.
    void ActCategoriaExecute(bool checked, const QString &category);
    // A change of ComboTipo: the picture index of the chosen row.
    void popTuttiClick(int kind) { ImpostaFiltroTipo(kind); }

    // The view changed a Memo's enabled mark (its check box, or the space bar on a row).
    void enabledChangedFromView(MemoRecord &memo);

    // Which commands the view offers for the current selection.
    bool canModifySelection(bool rowSelected) const { return rowSelected && !m_s.protection.protetto(); }
    bool canShowSelection(bool rowSelected) const { return rowSelected; }
    // ActAzzeraMemo is enabled only while the view has rows.
    bool canAzzeraMemo() const { return m_s.view.rowCount() > 0; }

private:
    bool postItWanted(const MemoRecord &memo) const;
    void showPostIt(MemoRecord &memo);
    QString marca() const { return m_s.view.marcaPostazione(); }

    ListCommandServices m_s;
};

// A host for the command-line tool and tests: the search runs the catch-up, the sort and the
// search of the next due Memo; saves and pending changes are counted (override to really save).
class BasicListHost : public ListCommandHost
{
public:
    BasicListHost(MemoList &list, const Clock &clock, const LocaleFormats &formats);
    void setCommands(ListCommands *commands) { m_commands = commands; }

    int cercaProssimoMemo(bool riordina) override;
    bool saveDataFile() override;
    bool editMemo(MemoRecord *memo) override;
    void addPendingChange() override { ++pendingChanges; }
    bool noPostITDisabilitati() const override { return hideDisabledPostIts; }
    void refreshCalendar() override { ++calendarRefreshes; }
    void setTicking(bool active) override { ticking = active; }

    int saves = 0;
    int pendingChanges = 0;
    int searches = 0;
    int calendarRefreshes = 0;
    bool ticking = true;
    bool hideDisabledPostIts = false;
    QString marcaPostazione;
    int nextDue = -1;

private:
    MemoList &m_list;
    const Clock &m_clock;
    const LocaleFormats &m_formats;
    ListCommands *m_commands = nullptr;
};

} // namespace vorteka

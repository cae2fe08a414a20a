/*
 * Carries out the user's commands on the Memo list, together with the questions, note windows and
 * locking they need. Deleting one Memo shows the full path: protected mode may refuse, the write
 * lock is taken, the user confirms, the window closes, the record leaves the list, the host
 * searches for the next due Memo and saves, and the lock is given back. A search that asks for a
 * sort can come back in through RiordinaMemo, which sorts the list, rebuilds the view and puts
 * PostIT notes on screen. The simple host at the end closes that loop for use without windows.
 */
#include "memo/list_commands.h"

#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/prompt.h"

#include <QCoreApplication>

#include <exception>

namespace vorteka {

namespace ListTexts {
QString cancellaMemo()
{
    return QCoreApplication::translate("ListTexts", "Si desidera Cancellare il Memo selezionato?");
}
QString cancellaPostIT()
{
    return QCoreApplication::translate("ListTexts", "Si desidera Cancellare il PostIT selezionato?");
}
QString eliminaScaduti()
{
    return QCoreApplication::translate("ListTexts",
                                       "Questa funzione elimina in modo permanente tutti i MEMO SCADUTI\n\n"
                                       "Si desidera ELIMINARE tutti i Memo SCADUTI ?");
}
// The filter for today's Memo has no entry of its own among the plural kind names, so its name is
// given here. The name is filled in after translation, so a translated text must keep the %1
// marker.
QString azzeraMemo(int kindFilter)
{
    const bool all = kindFilter == MemoKind::TuttiIMemo;
    const QString name = kindFilter == MemoKind::MemoDiOggi
                             ? QCoreApplication::translate("ListTexts", "Memo di Oggi")
                             : NomiTipoPlurale(kindFilter);
    return (all ? QCoreApplication::translate(
                      "ListTexts", "Questa funzione ELIMINA '%1' in elenco!\n\n"
                                   "Se si utilizza accidentalmente sarà possibile ricaricare "
                                   "l'intero elenco\n\ncaricando nuovamente i memo da file, prima di "
                                   "uscire dal programma.\n\nSi desidera realmente ELIMINARE questi Memo?")
                : QCoreApplication::translate(
                      "ListTexts", "Questa funzione ELIMINA TUTTI i Memo '%1' in elenco!\n\n"
                                   "Se si utilizza accidentalmente sarà possibile ricaricare "
                                   "l'intero elenco\n\ncaricando nuovamente i memo da file, prima di "
                                   "uscire dal programma.\n\nSi desidera realmente ELIMINARE questi Memo?"))
        .arg(name);
}
QString erroreAzzeramento()
{
    return QCoreApplication::translate("ListTexts", "Errore durante la cancellazione Filtrata dei MEMO!");
}
QString erroreRiordino()
{
    return QCoreApplication::translate("ListTexts", "Errore nel riordino della database memo.");
}
QString erroreElencoFiltrato()
{
    return QCoreApplication::translate("ListTexts",
                                       "Errore nella preparazione dell'elenco filtrato dei MEMO!");
}
} // namespace ListTexts

ListCommands::ListCommands(const ListCommandServices &services)
    : m_s(services)
{}

void ListCommands::ChiudiFinestraMemo(MemoRecord &memo)
{
    if (!m_s.presenter.hasWindow(memo))
        return;
    m_s.presenter.closeWindow(memo, true);
    memo.window = nullptr;
}

// Windows are closed one by one in list order, and the rows are refreshed once at the end.
// TuttiIMemo matches every kind; any other value closes only the windows of that kind.
void ListCommands::ChiudiFinestreMemo(int kind, bool disablePostIT)
{
    for (MemoRecord &memo : m_s.list) {
        if (!m_s.presenter.hasWindow(memo))
            continue;
        if (kind != MemoKind::TuttiIMemo && memo.kind != kind)
            continue;
        m_s.presenter.closeWindow(memo, false);
        memo.window = nullptr;
        if (disablePostIT && memo.kind == MemoKind::PostIT)
            memo.enabled = false;
    }
    m_s.view.refreshRows();
}

// The rebuild stands outside the try block, so after a failed sort is reported the view still
// follows whatever order the list then has.
void ListCommands::RiordinaMemo(std::vector<double> keys)
{
    try {
        m_s.list.RiordinaMemo(std::move(keys));
    } catch (const std::exception &) {
        m_s.prompter.error(ListTexts::erroreRiordino());
    }
    AggiornaElencoFiltrato();
}

// The rebuild hands back the PostIT records whose notes belong on screen, and each is opened or
// raised. An exception halfway is reported and leaves the remaining notes as they were.
void ListCommands::AggiornaElencoFiltrato()
{
    try {
        const QList<MemoRecord *> notes = m_s.view.rebuild(m_s.clock.now(), m_s.host.noPostITDisabilitati());
        for (MemoRecord *memo : notes)
            showPostIt(*memo);
    } catch (const std::exception &) {
        m_s.prompter.error(ListTexts::erroreElencoFiltrato());
    }
}

void ListCommands::ImpostaFiltroTipo(int kind)
{
    if (m_s.view.setKindFilter(kind))
        AggiornaElencoFiltrato();
}

// With noPostITDisabilitati() on, an enabled PostIT is wanted and a disabled one is not; with it
// off, both are wanted. Other kinds never are.
bool ListCommands::postItWanted(const MemoRecord &memo) const
{
    return memo.kind == MemoKind::PostIT && (memo.enabled || !m_s.host.noPostITDisabilitati());
}

// A note already open is raised instead of shown again, because this runs for the same records at
// each rebuild.
void ListCommands::showPostIt(MemoRecord &memo)
{
    if (m_s.presenter.hasWindow(memo))
        m_s.presenter.raiseWindow(memo);
    else
        m_s.presenter.showMemo(memo, false);
}

// The lock is held for as long as the editor is open and given back whether the user confirms or
// cancels. The null record tells the editor to create a Memo. False covers a refusal, a lock not
// obtained and an editor left without confirming.
bool ListCommands::ActAggiungiOrarioExecute()
{
    if (m_s.protection.refuse(ProtectedOperation::NuovoMemo))
        return false;
    if (!m_s.lock.acquire())
        return false;
    const bool confirmed = m_s.host.editMemo(nullptr);
    m_s.lock.release();
    return confirmed;
}

bool ListCommands::ActModificaSelezionatoExecute(MemoRecord *selected)
{
    if (m_s.protection.refuse(ProtectedOperation::ModificaMemo))
        return false;
    if (selected == nullptr || m_s.list.indexOf(selected) < 0)
        return false;
    if (!m_s.lock.acquire())
        return false;
    const bool confirmed = m_s.host.editMemo(selected);
    m_s.lock.release();
    return confirmed;
}

bool ListCommands::ActDeleteSelectedMemoExecute(MemoRecord *selected)
{
    if (m_s.protection.refuse(ProtectedOperation::CancellaMemo))
        return false;
    if (!m_s.lock.acquire())
        return false;
    bool deleted = false;
    // The question runs the event loop, where the monitor may remove rows (a snooze's copy once
    // shown): the record is used again only while it is known to be the same one.
    const HeldMemo held(m_s.list, selected);
    // Also covers an empty selection: the record is read only behind this test.
    if (held.get()) {
        const QString question =
            selected->kind == MemoKind::PostIT ? ListTexts::cancellaPostIT() : ListTexts::cancellaMemo();
        // The second held.get() must stay to the right of the question, so that it is evaluated
        // after the dialog has returned.
        if (m_s.prompter.question(question, PromptButtons::YesNo) == PromptAnswer::Yes && held.get()) {
            ChiudiFinestraMemo(*selected);
            // The window's close may run the shutdown countdown, and its event loop, too.
            if (held.get()) {
                // The record leaves the list before the search and the save, so neither one still
                // sees it.
                m_s.list.remove(selected);
                deleted = true;
                m_s.host.cercaProssimoMemo(true);
                m_s.host.saveDataFile();
            }
        }
    }
    m_s.lock.release();
    return deleted;
}

MemoRecord *ListCommands::ActCopiaMemoExecute(MemoRecord *selected)
{
    if (m_s.protection.refuse(ProtectedOperation::CopiaMemo))
        return nullptr;
    if (selected == nullptr || m_s.list.indexOf(selected) < 0)
        return nullptr;
    // Only the mark, kind, caption and text fields are carried over. The link to the original's
    // window is not, so closing one Memo's note does not concern the other.
    MemoRecord copy;
    copy.enabled = false;
    copy.kind = selected->kind;
    copy.caption = selected->caption;
    for (int i = 0; i < MemoField::Numero; ++i)
        copy.field(i) = selected->field(i);
    // A copy the user makes is a Memo of its own, even of a snooze's one-off copy.
    if (copy.isSnoozeCopy())
        copy.field(MemoField::Opzioni) = QString::number(copy.options() & ~MemoOption::Posposto);
    MemoRecord *added = m_s.list.append(std::move(copy));
    // Counted as a pending change so that the copy reaches the data file even when nothing else
    // is changed before the program ends.
    m_s.host.addPendingChange();
    m_s.host.cercaProssimoMemo(true);
    return added;
}

void ListCommands::ActEnableAllExecute(bool atStartUp)
{
    // At start-up the list was loaded a moment ago; later it may be older than the shared file.
    if (!atStartUp && !m_s.lock.acquire())
        return;
    const bool keepPostIts = m_s.host.noPostITDisabilitati();
    for (MemoRecord &memo : m_s.list) {
        if (PrivatoAltrui(memo, marca()))
            continue;
        // With that setting on, a disabled PostIT is one whose note stays hidden; enabling it here
        // would bring the note back.
        if (memo.kind == MemoKind::PostIT && keepPostIts)
            continue;
        memo.enabled = true;
    }
    m_s.view.refreshRows();
    if (!atStartUp)
        m_s.host.cercaProssimoMemo(true);
    m_s.host.saveDataFile();
    if (!atStartUp)
        m_s.lock.release();
}

void ListCommands::ActDeselezionaScadutiExecute()
{
    if (!m_s.lock.acquire())
        return;
    for (MemoRecord &memo : m_s.list) {
        // Private Memo of another station keep their mark, as in ActEnableAllExecute.
        if (memo.kind == MemoKind::Scaduto && !PrivatoAltrui(memo, marca()))
            memo.enabled = false;
    }
    m_s.view.refreshRows();
    m_s.host.cercaProssimoMemo(true);
    m_s.host.saveDataFile();
    m_s.lock.release();
}

// The question comes before the lock, so other stations are not held up while the dialog waits. A
// result of 0 means the command ran and found nothing to delete, unlike -1.
int ListCommands::ActDeleteOldExecute()
{
    if (m_s.protection.refuse(ProtectedOperation::EliminaScaduti))
        return -1;
    if (m_s.prompter.question(ListTexts::eliminaScaduti(), PromptButtons::OkCancel) != PromptAnswer::Ok)
        return -1;
    if (!m_s.lock.acquire())
        return -1;
    // Ticking stays off while Memo are being removed: closing a window may run an event loop while
    // removeIf is still walking the list.
    m_s.host.setTicking(false);
    // Read once, so that all Memo are judged against the same instant however long the windows
    // take to close.
    const Moment now = m_s.clock.now();
    const QString mark = marca();
    const int removed = m_s.list.removeIf([&](MemoRecord &memo) {
        // A date in the past is not enough: a PostIT, for example, stays however old it is,
        // because its kind is not among these three.
        const bool expiredKind = memo.kind == MemoKind::Singolo || memo.kind == MemoKind::Scaduto ||
                                 memo.kind == MemoKind::Sconosciuto;
        if (!expiredKind || PrivatoAltrui(memo, mark) ||
            !MemoPassato(LeggiDataMemo(memo.field(MemoField::Data), now), now))
            return false;
        ChiudiFinestraMemo(memo);
        return true;
    });
    m_s.host.setTicking(true);
    m_s.host.cercaProssimoMemo(true);
    m_s.host.saveDataFile();
    m_s.lock.release();
    return removed;
}

int ListCommands::ActAzzeraMemoExecute()
{
    if (m_s.protection.refuse(ProtectedOperation::AzzeraMemo))
        return -1;
    const int filter = m_s.view.kindFilter();
    if (m_s.prompter.question(ListTexts::azzeraMemo(filter), PromptButtons::OkCancel) != PromptAnswer::Ok)
        return -1;
    int removed = 0;
    try {
        if (filter == MemoKind::TuttiIMemo) {
            ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
            // Counted before the clear, which leaves nothing to count.
            removed = m_s.list.size();
            m_s.list.clear();
        } else {
            const Moment now = m_s.clock.now();
            // Today's filter compares whole days and drops the time: at noon, a Memo of 08:00 and
            // one of 23:00 the same day both match, while one of 00:30 tomorrow does not.
            const qint64 today = dayNumberOf(now.date());
            const QString mark = marca();
            removed = m_s.list.removeIf([&](MemoRecord &memo) {
                if (PrivatoAltrui(memo, mark))
                    return false;
                // "Memo di Oggi" is not a kind: it removes the Memo that filter shows.
                const bool match =
                    filter == MemoKind::MemoDiOggi
                        ? dayOfMs(msFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), now))) == today
                        : memo.kind == filter;
                if (!match)
                    return false;
                ChiudiFinestraMemo(memo);
                return true;
            });
        }
    } catch (const std::exception &) {
        // If removeIf throws, its result is never assigned and the count returned stays 0. The
        // calendar and the search below still run, as the list may have changed partly.
        m_s.prompter.error(ListTexts::erroreAzzeramento());
    }
    m_s.host.refreshCalendar();
    m_s.host.cercaProssimoMemo(true);
    return removed;
}

void ListCommands::ActShowSelectedMemoExecute(MemoRecord *selected)
{
    if (selected == nullptr || m_s.list.indexOf(selected) < 0)
        return;
    // The mark is set before the note opens, so that the note also meets the rule in postItWanted
    // when disabled PostIT are hidden.
    if (selected->kind == MemoKind::PostIT && !selected->enabled) {
        selected->enabled = true;
        m_s.view.refreshRows();
    }
    m_s.presenter.showMemo(*selected, false);
}

void ListCommands::ActPrivatoExecute(bool checked)
{
    m_s.view.setPrivateFilter(checked);
    AggiornaElencoFiltrato();
    m_s.host.refreshCalendar();
}

// Both values are compared, so another category chosen while the filter is off still reaches the
// view and rebuilds it.
void ListCommands::ActCategoriaExecute(bool checked, const QString &category)
{
    // The same filter again (the window restoring it at start-up): a long list is not filtered and
    // its calendar not worked out a second time for nothing.
    if (m_s.view.categoryFilter() == checked && m_s.view.category() == category)
        return;
    m_s.view.setCategoryFilter(checked, category);
    AggiornaElencoFiltrato();
    m_s.host.refreshCalendar();
}

// For a PostIT the mark decides whether its note is on screen; for other kinds it can change which
// Memo is due next. That search is made without a sort, so the rows are not reordered by a click
// on a check box.
void ListCommands::enabledChangedFromView(MemoRecord &memo)
{
    if (memo.kind == MemoKind::PostIT) {
        if (postItWanted(memo))
            showPostIt(memo);
        else
            ChiudiFinestraMemo(memo);
    } else {
        m_s.host.cercaProssimoMemo(false);
    }
    // Mouse and keyboard alike: a change of the enabled mark must reach the data file.
    m_s.host.addPendingChange();
}

// The list, clock and formats are kept by reference and must outlive the host. The commands are
// linked later through setCommands, because they need a host for their own construction.
BasicListHost::BasicListHost(MemoList &list, const Clock &clock, const LocaleFormats &formats)
    : m_list(list)
    , m_clock(clock)
    , m_formats(formats)
{}

// The order matters: expired Memo are brought up to date first, then the list is sorted, then the
// search runs. The result is a position in the list, so a sort made afterwards would make it point
// to another Memo: one found at 3 may have moved to 0. With commands linked, the sort also
// rebuilds the view; without them only the list is sorted.
int BasicListHost::cercaProssimoMemo(bool riordina)
{
    ++searches;
    const Moment now = m_clock.now();
    if (riordina) {
        AllineaMemoScaduti(m_list, now, m_formats);
        if (m_commands != nullptr)
            m_commands->RiordinaMemo();
        else
            m_list.RiordinaMemo();
    }
    nextDue = nextDueIndex(m_list, now, marcaPostazione);
    return nextDue;
}

// Reports success without writing anything; the counter lets a caller see how often a save was
// asked for.
bool BasicListHost::saveDataFile()
{
    ++saves;
    return true;
}

// Answers like an editor that was cancelled, so the create and modify commands return false after
// taking and releasing the lock.
bool BasicListHost::editMemo(MemoRecord *)
{
    return false;
}

} // namespace vorteka

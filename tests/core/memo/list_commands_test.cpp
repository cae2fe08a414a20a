/*
 * Runs ListCommands against a presenter that logs, a lock that counts, scripted answers and a
 * fixed clock, so no window or dialog is needed. Each test fills the shared list, queues the
 * answers a prompt will take, calls a command, then reads the log, the counters and the messages
 * left. Answers must be queued before the call, because the command asks while it runs. List,
 * view, host and commands work on the same records, so a pointer returned when a Memo is added
 * serves both as the argument of a command and to check its effect.
 */
#include "memo/list_commands.h"

#include "fake_clock.h"
#include "memo_test_helpers.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

// The fixture's own station. A record owned by kOther is private to another computer, while the
// owner "0" that add() uses by default belongs to no single station.
const QString kHere = QStringLiteral("10.0.0.1");
const QString kOther = QStringLiteral("10.0.0.2");

// Windows as a log: "show <message>", "raise <message>", "close <message>" (+ " still" when the
// close was not animated).
class RecordingPresenter : public MemoPresenter
{
public:
    void showMemo(MemoRecord &memo, bool live) override
    {
        log << "show " + memo.field(MemoField::Messaggio) + (live ? " live" : "");
        // Any non-null address marks the Memo as having a window, which is what hasWindow() and
        // the commands look at. The int behind it is never read, and every open Memo shares it.
        memo.window = &m_token;
    }
    void raiseWindow(MemoRecord &memo) override { log << "raise " + memo.field(MemoField::Messaggio); }
    void closeWindow(MemoRecord &memo, bool animated) override
    {
        log << "close " + memo.field(MemoField::Messaggio) + (animated ? "" : " still");
        // Without this reset a closed note would still count as open, and enabling it again would
        // not lead to the "show" entry that the tests expect.
        memo.window = nullptr;
    }
    // Gives the Memo a window without logging, so that preparing a test leaves no entry among
    // those the command produces.
    void open(MemoRecord &memo) { memo.window = &m_token; }

    QStringList log;

private:
    int m_token = 0;
};

class CountingLock : public WriteLock
{
public:
    bool acquire() override
    {
        // Counts attempts, refused ones included, so acquired and released match only while busy
        // is false.
        ++acquired;
        return !busy;
    }
    void release() override { ++released; }
    bool busy = false;
    int acquired = 0;
    int released = 0;
};

class ListCommandsTest : public ::testing::Test
{
protected:
    // The host is built before the commands that refer to it, so the link back from host to
    // commands can be made only here, once both exist.
    ListCommandsTest()
    {
        view.setMarcaPostazione(kHere);
        host.marcaPostazione = kHere;
        host.setCommands(&commands);
    }

    // Returns the record inside the list, not the local one. Tests keep these pointers while
    // adding more Memo, so growing the list must not move records already in it.
    MemoRecord *add(int kind, const Moment &moment, const QString &message, const QString &owner = "0")
    {
        MemoRecord memo = memoAt(kind, moment, message);
        memo.field(MemoField::Proprietario) = owner;
        return list.append(memo);
    }

    // Follows list order, so comparing the result checks the sequence as well as what is left.
    QStringList messages() const
    {
        QStringList out;
        for (const MemoRecord &memo : list)
            out << memo.field(MemoField::Messaggio);
        return out;
    }

    // Noon of 18 March 2026 decides what is past, today or future in the tests. The order of these
    // members matters: each is initialised in turn and later ones take references to earlier ones,
    // so commands has to stay last.
    FakeClock clock{at(2026, 3, 18, 12, 0, 30)};
    MemoList list;
    MemoListModel view{list};
    ScriptedPrompter prompter;
    RecordingPresenter presenter;
    FixedProtectedMode protection{false, "Utente Standard", prompter};
    CountingLock lock;
    BasicListHost host{list, clock, italian()};
    ListCommands commands{{list, view, prompter, presenter, protection, lock, host, clock}};
};

} // namespace

// Each kind is refused once and confirmed once: No must leave the record, Yes must close its
// window, remove it and save once.
TEST_F(ListCommandsTest, DeleteSelectedAsksWithTheKindsTextAndClosesTheWindowFirst)
{
    const struct
    {
        int kind;
        const char *question;
    } cases[] = {{MemoKind::Settimanale, "Si desidera Cancellare il Memo selezionato?"},
                 {MemoKind::PostIT, "Si desidera Cancellare il PostIT selezionato?"}};
    for (const auto &c : cases) {
        MemoRecord *memo = add(c.kind, at(2026, 3, 20, 9, 0), "target");
        presenter.open(*memo);
        prompter.clear();
        prompter.queue(PromptAnswer::No);
        EXPECT_FALSE(commands.ActDeleteSelectedMemoExecute(memo));
        ASSERT_EQ(list.size(), 1);

        prompter.queue(PromptAnswer::Yes);
        presenter.log.clear();
        // The host lives through both rounds of the loop, so the save is measured against this
        // starting value.
        const int saves = host.saves;
        EXPECT_TRUE(commands.ActDeleteSelectedMemoExecute(memo));
        EXPECT_TRUE(list.isEmpty());
        EXPECT_EQ(prompter.texts(), QStringList({c.question, c.question}));
        EXPECT_EQ(prompter.requests().at(0).buttons, PromptButtons::YesNo);
        EXPECT_EQ(prompter.requests().at(0).icon, PromptIcon::Question);
        // No " still" here: deleting a single Memo closes its window with the animation.
        EXPECT_EQ(presenter.log, QStringList({"close target"}));
        EXPECT_EQ(host.saves, saves + 1);
    }
    // Two kinds times two calls give four. The lock is therefore taken for the call answered with
    // No as well, and given back after it.
    EXPECT_EQ(lock.acquired, 4);
    EXPECT_EQ(lock.released, 4);
}

// Since no prompt appears, the lock must be tried before the question is asked; a busy lock then
// ends the command with false and no message.
TEST_F(ListCommandsTest, BusyWriteLockStopsAddEditAndDeleteSilently)
{
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 20, 9, 0), "keep");
    lock.busy = true;
    EXPECT_FALSE(commands.ActAggiungiOrarioExecute());
    EXPECT_FALSE(commands.ActModificaSelezionatoExecute(memo));
    EXPECT_FALSE(commands.ActDeleteSelectedMemoExecute(memo));
    EXPECT_TRUE(prompter.requests().isEmpty());
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(host.saves, 0);
}

TEST_F(ListCommandsTest, ProtectedModeRefusesEveryChangeButEnableAllAndDisableExpired)
{
    FixedProtectedMode locked(true, "Mario - Modalità Protetta", prompter);
    // A second set of commands over the same list and lock, differing from the fixture's only in
    // its protection.
    ListCommands guarded({list, view, prompter, presenter, locked, lock, host, clock});
    MemoRecord *memo = add(MemoKind::Scaduto, at(2026, 3, 1, 9, 0), "old");
    // Starting disabled makes both permitted commands visible further down: the first switches the
    // Memo on, the second off again.
    memo->enabled = false;
    const QString refusal =
        "L'account 'Mario - Modalità Protetta' è in modalità protetta, in tale modalità non è "
        "permesso effettuare questa operazione.";
    const std::function<void()> refused[] = {
        [&] { guarded.ActAggiungiOrarioExecute(); },
        [&] { guarded.ActModificaSelezionatoExecute(memo); },
        [&] { guarded.ActDeleteSelectedMemoExecute(memo); },
        [&] { guarded.ActCopiaMemoExecute(memo); },
        [&] { guarded.ActDeleteOldExecute(); },
        [&] { guarded.ActAzzeraMemoExecute(); },
    };
    for (const auto &command : refused) {
        // Cleared each time, so that every command has to give exactly one refusal of its own.
        prompter.clear();
        command();
        EXPECT_EQ(prompter.texts(), QStringList({refusal}));
        EXPECT_EQ(prompter.requests().at(0).icon, PromptIcon::Error);
    }
    EXPECT_EQ(messages(), QStringList({"old"}));
    // Protection is checked before the write lock, so a refused command never reaches it.
    EXPECT_EQ(lock.acquired, 0);

    prompter.clear();
    guarded.ActEnableAllExecute();
    EXPECT_TRUE(memo->enabled);
    guarded.ActDeselezionaScadutiExecute();
    EXPECT_FALSE(memo->enabled);
    EXPECT_TRUE(prompter.requests().isEmpty());
    // Showing a Memo changes nothing in the list and stays possible; modifying does not.
    EXPECT_FALSE(guarded.canModifySelection(true));
    EXPECT_TRUE(guarded.canShowSelection(true));
}

TEST_F(ListCommandsTest, EnableAllAndDisableExpiredLeaveOtherStationsAlone)
{
    MemoRecord *expired = add(MemoKind::Scaduto, at(2026, 3, 1), "expired");
    MemoRecord *weekly = add(MemoKind::Settimanale, at(2026, 3, 20), "weekly");
    MemoRecord *foreign = add(MemoKind::Scaduto, at(2026, 3, 1), "foreign", kOther);
    MemoRecord *postIt = add(MemoKind::PostIT, at(2026, 3, 1), "note");
    for (MemoRecord &memo : list)
        memo.enabled = false;
    // Starts enabled, unlike the rest, so that disabling the expired Memo would show on it if the
    // command reached another station's records.
    foreign->enabled = true;

    host.hideDisabledPostIts = true;
    commands.ActEnableAllExecute();
    EXPECT_TRUE(expired->enabled);
    EXPECT_TRUE(weekly->enabled);
    EXPECT_FALSE(postIt->enabled); // stays disabled while disabled notes are hidden
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.searches, 1);

    commands.ActEnableAllExecute(true); // at start-up: saved, no search
    EXPECT_EQ(host.saves, 2);
    EXPECT_EQ(host.searches, 1);

    commands.ActDeselezionaScadutiExecute();
    EXPECT_FALSE(expired->enabled);
    EXPECT_TRUE(weekly->enabled); // only expired Memo are disabled
    EXPECT_TRUE(foreign->enabled);
    // One save for each of the three commands run so far.
    EXPECT_EQ(host.saves, 3);
}

// With the clock at 18 March, four of the seven go: "single-past", "expired", "unknown" and
// "shown". The others stay because of a future moment, another owner or a kind that repeats.
TEST_F(ListCommandsTest, DeleteOldRemovesOnlyPastSingleExpiredAndUnknownMemoOfThisStation)
{
    add(MemoKind::Singolo, at(2026, 3, 17, 9, 0), "single-past");
    add(MemoKind::Scaduto, at(2026, 3, 1, 9, 0), "expired");
    add(MemoKind::Sconosciuto, at(2026, 3, 1, 9, 0), "unknown");
    add(MemoKind::Scaduto, at(2026, 4, 1, 9, 0), "expired-future");
    add(MemoKind::Scaduto, at(2026, 3, 1, 9, 0), "foreign", kOther);
    add(MemoKind::Giornaliero, at(2026, 3, 1, 9, 0), "daily");
    MemoRecord *shown = add(MemoKind::Scaduto, at(2026, 3, 2, 9, 0), "shown");
    presenter.open(*shown);
    const QString question = "Questa funzione elimina in modo permanente tutti i MEMO SCADUTI\n\nSi desidera "
                             "ELIMINARE tutti i Memo SCADUTI ?";

    prompter.queue(PromptAnswer::Cancel);
    // Minus one tells a cancelled question from a run that found nothing to delete.
    EXPECT_EQ(commands.ActDeleteOldExecute(), -1);
    EXPECT_EQ(list.size(), 7);

    prompter.queue(PromptAnswer::Ok);
    EXPECT_EQ(commands.ActDeleteOldExecute(), 4);
    EXPECT_EQ(prompter.texts(), QStringList({question, question}));
    EXPECT_EQ(prompter.requests().at(1).buttons, PromptButtons::OkCancel);
    EXPECT_EQ(presenter.log, QStringList({"close shown"}));
    // The catch-up that follows moves the daily Memo; the rest stay.
    EXPECT_EQ(messages(), QStringList({"foreign", "daily", "expired-future"}));
    EXPECT_TRUE(host.ticking);
    // The cancelled run saved nothing; this is the save of the confirmed one.
    EXPECT_EQ(host.saves, 1);
}

TEST_F(ListCommandsTest, DeleteByKindAsksWithTheFilterNameAndSavesNothing)
{
    add(MemoKind::Mensile, at(2026, 4, 1), "monthly");
    add(MemoKind::Mensile, at(2026, 4, 2), "monthly-foreign", kOther);
    add(MemoKind::Giornaliero, at(2026, 4, 1), "daily");
    MemoRecord *note = add(MemoKind::PostIT, at(2026, 4, 1), "note");
    presenter.open(*note);
    // Begins with the quote that closes the filter's name, which each expected text puts in front
    // of it.
    const QString tail =
        "' in elenco!\n\nSe si utilizza accidentalmente sarà possibile ricaricare l'intero elenco\n\n"
        "caricando nuovamente i memo da file, prima di uscire dal programma.\n\n"
        "Si desidera realmente ELIMINARE questi Memo?";

    commands.ImpostaFiltroTipo(MemoKind::Mensile);
    prompter.queue(PromptAnswer::Cancel);
    EXPECT_EQ(commands.ActAzzeraMemoExecute(), -1);
    prompter.queue(PromptAnswer::Ok);
    // One, not two: under a kind filter the monthly Memo of the other station is left alone.
    EXPECT_EQ(commands.ActAzzeraMemoExecute(), 1);
    EXPECT_EQ(prompter.texts().last(), "Questa funzione ELIMINA TUTTI i Memo 'Mensili" + tail);
    EXPECT_EQ(messages(), QStringList({"daily", "note", "monthly-foreign"}));

    commands.ImpostaFiltroTipo(MemoKind::TuttiIMemo);
    presenter.log.clear();
    prompter.queue(PromptAnswer::Ok);
    // Counts "daily", "note" and "monthly-foreign", the three left by the first deletion.
    EXPECT_EQ(commands.ActAzzeraMemoExecute(), 3);
    EXPECT_EQ(prompter.texts().last(), "Questa funzione ELIMINA 'Tutti i Memo" + tail);
    EXPECT_TRUE(list.isEmpty()); // other stations' private Memo too
    EXPECT_EQ(presenter.log, QStringList({"close note still"}));
    // The question promises that the list can be loaded again from file, which holds only as long
    // as this command does not save.
    EXPECT_EQ(host.saves, 0);
    EXPECT_FALSE(commands.canAzzeraMemo());
}

// This filter goes by date, not kind: at noon on the 18th it takes a single and a weekly Memo due
// that evening and leaves the one of the 19th.
TEST_F(ListCommandsTest, DeleteByTheTodayFilterRemovesWhatItShows)
{
    add(MemoKind::Singolo, at(2026, 3, 18, 18, 0), "today");
    add(MemoKind::Settimanale, at(2026, 3, 18, 20, 0), "weekly-today");
    add(MemoKind::Singolo, at(2026, 3, 19, 8, 0), "tomorrow");
    commands.ImpostaFiltroTipo(MemoKind::MemoDiOggi);
    prompter.queue(PromptAnswer::Ok);
    EXPECT_EQ(commands.ActAzzeraMemoExecute(), 2);
    EXPECT_TRUE(
        prompter.texts().last().startsWith("Questa funzione ELIMINA TUTTI i Memo 'Memo di Oggi' in elenco!"));
    EXPECT_EQ(messages(), QStringList({"tomorrow"}));
}

TEST_F(ListCommandsTest, CopyIsADisabledTwinCountedAsAPendingChange)
{
    MemoRecord *source = add(MemoKind::Settimanale, at(2026, 3, 25, 9, 0), "original");
    // Index times eleven gives each field a text of its own, so two fields swapped in the copy
    // could not compare equal.
    for (int f = 3; f <= 13; ++f)
        if (f != MemoField::Data)
            source->field(f) = QString::number(f * 11);
    source->field(MemoField::Numero) = "7";
    MemoRecord *copy = commands.ActCopiaMemoExecute(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->enabled);
    EXPECT_EQ(copy->kind, source->kind);
    EXPECT_EQ(copy->caption, source->caption);
    // Stops before Numero, the one field that must differ: the copy starts without the number.
    for (int f = 0; f < MemoField::Numero; ++f)
        EXPECT_EQ(copy->field(f), source->field(f)) << f;
    EXPECT_TRUE(copy->field(MemoField::Numero).isEmpty());
    EXPECT_FALSE(copy->hasWindow());
    // A copy is noted as an unsaved change and not written at once.
    EXPECT_EQ(host.pendingChanges, 1);
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(commands.ActCopiaMemoExecute(nullptr), nullptr);
}

TEST_F(ListCommandsTest, WindowsCloseByKindAndShowSelectedEnablesAPostIt)
{
    MemoRecord *alert = add(MemoKind::Giornaliero, at(2026, 3, 19), "alert");
    MemoRecord *note = add(MemoKind::PostIT, at(2026, 3, 1), "note");
    presenter.open(*alert);
    presenter.open(*note);

    commands.ChiudiFinestreMemo(MemoKind::PostIT, true);
    EXPECT_EQ(presenter.log, QStringList({"close note still"}));
    // Closing a note also switches it off; otherwise it would count as wanted on screen at the
    // next rebuild.
    EXPECT_FALSE(note->enabled);
    EXPECT_TRUE(alert->hasWindow());

    presenter.log.clear();
    commands.ActShowSelectedMemoExecute(note);
    EXPECT_TRUE(note->enabled);
    EXPECT_EQ(presenter.log, QStringList({"show note"})); // never live: no program is run

    presenter.log.clear();
    commands.ActCloseAllMemosExecute();
    // Windows are closed in list order, whatever their kind, and without animation.
    EXPECT_EQ(presenter.log, QStringList({"close alert still", "close note still"}));
    EXPECT_FALSE(note->enabled);
}

// Three cases: a note with a window is raised, an enabled one without a window is shown, and a
// disabled one is passed over while disabled notes are hidden.
TEST_F(ListCommandsTest, RebuildingTheViewPutsWantedNotesOnScreen)
{
    MemoRecord *open = add(MemoKind::PostIT, at(2026, 3, 1), "open");
    MemoRecord *closed = add(MemoKind::PostIT, at(2026, 3, 1), "closed");
    MemoRecord *off = add(MemoKind::PostIT, at(2026, 3, 1), "off");
    off->enabled = false;
    presenter.open(*open);
    host.hideDisabledPostIts = true;
    commands.AggiornaElencoFiltrato();
    EXPECT_EQ(presenter.log, QStringList({"raise open", "show closed"}));
    EXPECT_TRUE(closed->hasWindow());
}

TEST_F(ListCommandsTest, ChangesFromTheViewReachTheNotesAndTheSearch)
{
    MemoRecord *note = add(MemoKind::PostIT, at(2026, 3, 1), "note");
    MemoRecord *daily = add(MemoKind::Giornaliero, at(2026, 3, 19), "daily");
    host.hideDisabledPostIts = true;
    presenter.open(*note);

    note->enabled = false;
    // The view has already changed the flag when it calls this, so the command reads the new state
    // from the record and brings window and search into line with it.
    commands.enabledChangedFromView(*note);
    EXPECT_EQ(presenter.log, QStringList({"close note"}));
    note->enabled = true;
    commands.enabledChangedFromView(*note);
    EXPECT_EQ(presenter.log.last(), "show note");
    // Notes do not take part in the search for the next due Memo, so switching one starts none.
    EXPECT_EQ(host.searches, 0);

    daily->enabled = false;
    commands.enabledChangedFromView(*daily);
    EXPECT_EQ(host.searches, 1);
    // With the daily Memo off nothing is left to wait for, which the host holds as -1.
    EXPECT_EQ(host.nextDue, -1);
    EXPECT_EQ(host.pendingChanges, 3);
}

// "b1" and "b2" share a moment and must keep the order in which they were added, so the sort has
// to be stable.
TEST_F(ListCommandsTest, SortKeepsEqualMomentsInOrderAndRebuildsTheView)
{
    add(MemoKind::Singolo, at(2026, 3, 25), "b1");
    add(MemoKind::Singolo, at(2026, 3, 20), "a");
    add(MemoKind::Singolo, at(2026, 3, 25), "b2");
    commands.ActSortExecute();
    EXPECT_EQ(messages(), QStringList({"a", "b1", "b2"}));
    EXPECT_EQ(view.rowCount(), 3);
    // Compares pointers: the view's first row must be the very record that now leads the list.
    EXPECT_EQ(view.memoAt(0), list.at(0));
}

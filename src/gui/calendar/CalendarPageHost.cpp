#include "gui/calendar/CalendarPageHost.h"

#include "controller/app_controller.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/editor/MemoEditor.h"
#include "memo/list_commands.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"

namespace vorteka::gui {

void connectCalendarPage(CalendarPage &page, AppController &controller, NewMemoPreset &preset)
{
    page.setFilterProvider([&controller] {
        CalendarFilter filter;
        filter.marcaPostazione = controller.marcaPostazione();
        filter.onlyPrivate = controller.view().privateFilter();
        filter.byCategory = controller.view().categoryFilter();
        filter.category = controller.view().category();
        return filter;
    });
    page.setSettingsFile([&controller] { return controller.paths().settings; });

    CalendarPageCallbacks callbacks;
    callbacks.enabledChanged = [&controller](MemoRecord *memo) {
        if (!memo || controller.list().indexOf(memo) < 0)
            return;
        // A Memo enabled before the chosen next one, or the chosen one disabled, changes what
        // fires next; and the change has to reach the data file, by mouse or by keyboard.
        controller.CercaProssimoMemo(true);
        controller.addPendingChange();
    };
    // As in the Memo list, protected mode refuses enabling and disabling.
    callbacks.mayChangeEnabled = [&controller] {
        return !controller.protection().refuse(ProtectedOperation::ModificaMemo);
    };
    // Deleting from the calendar: the page asks its own question between these two steps, so the
    // shared lock is only looked at first and taken for the removal itself.
    callbacks.mayDelete = [&controller] {
        if (controller.protection().refuse(ProtectedOperation::CancellaMemo))
            return false;
        if (!controller.sharedDatabase().acquire())
            return false;
        controller.sharedDatabase().release();
        return true;
    };
    callbacks.deleteMemo = [&controller](MemoRecord *memo) {
        // The page asked its question meanwhile (the event loop ran) and the lock may reload the
        // list: only a list that lost no row since proves the record is still the one asked about.
        const HeldMemo held(controller.list(), memo);
        if (!held.get() || !controller.sharedDatabase().acquire())
            return;
        if (held.get()) {
            controller.commands().ChiudiFinestraMemo(*memo);
            controller.list().remove(memo);
            controller.CercaProssimoMemo(true);
            controller.saveDataFile();
        }
        controller.sharedDatabase().release();
    };
    callbacks.editMemo = [&controller](MemoRecord *memo) {
        controller.commands().ActModificaSelezionatoExecute(memo);
    };
    callbacks.newMemo = [&controller, &preset](const QDate &day) {
        preset = NewMemoPreset{MemoKind::Singolo, day, std::nullopt};
        controller.commands().ActAggiungiOrarioExecute();
        preset = {};
    };
    callbacks.newMemoAt = [&controller, &preset](const Moment &at) {
        preset = NewMemoPreset{MemoKind::Singolo, at.date(), QTime(at.time().hour(), at.time().minute())};
        controller.commands().ActAggiungiOrarioExecute();
        preset = {};
    };
    callbacks.newPostIT = [&controller, &preset] {
        preset = NewMemoPreset{MemoKind::PostIT, std::nullopt, std::nullopt};
        controller.commands().ActAggiungiOrarioExecute();
        preset = {};
    };
    page.setCallbacks(std::move(callbacks));

    CalendarPage *target = &page;
    QObject::connect(&controller, &AppController::calendarRefreshRequested, target,
                     [target] { target->memoListChanged(); });
    QObject::connect(&controller, &AppController::calendarRefreshInStepsRequested, target,
                     [target] { target->memoListChangedInSteps(); });
    QObject::connect(&controller, &AppController::calendarTodayRequested, target,
                     [target] { target->ActOggiExecute(); });
}

} // namespace vorteka::gui

#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace vorteka {
class AppController;
class CalendarLookup;
class Clock;
class Prompter;
struct MemoRecord;
} // namespace vorteka

namespace vorteka::gui {

struct EditorContext;

// What the next new Memo starts from, set by the caller that asks for it (the calendar's date, the
// planner's slot, "&Crea Nuovo PostIT") and used up by that opening.
struct NewMemoPreset
{
    int kind = 0;
    std::optional<QDate> date; // keeps the current time
    std::optional<QTime> time;
};

// What the editor runner takes from the main program.
struct MemoEditorHost
{
    AppController *controller = nullptr;
    Prompter *prompter = nullptr;
    const Clock *clock = nullptr;
    const CalendarLookup *calendar = nullptr;
    QWidget *parent = nullptr;
    // The main window's category list and its selected category. Without a list: the one the
    // main window loads, the categories file or the built-in list while there is none.
    std::function<QStringList()> categories;
    std::function<QString()> defaultCategory;
    // Presets of the next new Memo; reset after each opening.
    NewMemoPreset *preset = nullptr;
    // Shows the dialog modally (exec unless replaced, as tests do).
    std::function<int(QDialog &)> runDialog;
};

// The editor as the controller calls it (ModificaMemo and ActAggiungiOrarioExecute, past their
// protected-mode and lock checks): shows TFormModifica with the monitor stopped, and on OK writes
// the Memo, sorts, refreshes, searches the next Memo and saves. True when the user confirmed.
bool runMemoEditor(const MemoEditorHost &host, MemoRecord *memo);

// The editor's context filled from the controller's settings, lists and services.
EditorContext editorContext(const MemoEditorHost &host);

} // namespace vorteka::gui

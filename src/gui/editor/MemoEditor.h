#pragma once

#include <QStringList>

#include <functional>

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

// What the editor runner takes from the main program.
struct MemoEditorHost
{
    AppController *controller = nullptr;
    Prompter *prompter = nullptr;
    const Clock *clock = nullptr;
    const CalendarLookup *calendar = nullptr;
    QWidget *parent = nullptr;
    // The main window's category list and its selected category.
    std::function<QStringList()> categories;
    std::function<QString()> defaultCategory;
    // Kind of a new Memo (PostIT when "&Crea Nuovo PostIT" asked), read once per opening.
    std::function<int()> presetKind;
};

// The editor as the controller calls it (ModificaMemo and ActAggiungiOrarioExecute, past their
// protected-mode and lock checks): shows TFormModifica with the monitor stopped, and on OK writes
// the Memo, sorts, refreshes, searches the next Memo and saves. True when the user confirmed.
bool runMemoEditor(const MemoEditorHost &host, MemoRecord *memo);

// The editor's context filled from the controller's settings, lists and services.
EditorContext editorContext(const MemoEditorHost &host);

} // namespace vorteka::gui

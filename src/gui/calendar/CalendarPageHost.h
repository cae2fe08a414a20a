#pragma once

namespace vorteka {
class AppController;
} // namespace vorteka

namespace vorteka::gui {

class CalendarPage;
struct NewMemoPreset;

// Connects the calendar page to the controller: the list filters, the page's commands (new Memo,
// edit, delete, a day-list check box), the settings file, and the refreshes the controller asks
// for after every change of the list. `preset` is the editor's preset for the next new Memo.
void connectCalendarPage(CalendarPage &page, AppController &controller, NewMemoPreset &preset);

} // namespace vorteka::gui

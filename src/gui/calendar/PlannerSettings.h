#pragma once

#include "gui/calendar/PlannerWidget.h"

#include <QColor>

namespace vorteka {
class SettingsModel;
}

namespace vorteka::gui {

// Windows colour values (0x00BBGGRR), as the settings hold them, to and from QColor.
QColor colorFromWindows(int value);
int windowsFromColor(const QColor &color);

// The planner's display settings from the "Planner" section (and the item caption switch of
// the options), and back.
PlannerDisplay loadPlannerDisplay(const SettingsModel &settings);
void savePlannerDisplay(SettingsModel &settings, const PlannerDisplay &display);
// "Posizionamento automatico su ora attuale".
bool plannerGotoCurrentTime(const SettingsModel &settings);
void setPlannerGotoCurrentTime(SettingsModel &settings, bool on);

} // namespace vorteka::gui

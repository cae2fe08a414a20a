/*
 * Translates between the planner's display structure and the settings model, one key per value.
 * Loading corrects the scale and the slot length, while saving writes the structure as it stands,
 * so a value out of range is repaired only at the next load. Colours pass through a pair of
 * converters between the stored integer and QColor.
 */
#include "gui/calendar/PlannerSettings.h"

#include "settings/settings_model.h"
#include "settings/settings_registry.h"

namespace vorteka::gui {

namespace {
const QString kPlanner = QLatin1String(section::Planner);
int plannerInt(const SettingsModel &s, const char *key)
{
    return s.value(kPlanner, QLatin1String(key)).toInt();
}
void setPlanner(SettingsModel &s, const char *key, const QVariant &v)
{
    s.setValue(kPlanner, QLatin1String(key), v);
}
} // namespace

QColor colorFromWindows(int value)
{
    // Unsigned, so a negative value shifts predictably. The lowest byte is red: 0x00FF8000 gives
    // red 0, green 128, blue 255.
    const auto c = static_cast<unsigned>(value);
    return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                  static_cast<int>((c >> 16) & 0xFFu));
}

int windowsFromColor(const QColor &color)
{
    // Alpha has no place in the result and is lost. Red 255, green 128, blue 0 gives 0x000080FF.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

PlannerDisplay loadPlannerDisplay(const SettingsModel &settings)
{
    // Fields not read below, such as showCurrentItem and colorCurrentItem, keep the values
    // PlannerDisplay starts with.
    PlannerDisplay d;
    d.displayStart = plannerInt(settings, "PlannerDisplayStart");
    d.displayEnd = plannerInt(settings, "PlannerDisplayEnd");
    d.activeStart = plannerInt(settings, "PlannerActiveStart");
    d.activeEnd = plannerInt(settings, "PlannerActiveEnd");
    d.scale = qMax(20, plannerInt(settings, "PlannerDisplayScale"));
    d.unit = plannerInt(settings, "PlannerDisplayUnit");
    // The planner divides by the unit, so 0, which toInt() also gives for text that is no number,
    // must not get through.
    if (d.unit < 1 || d.unit > 60)
        d.unit = 30;
    d.colorNonActive = colorFromWindows(plannerInt(settings, "PlannerColorNonActive"));
    d.colorActive = colorFromWindows(plannerInt(settings, "PlannerColorActive"));
    d.hourLineColor = colorFromWindows(plannerInt(settings, "PlannerHourLineColor"));
    d.colorCurrent = colorFromWindows(plannerInt(settings, "PlannerColorCurrent"));
    d.captionText = settings.flag(QStringLiteral("ShowMemoCaptionPlanner"));
    return d;
}

void savePlannerDisplay(SettingsModel &settings, const PlannerDisplay &d)
{
    setPlanner(settings, "PlannerDisplayStart", d.displayStart);
    setPlanner(settings, "PlannerDisplayEnd", d.displayEnd);
    setPlanner(settings, "PlannerActiveStart", d.activeStart);
    setPlanner(settings, "PlannerActiveEnd", d.activeEnd);
    setPlanner(settings, "PlannerDisplayScale", d.scale);
    setPlanner(settings, "PlannerDisplayUnit", d.unit);
    setPlanner(settings, "PlannerColorNonActive", windowsFromColor(d.colorNonActive));
    setPlanner(settings, "PlannerColorActive", windowsFromColor(d.colorActive));
    setPlanner(settings, "PlannerHourLineColor", windowsFromColor(d.hourLineColor));
    setPlanner(settings, "PlannerColorCurrent", windowsFromColor(d.colorCurrent));
    settings.setFlag(QStringLiteral("ShowMemoCaptionPlanner"), d.captionText);
}

bool plannerGotoCurrentTime(const SettingsModel &settings)
{
    return settings.value(kPlanner, QStringLiteral("PlannerGotoCurrentTime")).toBool();
}

void setPlannerGotoCurrentTime(SettingsModel &settings, bool on)
{
    setPlanner(settings, "PlannerGotoCurrentTime", on);
}

} // namespace vorteka::gui

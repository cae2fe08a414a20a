/*
 * Converts stored colour and transparency numbers into Qt values.
 */
#include "gui/desktop/DesktopCommon.h"

#include "settings/settings_model.h"
#include "settings/settings_registry.h"

#include <algorithm>

namespace vorteka::gui::desktop {

QColor controlColor(const SettingsModel &settings, const QString &control)
{
    return QColor::fromRgb(rgbFromColor(settings.valueForControl(control).toInt()));
}

double opacityOf(int alpha)
{
    // A value outside the range is clamped: 0 counts as 30 and gives about 0.118.
    return std::clamp(alpha, 30, 255) / 255.0;
}

} // namespace vorteka::gui::desktop

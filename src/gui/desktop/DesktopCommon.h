#pragma once

#include <QColor>
#include <QString>

namespace vorteka {
class SettingsModel;
}

namespace vorteka::gui::desktop {

// A colour setting (Windows order in the model) bound to a control.
QColor controlColor(const SettingsModel &settings, const QString &control);
// Opacity of a track bar position 30..255.
double opacityOf(int alpha);

} // namespace vorteka::gui::desktop

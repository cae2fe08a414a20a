#pragma once

#include <QStringList>

namespace vorteka {
struct LocaleFormats;
} // namespace vorteka

namespace vorteka::gui {

// The entries of the time popup: 48 half hours in the short time format, 00:30 first, 00:00 last.
QStringList timePopupEntries(const LocaleFormats &formats);

} // namespace vorteka::gui

#pragma once

#include "util/locale_formats.h"

namespace vorteka::gui {

// The formats for dates shown on screen: the system's numeric patterns and separators, as
// everywhere, but the day and month names and the long date of the interface language (QLocale's
// default), so the calendar never speaks the system's language beside an interface in another.
// Dates written to files keep using currentFormats().
const LocaleFormats &displayFormats();

} // namespace vorteka::gui

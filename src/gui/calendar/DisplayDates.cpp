#include "gui/calendar/DisplayDates.h"

#include <QLocale>

namespace vorteka::gui {

const LocaleFormats &displayFormats()
{
    // Painting asks for the names cell by cell: rebuild them only when the formats or the
    // language have changed.
    static LocaleFormats base;
    static QString language;
    static LocaleFormats shown;
    static bool ready = false;
    const LocaleFormats &current = currentFormats();
    const QLocale locale;
    if (!ready || !(base == current) || language != locale.name()) {
        base = current;
        language = locale.name();
        shown = current;
        const LocaleFormats names = LocaleFormats::fromLocale(locale);
        shown.longDayNames = names.longDayNames;
        shown.shortDayNames = names.shortDayNames;
        shown.longMonthNames = names.longMonthNames;
        // The long date is words too ("martedì 15 dicembre 2026", "Tuesday, 15 December 2026").
        shown.longDateFormat = names.longDateFormat;
        shown.shortMonthNames = names.shortMonthNames;
        ready = true;
    }
    return shown;
}

} // namespace vorteka::gui

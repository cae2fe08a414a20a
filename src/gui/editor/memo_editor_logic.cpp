/*
 * Builds the half-hour choices of the editor's time popup.
 */
#include "gui/editor/memo_editor_logic.h"

#include "util/locale_formats.h"

#include <QTime>

namespace vorteka::gui {

QStringList timePopupEntries(const LocaleFormats &formats)
{
    QStringList entries;
    QTime time(0, 0);
    for (int i = 0; i < 48; ++i) {
        // addSecs wraps at midnight, so the 48th step turns 23:30 into 00:00.
        time = time.addSecs(30 * 60);
        entries.append(formatShortTime(time, formats));
    }
    return entries;
}

} // namespace vorteka::gui

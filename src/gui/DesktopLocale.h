#pragma once

#include "settings/ui_language.h"

#include <QString>

namespace vorteka::gui {

// A face the settings name but this system lacks (the default "Arial") is drawn in the desktop's
// own font rather than in whatever fontconfig picks; the stored setting is left as it is.
void useDesktopFontFor(const QString &family);

// For each GUI program at start, before its first window: the interface's language (with Qt's
// own texts for the standard dialogs) and the fonts.
void prepareDesktopApplication(UiLanguage language = UiLanguage::Automatic);

} // namespace vorteka::gui

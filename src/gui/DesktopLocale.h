#pragma once

#include <QString>

namespace vorteka::gui {

// Loads Qt's own Italian texts, so the buttons of standard dialogs (Sì/No/Annulla) and the file
// dialog speak the language of the rest of the window. Returns false when the system lacks them;
// the program then runs with Qt's English texts. Call once, after the application exists.
bool installQtTranslations();

// A face the settings name but this system lacks (the default "Arial") is drawn in the desktop's
// own font rather than in whatever fontconfig picks; the stored setting is left as it is.
void useDesktopFontFor(const QString &family);

// Both of the above, for each GUI program at start.
void prepareDesktopApplication();

} // namespace vorteka::gui

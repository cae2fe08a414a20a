#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vorteka {

// The interface's language as the "Lingua" option stores it (Options/Language).
enum class UiLanguage {
    Automatic = 0, // the desktop's (or VORTEKA_LANGUAGE's): Italian for Italian, English for any other
    Italian = 1,   // the source texts: no catalogue is loaded
    English = 2,
};

// The language a choice means on a desktop whose preferred languages are given (most wanted
// first, as QLocale::uiLanguages() lists them): never Automatic.
UiLanguage resolveUiLanguage(UiLanguage choice, const QStringList &desktopLanguages);

// The locale whose day and month names and date formats go with a resolved language. English
// keeps the day-month-year order of the Italian forms.
QLocale uiLocale(UiLanguage language);

// The choice stored in a settings file; Automatic when the file, the key or a valid value is
// missing.
UiLanguage languageChoiceIn(const QString &settingsFile);

// Resolves the choice against this desktop, makes its locale the default one and installs the
// program's catalogue and Qt's own texts for it, in place of those of an earlier call. Call after
// the application object exists and before any window or text is made: texts already made keep
// their language. Returns the language used.
UiLanguage applyUiLanguage(UiLanguage choice);

// The language applied at start (Italian before applyUiLanguage()).
UiLanguage activeUiLanguage();

} // namespace vorteka

#pragma once

#include <QString>

namespace vorteka::product {

// Identity of the product, compiled in from the build (the "version resource").
QString name();             // "Vorteka"
QString version();          // "1.0.0"
QString legalText();        // copyright line
QString description();      // one-line description, as the build sets it (for files)
QString shownDescription(); // the description in the interface's language
QString buildFlags();       // empty for a normal build

// TitoloProgramma: product name + " V" + version; caption of every message box.
QString titoloProgramma();
// Main window caption: title + " - " + legal text, plus " <flags> " when the build carries flags.
QString windowCaption();

} // namespace vorteka::product

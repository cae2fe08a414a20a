#pragma once

#include <QString>
#include <QStringList>

namespace vorteka {

// The starter's switch written into the login autostart entry: only then does it wait the
// start delay. Never passed on to the main program.
inline constexpr const char *kAutostartSwitch = "--autostart";

// True when the arguments (without the program name) ask for the usage text: "--help", "-h",
// "-?" or "/?". Such a run prints the text on the terminal and opens no window.
bool asksForHelp(const QStringList &arguments);

// The usage texts printed by "--help".
QString controlUtilityUsage();
QString starterUsage();

} // namespace vorteka

#pragma once

#include "controller/services.h"

#include <QString>

namespace vorteka::platform {

// The autostart service: start of the starter at log-in, as XDG autostart entries:
//   user:          $XDG_CONFIG_HOME/autostart/<valueName>.desktop   (default ~/.config)
//   machine-wide:  <first dir of $XDG_CONFIG_DIRS>/autostart/<valueName>.desktop (default /etc/xdg)
// A user entry of the same name takes the place of the machine-wide one.
class XdgAutostartService : public vorteka::AutostartService
{
public:
    // On: the user entry runs `path` (empty: this program itself). Off: the user entry goes (no
    // error when missing) and so does the machine-wide one when it can be removed; one that cannot
    // is masked by a hidden user entry, so "off" really means nothing starts.
    bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) override;
    // Whether an entry of this name starts something at log-in.
    bool isAutostartEnabled(const QString &valueName) const;
    // Removes only the machine-wide entry, when writable (the control utility's -x). Virtual so a
    // test can make the machine-wide entry one that cannot be removed.
    virtual bool removeMachineAutostart(const QString &valueName);

    // The two entry files for a name; empty when the name could not be a plain file name.
    static QString userEntryPath(const QString &valueName);
    static QString machineEntryPath(const QString &valueName);
};

// Appended to the entry's Exec: the starter waits its start delay only when the desktop starts
// it at login (the starter's own name for it; the main program ignores it).
inline constexpr const char *kLoginStartSwitch = "--autostart";

// One argument of an Exec key, quoted by the Desktop Entry rules and escaped as a string value,
// ready to be written after "Exec=".
QString desktopExecArgument(const QString &argument);

} // namespace vorteka::platform

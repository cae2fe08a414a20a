#pragma once

#include <QMap>
#include <QString>

namespace vorteka::platform {

// Start of the starter at log-in, as XDG autostart entries:
//   user:          $XDG_CONFIG_HOME/autostart/<valueName>.desktop   (default ~/.config)
//   machine-wide:  <first dir of $XDG_CONFIG_DIRS>/autostart/<valueName>.desktop (default /etc/xdg)
// A user entry of the same name takes the place of the machine-wide one.
class Autostart
{
public:
    virtual ~Autostart() = default;
    // ImpostaAvvioAutomatico. On: the user entry runs `path` (empty: this program itself).
    // Off: the user entry goes (no error when missing) and so does the machine-wide one when it
    // can be removed; one that cannot is masked by a hidden user entry, so "off" really means
    // nothing starts. Errors are silent for the callers; the result says whether it worked.
    virtual bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) = 0;
    // Whether an entry of this name starts something at log-in.
    virtual bool isAutostartEnabled(const QString &valueName) const = 0;
    // Removes only the machine-wide entry, when writable (the control utility's -x).
    virtual bool removeMachineAutostart(const QString &valueName) = 0;
};

class XdgAutostart : public Autostart
{
public:
    bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) override;
    bool isAutostartEnabled(const QString &valueName) const override;
    bool removeMachineAutostart(const QString &valueName) override;

    // The two entry files for a name; empty when the name could not be a plain file name.
    static QString userEntryPath(const QString &valueName);
    static QString machineEntryPath(const QString &valueName);
};

// Keeps the entries in memory.
class FakeAutostart : public Autostart
{
public:
    QMap<QString, QString> userEntries; // name -> path
    QMap<QString, QString> machineEntries;

    bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) override
    {
        if (on) {
            userEntries.insert(valueName, path);
        } else {
            userEntries.remove(valueName);
            machineEntries.remove(valueName);
        }
        return true;
    }
    bool isAutostartEnabled(const QString &valueName) const override
    {
        return userEntries.contains(valueName) || machineEntries.contains(valueName);
    }
    bool removeMachineAutostart(const QString &valueName) override
    {
        machineEntries.remove(valueName);
        return true;
    }
};

// Appended to the entry's Exec: the starter waits its start delay only when the desktop starts
// it at login (the starter's own name for it; the main program ignores it).
inline constexpr const char *kLoginStartSwitch = "--autostart";

// Shorthand for the real entries.
bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on);
bool isAutostartEnabled(const QString &valueName);

// One argument of an Exec key, quoted by the Desktop Entry rules and escaped as a string value,
// ready to be written after "Exec=".
QString desktopExecArgument(const QString &argument);

} // namespace vorteka::platform

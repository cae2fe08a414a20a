#pragma once

#include "controller/services.h"

#include <QString>
#include <QStringList>

namespace vorteka::platform {

// The power service. Asks the login manager (logind: org.freedesktop.login1 Manager.PowerOff, not
// interactive) on the system bus; when that is missing or refuses, runs the fallback command, if
// one is set, as a program with its arguments (never through a shell), and takes its exit code 0
// as success.
class LinuxPowerService : public vorteka::PowerService
{
public:
    struct Options
    {
        bool useLogind = true;
        QStringList fallbackCommand; // e.g. {"systemctl", "poweroff"}; empty: none
        int fallbackTimeoutMs = 30000;
    };

    LinuxPowerService();
    explicit LinuxPowerService(Options options);
    // False, with the reason (when asked for), when the machine could not be powered off.
    bool powerOff(QString *reason) override;

private:
    bool askLogind(QString *reason) const;
    bool runFallback(QString *reason) const;

    Options m_options;
};

} // namespace vorteka::platform

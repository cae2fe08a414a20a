#pragma once

#include <QString>
#include <QStringList>

namespace vorteka::platform {

// SpegniComputer: powers the machine off. False, with the reason, when it was refused.
class Power
{
public:
    virtual ~Power() = default;
    virtual bool SpegniComputer(QString *reason = nullptr) = 0;
};

// Asks the login manager (logind: org.freedesktop.login1 Manager.PowerOff, not interactive) on
// the system bus; when that is missing or refuses, runs the fallback command, if one is set, as a
// program with its arguments (never through a shell), and takes its exit code 0 as success.
class LinuxPower : public Power
{
public:
    struct Options
    {
        bool useLogind = true;
        QStringList fallbackCommand; // e.g. {"systemctl", "poweroff"}; empty: none
        int fallbackTimeoutMs = 30000;
    };

    LinuxPower();
    explicit LinuxPower(Options options);
    bool SpegniComputer(QString *reason = nullptr) override;

private:
    bool askLogind(QString *reason) const;
    bool runFallback(QString *reason) const;

    Options m_options;
};

// Records the requests; answers what the test says.
class FakePower : public Power
{
public:
    int requests = 0;
    bool accept = true;
    QString refusal = QStringLiteral("refused by the test");

    bool SpegniComputer(QString *reason = nullptr) override
    {
        ++requests;
        if (!accept && reason)
            *reason = refusal;
        return accept;
    }
};

} // namespace vorteka::platform

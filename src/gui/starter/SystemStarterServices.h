#pragma once

#include "launcher/starter.h"
#include "platform/instance_lock.h"

namespace vorteka::gui {

// The starter's services on this system: the instance lock "Vorteka", the command channel,
// a blocking wait and a detached start with an argument list (no shell).
class SystemStarterServices : public StarterServices
{
public:
    bool tryAcquireInstance() override;
    void releaseInstance() override;
    int sendShow() override;
    void waitSeconds(int seconds) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;

private:
    platform::LockFileInstanceGuard m_guard;
};

// The main program: beside the starter, or the one named by VORTEKA_MAIN_PROGRAM (used by tests).
QString mainProgramPath();

} // namespace vorteka::gui

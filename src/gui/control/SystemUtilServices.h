#pragma once

#include "launcher/control_utility.h"

namespace vorteka::gui {

// The control utility's services on this system: the instance lock "Vorteka" looked at without
// taking it, the command channel, the machine-wide autostart entry and the starter beside us.
class SystemUtilServices : public UtilServices
{
public:
    bool isRunning() override;
    int send(UtilCommand command) override;
    void removeMachineAutostart() override;
    bool starterExists() override;
    bool startStarter() override;

    static QString starterPath();
};

} // namespace vorteka::gui

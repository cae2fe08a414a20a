/*
 * Answers the control utility's questions and carries out its orders through the platform layer
 * and Qt. The methods hold no state of their own, so each call looks at the system afresh.
 */
#include "gui/control/SystemUtilServices.h"

#include "controller/services.h"
#include "platform/autostart.h"
#include "platform/command_channel.h"
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace vorteka::gui {

bool SystemUtilServices::isRunning()
{
    return platform::InstanceLock::isHeldElsewhere(QStringLiteral("Vorteka"));
}

int SystemUtilServices::send(UtilCommand command)
{
    // The starting value keeps the code defined even if the command matches no case.
    quint32 code = ControlCommand::Mostra;
    switch (command) {
    case UtilCommand::Mostra:
        code = ControlCommand::Mostra;
        break;
    case UtilCommand::Nascondi:
        code = ControlCommand::Nascondi;
        break;
    case UtilCommand::Termina:
        code = ControlCommand::Chiudi;
        break;
    case UtilCommand::TerminaNoRestart:
        code = ControlCommand::ChiudiNoRestart;
        break;
    }
    return platform::broadcastCommand(code);
}

void SystemUtilServices::removeMachineAutostart()
{
    platform::XdgAutostartService().removeMachineAutostart(QStringLiteral("VortEKA"));
}

QString SystemUtilServices::starterPath()
{
    // Built from the directory of the running executable, so the current working directory does
    // not matter.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorteka-start");
}

bool SystemUtilServices::starterExists()
{
    // False for a missing file as well as for one without execute permission.
    return QFileInfo(starterPath()).isExecutable();
}

bool SystemUtilServices::startStarter()
{
    // The started process is detached and lives on after this one ends. True means that it was
    // launched, not that it finished its work.
    return QProcess::startDetached(starterPath(), {});
}

} // namespace vorteka::gui

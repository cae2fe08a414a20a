#include "gui/control/SystemUtilServices.h"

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
    quint32 code = platform::CMD_MOSTRA;
    switch (command) {
    case UtilCommand::Mostra:
        code = platform::CMD_MOSTRA;
        break;
    case UtilCommand::Nascondi:
        code = platform::CMD_NASCONDI;
        break;
    case UtilCommand::Termina:
        code = platform::CMD_CHIUDI;
        break;
    case UtilCommand::TerminaNoRestart:
        code = platform::CMD_CHIUDI_NORESTART;
        break;
    }
    return platform::broadcastCommand(code);
}

void SystemUtilServices::removeMachineAutostart()
{
    platform::XdgAutostart().removeMachineAutostart(QStringLiteral("VortEKA"));
}

QString SystemUtilServices::starterPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorteka-start");
}

bool SystemUtilServices::starterExists()
{
    return QFileInfo(starterPath()).isExecutable();
}

bool SystemUtilServices::startStarter()
{
    return QProcess::startDetached(starterPath(), {});
}

} // namespace vorteka::gui

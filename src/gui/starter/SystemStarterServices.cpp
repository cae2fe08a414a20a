/*
 * Carries out the starter's requests with real system means: a lock, a broadcast command, a
 * sleeping thread and a detached process. It also works out which main program to start.
 */
#include "gui/starter/SystemStarterServices.h"

#include "controller/services.h"
#include "platform/command_channel.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace vorteka::gui {

bool SystemStarterServices::tryAcquireInstance()
{
    return m_guard.tryAcquire(QStringLiteral("Vorteka"));
}

void SystemStarterServices::releaseInstance()
{
    m_guard.release();
}

int SystemStarterServices::sendShow()
{
    return platform::broadcastCommand(ControlCommand::Mostra);
}

void SystemStarterServices::waitSeconds(int seconds)
{
    QThread::sleep(static_cast<unsigned long>(seconds));
}

bool SystemStarterServices::startProgram(const QString &program, const QStringList &arguments)
{
    // True means that the process was started; its later exit is not watched.
    return QProcess::startDetached(program, arguments);
}

QString mainProgramPath()
{
    const QString chosen = qEnvironmentVariable("VORTEKA_MAIN_PROGRAM");
    // An empty variable counts as unset.
    if (!chosen.isEmpty())
        return chosen;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorteka");
}

} // namespace vorteka::gui

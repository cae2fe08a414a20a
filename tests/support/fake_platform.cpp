/*
 * Answers from fields the test sets, so results don't depend on the real machine.
 */
#include "fake_platform.h"

namespace vorteka::test {

QString FakeSystemInfo::CartellaDocumenti(QString *error) const
{
    // With documents empty, a null error just skips the message; the empty result still signals
    // failure.
    if (documents.isEmpty() && error)
        *error = QString::fromUtf8(platform::kDocumentiNonTrovati);
    return documents;
}

int FakeCommandSender::broadcast(quint32 command)
{
    sent.append(command);
    return answer;
}

bool FakeInstanceGuard::tryAcquire(const QString &instanceName)
{
    if (runningElsewhere.contains(instanceName))
        return false;
    held = instanceName;
    return true;
}

bool FakeInstanceGuard::isHeldElsewhere(const QString &instanceName) const
{
    return runningElsewhere.contains(instanceName);
}

} // namespace vorteka::test

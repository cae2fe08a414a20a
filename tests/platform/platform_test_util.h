#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <functional>

namespace vorteka::test {

// Runs the event loop until `condition` holds or `ms` have passed; returns the condition.
inline bool waitUntil(const std::function<bool()> &condition, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The helper program in one of its modes, killed (as a crash would) when the object goes.
class HelperProcess
{
public:
    explicit HelperProcess(const QStringList &arguments)
    {
#ifdef VORTEKA_PLATFORM_HELPER
        m_process.setProgram(QStringLiteral(VORTEKA_PLATFORM_HELPER));
#endif
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
    }
    ~HelperProcess()
    {
        kill();
    }

    // Whether the helper said "ready" in time.
    bool ready()
    {
        return waitUntil([this] {
                   m_output += m_process.readAllStandardOutput();
                   return m_output.contains("ready\n") || m_process.state() == QProcess::NotRunning;
               }) &&
               m_output.contains("ready\n");
    }
    QByteArray output()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace vorteka::test

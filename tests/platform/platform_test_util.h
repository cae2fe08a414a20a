#pragma once

#include "TestEnv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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
    // A line on the helper's standard input.
    void send(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(5000);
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

// A private session bus for one test, stopped at the end. It starts no service on demand: the
// services installed on the machine (a notification daemon, say) must not answer in a test.
class PrivateBus
{
public:
    PrivateBus()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        const QString folder = freshDir(QStringLiteral("bus"));
        QFile config(folder + QStringLiteral("/session.conf"));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                         "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n") < 0)
            return;
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address"),
                        QStringLiteral("--address=unix:path=") + folder + QStringLiteral("/bus")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace vorteka::test

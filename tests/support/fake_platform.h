#pragma once

// Fakes of the platform's own interfaces, which the controller does not use: the facts of the
// machine, the sending end of the command channel and the single-instance check.
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "platform/system_info.h"

#include <QList>
#include <QSet>
#include <QString>

namespace vorteka::test {

// Values chosen by the test.
class FakeSystemInfo : public platform::SystemInfo
{
public:
    QString computer = QStringLiteral("TESTHOST");
    QString user = QStringLiteral("tester");
    QString address = QStringLiteral("192.168.1.10");
    QString documents = QStringLiteral("/tmp/Documents/");
    QString temp = QStringLiteral("/tmp/");

    QString computerName() const override { return computer; }
    QString userName() const override { return user; }
    QString localIPv4Address() const override { return address; }
    QString CartellaDocumenti(QString *error = nullptr) const override;
    QString tempFolder() const override { return temp; }
};

// Records the commands and answers what the test says.
class FakeCommandSender : public platform::CommandSender
{
public:
    QList<quint32> sent;
    int answer = 1;

    int broadcast(quint32 command) override;
};

// "Running elsewhere" is whatever the test puts in `runningElsewhere`.
class FakeInstanceGuard : public platform::InstanceGuard
{
public:
    QSet<QString> runningElsewhere;
    QString held; // the name this guard holds; empty when none

    bool tryAcquire(const QString &instanceName) override;
    void release() override { held.clear(); }
    bool isHeldElsewhere(const QString &instanceName) const override;
};

} // namespace vorteka::test

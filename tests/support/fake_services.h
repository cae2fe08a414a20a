#pragma once

// Fakes of the services the controller works through (controller/services.h).
#include "controller/services.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace vorteka::test {

// Records what would have been played.
class FakeSoundService : public SoundService
{
public:
    struct Event
    {
        enum Kind { File, Resource, Stop } kind;
        QString path;
        int number = 0;
        SoundMode mode = SoundMode::Async;
        friend bool operator==(const Event &, const Event &) = default;
    };
    QList<Event> events;

    void playFile(const QString &path, SoundMode mode) override;
    void playResource(int number, SoundMode mode) override;
    void stop() override;
};

// Records each request and answers what the test says.
class FakeProgramService : public ProgramService
{
public:
    struct Call
    {
        QString command;
        QString separator;
    };
    QList<Call> calls;
    bool succeed = true;
    QString failureText = QStringLiteral("No such file or directory");

    bool run(const QString &command, const QString &separator) override;
    QString errorText() const override { return m_error; }

private:
    QString m_error;
};

// Never powers anything off: records the requests and answers what the test says.
class FakePowerService : public PowerService
{
public:
    int requests = 0;
    bool accept = true;
    QString refusal = QStringLiteral("refused by the test");

    bool powerOff(QString *reason) override;
};

// A screen saver that runs while `active` says so.
class FakeScreenSaverService : public ScreenSaverService
{
public:
    bool active = false;
    int stopRequests = 0;

    void FermaScreenSaver() override;
};

// Keeps the entries in memory.
class FakeAutostartService : public AutostartService
{
public:
    QMap<QString, QString> userEntries; // name -> path
    QMap<QString, QString> machineEntries;

    bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) override;
    // Whether an entry of this name starts something at log-in.
    bool isAutostartEnabled(const QString &valueName) const;
};

} // namespace vorteka::test

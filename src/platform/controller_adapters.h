/*
 * Declares five thin classes that let the core use sound, program start, power, screen saver and
 * autostart through its own interfaces. Each is built around a reference to one platform object
 * and passes calls straight to it, so the core needs no knowledge of the platform types. The
 * adapters hold no other state.
 */
#pragma once

#include "controller/services.h"
#include "platform/autostart.h"
#include "platform/power.h"
#include "platform/program_runner.h"
#include "platform/screensaver.h"
#include "platform/sound.h"

namespace vorteka::platform {

// The operating-system services as the application controller of the core sees them. Each
// adapter only forwards to the platform object it is given, which must outlive it.

class SoundServiceAdapter : public vorteka::SoundService
{
public:
    explicit SoundServiceAdapter(SoundBackend &backend)
        : m_backend(backend)
    {}
    void playFile(const QString &path, vorteka::SoundMode mode) override;
    void playResource(int number, vorteka::SoundMode mode) override;
    void stop() override;

private:
    // A reference, so there is always a backend to forward to and no null check is needed; it also
    // cannot be pointed at another backend later.
    SoundBackend &m_backend;
};

class ProgramServiceAdapter : public vorteka::ProgramService
{
public:
    explicit ProgramServiceAdapter(ProgramRunner &runner)
        : m_runner(runner)
    {}
    bool run(const QString &command, const QString &separator) override;
    QString errorText() const override;

private:
    ProgramRunner &m_runner;
};

class PowerServiceAdapter : public vorteka::PowerService
{
public:
    explicit PowerServiceAdapter(Power &power)
        : m_power(power)
    {}
    // The reason pointer is handed on untouched, so whether it may be null is decided by the Power
    // object.
    bool powerOff(QString *reason) override;

private:
    Power &m_power;
};

class ScreenSaverServiceAdapter : public vorteka::ScreenSaverService
{
public:
    explicit ScreenSaverServiceAdapter(ScreenSaver &screenSaver)
        : m_screenSaver(screenSaver)
    {}
    void stop() override;

private:
    ScreenSaver &m_screenSaver;
};

class AutostartServiceAdapter : public vorteka::AutostartService
{
public:
    explicit AutostartServiceAdapter(Autostart &autostart)
        : m_autostart(autostart)
    {}
    // Returns nothing, so a caller that must know the outcome has to ask for the entry's state by
    // another way.
    void apply(const QString &valueName, const QString &path, bool on) override;

private:
    Autostart &m_autostart;
};

} // namespace vorteka::platform

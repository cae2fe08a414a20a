/*
 * Forwards the controller's service calls to the platform classes, with one thin adapter for each
 * service. The adapters hold references and own nothing, so the platform objects must outlive
 * them. Calls go straight through and results come straight back; only the sound mode is
 * translated on the way.
 */
#pragma once

#include "controller/services.h"
#include "platform/autostart.h"
#include "platform/power.h"
#include "platform/program_runner.h"
#include "platform/screensaver.h"
#include "platform/sound.h"

namespace vorteka::gui {

// The controller's service interfaces over the platform classes.

class SoundServiceAdapter : public SoundService
{
public:
    explicit SoundServiceAdapter(platform::SoundPlayer &player)
        : m_player(player)
    {}
    void playFile(const QString &path, SoundMode mode) override
    {
        m_player.SuonaFile(path, toPlatform(mode));
    }
    void playResource(int number, SoundMode mode) override
    {
        m_player.SuonaRisorsa(number, toPlatform(mode));
    }
    // Stopping is expressed as playing resource number 0, so playResource(0, ...) in asynchronous
    // mode makes the very same call.
    void stop() override { m_player.SuonaRisorsa(0, platform::PlayMode::Async); }

private:
    static platform::PlayMode toPlatform(SoundMode mode)
    {
        // Whatever is not Sync becomes Async, including a mode added to SoundMode later.
        return mode == SoundMode::Sync ? platform::PlayMode::Sync : platform::PlayMode::Async;
    }
    platform::SoundPlayer &m_player;
};

class ProgramServiceAdapter : public ProgramService
{
public:
    explicit ProgramServiceAdapter(platform::ProgramRunner &runner)
        : m_runner(runner)
    {}
    bool run(const QString &command, const QString &separator) override
    {
        return m_runner.EseguiProgramma(command, separator);
    }
    // Read from the runner at the time of the call; no copy is kept here, so fetch it before
    // starting another program.
    QString errorText() const override { return m_runner.errorText(); }

private:
    platform::ProgramRunner &m_runner;
};

class PowerServiceAdapter : public PowerService
{
public:
    explicit PowerServiceAdapter(platform::Power &power)
        : m_power(power)
    {}
    // The pointer is handed on as it is, without a null check here.
    bool powerOff(QString *reason) override { return m_power.SpegniComputer(reason); }

private:
    platform::Power &m_power;
};

class ScreenSaverServiceAdapter : public ScreenSaverService
{
public:
    explicit ScreenSaverServiceAdapter(platform::ScreenSaver &saver)
        : m_saver(saver)
    {}
    void stop() override { m_saver.FermaScreenSaver(); }

private:
    platform::ScreenSaver &m_saver;
};

class AutostartServiceAdapter : public AutostartService
{
public:
    explicit AutostartServiceAdapter(platform::Autostart &autostart)
        : m_autostart(autostart)
    {}
    void apply(const QString &valueName, const QString &path, bool on) override
    {
        m_autostart.ImpostaAvvioAutomatico(valueName, path, on);
    }

private:
    platform::Autostart &m_autostart;
};

} // namespace vorteka::gui

/*
 * Passes the core's service calls on to the platform objects, translating only the sound mode on
 * the way. Compile-time checks hold the core's command and sound numbers equal to the platform's,
 * which lets a number cross unchanged.
 */
#include "platform/controller_adapters.h"

#include "platform/command_channel.h"

namespace vorteka::platform {

// The core keeps its own copies of these numbers; they must never drift apart.
static_assert(vorteka::ControlCommand::Chiudi == CMD_CHIUDI);
static_assert(vorteka::ControlCommand::Mostra == CMD_MOSTRA);
static_assert(vorteka::ControlCommand::Nascondi == CMD_NASCONDI);
static_assert(vorteka::ControlCommand::ChiudiNoRestart == CMD_CHIUDI_NORESTART);
// Sound numbers go through playResource untranslated, so a value changed on one side only would
// play the wrong sound; here it stops the build instead.
static_assert(vorteka::SuonoInformazioni == kSuonoInformazioni);
static_assert(vorteka::SuonoRiserva == kSuonoRiserva);
static_assert(vorteka::SuonoFestivita == kSuonoFestivita);

namespace {

// Any mode other than Sync becomes Async, including one added to the core's enum later.
PlayMode playMode(vorteka::SoundMode mode)
{
    return mode == vorteka::SoundMode::Sync ? PlayMode::Sync : PlayMode::Async;
}

} // namespace

void SoundServiceAdapter::playFile(const QString &path, vorteka::SoundMode mode)
{
    m_backend.playFile(path, playMode(mode));
}

void SoundServiceAdapter::playResource(int number, vorteka::SoundMode mode)
{
    m_backend.playResource(number, playMode(mode));
}

void SoundServiceAdapter::stop()
{
    m_backend.stop();
}

bool ProgramServiceAdapter::run(const QString &command, const QString &separator)
{
    return m_runner.EseguiProgramma(command, separator);
}

// Read from the runner at each call; no copy is kept from the run that failed.
QString ProgramServiceAdapter::errorText() const
{
    return m_runner.errorText();
}

bool PowerServiceAdapter::powerOff(QString *reason)
{
    return m_power.SpegniComputer(reason);
}

void ScreenSaverServiceAdapter::stop()
{
    m_screenSaver.FermaScreenSaver();
}

void AutostartServiceAdapter::apply(const QString &valueName, const QString &path, bool on)
{
    // Errors of the auto-start entry are silent.
    m_autostart.ImpostaAvvioAutomatico(valueName, path, on);
}

} // namespace vorteka::platform

#pragma once

// The operating-system services of the controller, all fakes, wired through the same adapters
// the program uses. Widget tests that run a real controller derive from it or hold one.
#include "controller/app_controller.h"
#include "controller/services.h"
#include "platform/autostart.h"
#include "platform/controller_adapters.h"
#include "platform/power.h"
#include "platform/program_runner.h"
#include "platform/screensaver.h"
#include "platform/sound.h"

namespace vorteka::test {

struct FakePlatformServices
{
    platform::FakeSoundBackend soundBackend;
    platform::SoundServiceAdapter sound{soundBackend};
    platform::FakeProgramRunner runner;
    platform::ProgramServiceAdapter programs{runner};
    platform::FakePower fakePower;
    platform::PowerServiceAdapter power{fakePower};
    platform::FakeScreenSaver saver;
    platform::ScreenSaverServiceAdapter screenSaver{saver};
    platform::FakeAutostart fakeAutostart;
    platform::AutostartServiceAdapter autostart{fakeAutostart};
    NoCalendar calendar;

    ControllerServices services(const Clock &clock, Prompter &prompter, AlertPresenter &presenter)
    {
        return {clock, prompter, presenter, sound, programs, power, screenSaver, autostart, calendar};
    }
};

} // namespace vorteka::test

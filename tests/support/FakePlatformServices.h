#pragma once

// The operating-system services of the controller, all fakes (the platform layer provides the
// real ones). Widget tests that run a real controller derive from it or hold one.
#include "controller/app_controller.h"
#include "controller/services.h"
#include "fake_services.h"

namespace vorteka::test {

struct FakePlatformServices
{
    FakeSoundService sound;
    FakeProgramService programs;
    FakePowerService power;
    FakeScreenSaverService screenSaver;
    FakeAutostartService autostart;

    ControllerServices services(const Clock &clock, Prompter &prompter, AlertPresenter &presenter)
    {
        return {clock, prompter, presenter, sound, programs, power, screenSaver, autostart};
    }
    // The same with the given timers (fake ones run only when the caller moves them).
    ControllerServices services(const Clock &clock, Prompter &prompter, AlertPresenter &presenter,
                                TimerFactory &timers)
    {
        return {clock, prompter, presenter, sound, programs, power, screenSaver, autostart, timers};
    }
};

} // namespace vorteka::test

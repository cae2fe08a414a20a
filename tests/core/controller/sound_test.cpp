// SuonaFile and SuonaRisorsa: which sound plays, in which mode, under the audio options. These
// rules live in the controller only; the sound service plays what it is told.
#include "controller_fixture.h"

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_sound_rules : public ControllerTest
{
protected:
    void SetUp() override
    {
        start();
        option("cbAudioOn", true);
        option("cbUseInternalAudio", true);
        sound.events.clear();
        sound.modes.clear();
    }
};

} // namespace

// A file plays in the mode asked; the built-in fallback always plays asynchronously.
TEST_F(controller_sound_rules, FilePlaysInTheModeAskedAndTheFallbackAsynchronously)
{
    const QString wav = writeFile(freshDir() + QStringLiteral("/ding.wav"), "RIFF");
    ctrl->SuonaFile(wav, SoundMode::Sync);
    ctrl->SuonaFile(wav + QStringLiteral(".gone"), SoundMode::Sync);
    EXPECT_EQ(sound.events, (QStringList{QStringLiteral("file:") + wav, QStringLiteral("res:1001")}));
    EXPECT_EQ(sound.modes, (QList<SoundMode>{SoundMode::Sync, SoundMode::Async}));
}

TEST_F(controller_sound_rules, AFolderIsNoSoundFile)
{
    ctrl->SuonaFile(freshDir(), SoundMode::Async);
    EXPECT_EQ(sound.events, QStringList{QStringLiteral("res:1001")});
}

// A number plays that built-in sound in the mode asked; 0 stops; with audio off nothing happens.
TEST_F(controller_sound_rules, SuonaRisorsaRules)
{
    ctrl->SuonaRisorsa(SuonoFestivita, SoundMode::Sync);
    ctrl->SuonaRisorsa(0, SoundMode::Async);
    EXPECT_EQ(sound.events, (QStringList{QStringLiteral("res:1002"), QStringLiteral("stop")}));
    EXPECT_EQ(sound.modes, QList<SoundMode>{SoundMode::Sync});

    sound.events.clear();
    option("cbAudioOn", false);
    ctrl->SuonaRisorsa(SuonoInformazioni, SoundMode::Async);
    ctrl->SuonaRisorsa(0, SoundMode::Async);
    EXPECT_TRUE(sound.events.isEmpty());
}

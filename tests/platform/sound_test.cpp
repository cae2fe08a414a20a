/*
 * Checks that the built-in sounds are present as Qt resources and that failures show up in
 * errorString. Real playback is tried only where the environment announces a sound server.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vorteka;
using namespace vorteka::platform;

TEST(QtSoundService, BuiltInSoundsAreCompiledIn)
{
    QtSoundService sound;
    for (int number : {SuonoInformazioni, SuonoRiserva, SuonoFestivita}) {
        // The sound's number doubles as the resource's file name.
        QFile wav(QStringLiteral(":/sounds/%1.wav").arg(number));
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << number;
        // A WAV file starts with the four letters RIFF, so an empty or wrongly packed resource is
        // caught here.
        EXPECT_TRUE(wav.read(4) == "RIFF") << number;
    }
    // What cannot be played is not: the failure is told.
    sound.playResource(999, SoundMode::Async);
    EXPECT_EQ(sound.errorString(), QStringLiteral("no built-in sound 999"));
    sound.playFile(QStringLiteral("/nonexistent/x.wav"), SoundMode::Async);
    EXPECT_EQ(sound.errorString(), QStringLiteral("/nonexistent/x.wav: file not found"));
}

TEST(QtSoundService, PlaysTheFallbackSoundForReal)
{
    if (qEnvironmentVariableIsEmpty("VORTEKA_TEST_AUDIO"))
        GTEST_SKIP() << "no sound server (run inside scripts/desktop-session.sh)";
    QtSoundService sound;
    sound.setSyncTimeoutMs(10000);
    ASSERT_TRUE(sound.hasAudioOutput());
    sound.playResource(SuonoRiserva, SoundMode::Sync);
    EXPECT_TRUE(sound.errorString().isEmpty()) << sound.errorString().toStdString();
}

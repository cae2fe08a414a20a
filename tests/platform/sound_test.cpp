#include "platform/sound.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vorteka::platform;
using Event = FakeSoundBackend::Event;

namespace {

Event file(const QString &path, PlayMode mode)
{
    return {Event::File, path, 0, mode};
}
Event resource(int number, PlayMode mode)
{
    return {Event::Resource, QString(), number, mode};
}
Event stopped()
{
    return {Event::Stop, QString(), 0, PlayMode::Async};
}

} // namespace

TEST(SoundPlayer, SuonaFileRules)
{
    const QString wav = vorteka::test::writeFile(
        vorteka::test::freshDir(QStringLiteral("snd")) + QStringLiteral("/ding.wav"), "RIFF");
    const QString missing = wav + QStringLiteral(".gone");
    const struct
    {
        const char *what;
        SoundOptions options;
        QString name;
        QList<Event> expected;
    } cases[] = {
        {"existing file plays in the mode asked", {true, true}, wav, {file(wav, PlayMode::Sync)}},
        {"\"0\" stops", {true, true}, QStringLiteral("0"), {stopped()}},
        {"empty name falls back to 1001, async", {true, true}, QString(), {resource(1001, PlayMode::Async)}},
        {"missing file falls back to 1001", {true, true}, missing, {resource(1001, PlayMode::Async)}},
        {"a folder is not a sound file",
         {true, true},
         vorteka::test::freshDir(),
         {resource(1001, PlayMode::Async)}},
        {"no fallback without the internal sound", {true, false}, missing, {}},
        {"audio off: nothing", {false, true}, wav, {}},
        {"audio off: not even the fallback", {false, true}, missing, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeSoundBackend backend;
        SoundPlayer player(backend, c.options);
        player.SuonaFile(c.name, PlayMode::Sync);
        EXPECT_EQ(backend.events, c.expected);
    }
}

TEST(SoundPlayer, SuonaRisorsaRules)
{
    FakeSoundBackend backend;
    SoundPlayer player(backend);
    player.SuonaRisorsa(kSuonoFestivita, PlayMode::Sync);
    player.SuonaRisorsa(0, PlayMode::Async);
    EXPECT_EQ(backend.events, (QList<Event>{resource(1002, PlayMode::Sync), stopped()}));

    backend.events.clear();
    player.setOptions({false, true});
    player.SuonaRisorsa(kSuonoInformazioni, PlayMode::Async);
    EXPECT_TRUE(backend.events.isEmpty());
}

TEST(QtSoundBackend, BuiltInSoundsAreCompiledIn)
{
    QtSoundBackend backend;
    for (int number : {kSuonoInformazioni, kSuonoRiserva, kSuonoFestivita}) {
        QFile wav(QStringLiteral(":/sounds/%1.wav").arg(number));
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << number;
        EXPECT_TRUE(wav.read(4) == "RIFF") << number;
    }
    EXPECT_FALSE(backend.playResource(999, PlayMode::Async));
    EXPECT_FALSE(backend.playFile(QStringLiteral("/nonexistent/x.wav"), PlayMode::Async));
}

TEST(QtSoundBackend, PlaysTheFallbackSoundForReal)
{
    if (qEnvironmentVariableIsEmpty("VORTEKA_TEST_AUDIO"))
        GTEST_SKIP() << "no sound server (run inside scripts/desktop-session.sh)";
    QtSoundBackend backend;
    backend.setSyncTimeoutMs(10000);
    ASSERT_TRUE(backend.hasAudioOutput());
    EXPECT_TRUE(backend.playResource(kSuonoRiserva, PlayMode::Sync)) << backend.errorString().toStdString();
    EXPECT_TRUE(backend.errorString().isEmpty()) << backend.errorString().toStdString();
}

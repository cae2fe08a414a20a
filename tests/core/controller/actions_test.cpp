/*
 * Drives the controller through sounds, the shutdown request, starting programs and the favourites
 * lists, and checks what reaches the outside. The fixture's sound, power, programs, presenter and
 * prompter objects stand in for the system and the user: a test sets how they respond, calls the
 * controller, then reads what they recorded. start() comes first, since options and settings are
 * set on the running controller. The countdown is also tested alone as a small state machine, and
 * the shutdown flow then runs that same class through a presenter callback.
 */
#include "controller_fixture.h"

#include "util/text_file.h"

#include <QFile>

#include <limits>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_actions : public ControllerTest
{
};

// One row of the sound table. The expected text is the recorded events joined by commas, so an
// empty string means that nothing was played or stopped.
struct SoundCase
{
    const char *name;
    bool audioOn;
    bool internal;
    const char *file; // "<wav>" stands for an existing file
    const char *expected;
};

class controller_sound
    : public ControllerTest
    , public ::testing::WithParamInterface<SoundCase>
{
};

} // namespace

TEST_P(controller_sound, SuonaFileRules)
{
    const SoundCase &c = GetParam();
    start();
    option("cbAudioOn", c.audioOn);
    option("cbUseInternalAudio", c.internal);
    const QString wav = writeFile(freshDir() + QStringLiteral("/ding.wav"), "RIFF");
    QString name = QString::fromUtf8(c.file);
    QString expected = QString::fromUtf8(c.expected);
    // The path is known only at run time, so the marker is replaced in both the input and the
    // expected event.
    name.replace(QStringLiteral("<wav>"), wav);
    expected.replace(QStringLiteral("<wav>"), wav);
    // Drops whatever was recorded before, so that the comparison sees this single call.
    sound.events.clear();
    ctrl->SuonaFile(name, SoundMode::Async);
    EXPECT_EQ(sound.events.join(QLatin1Char(',')), expected);
}

// Audio off wins over everything, even the "0" that otherwise stops a sound. With audio on, a
// missing or empty name falls back to the built-in sound only if the internal audio option is on.
INSTANTIATE_TEST_SUITE_P(Cases, controller_sound,
                         ::testing::Values(SoundCase{"existing", true, true, "<wav>", "file:<wav>"},
                                           SoundCase{"zeroStops", true, true, "0", "stop"},
                                           SoundCase{"missingFallsBack", true, true, "/no/such.wav",
                                                     "res:1001"},
                                           SoundCase{"emptyFallsBack", true, true, "", "res:1001"},
                                           SoundCase{"noFallbackIsSilent", true, false, "/no/such.wav", ""},
                                           SoundCase{"audioOffPlaysNothing", false, true, "<wav>", ""},
                                           SoundCase{"audioOffNoFallback", false, true, "", ""},
                                           SoundCase{"audioOffDoesNotStop", false, true, "0", ""}),
                         [](const auto &p) { return std::string(p.param.name); });

// The countdown shows 15, 15, 14 ... 0 and shuts down on 0; cancel and "Spegni Adesso" end it at
// once; protected mode cannot cancel; closing any other way never shuts down.
TEST(controller_countdown, StateMachine)
{
    ShutdownCountdown c(15, false);
    // The first value is read before any tick. The first tick still shows 15, so it takes 16 ticks
    // to reach 0, and the list holds 17 values.
    QList<int> shown{c.secondsShown()};
    while (!c.finished()) {
        c.tick();
        shown << c.secondsShown();
    }
    QList<int> expected{15};
    for (int i = 15; i >= 0; --i)
        expected << i;
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(c.shutDown());
    EXPECT_EQ(c.progress(), c.maximum());

    ShutdownCountdown cancelled(15, false);
    cancelled.tick();
    cancelled.annulla();
    EXPECT_TRUE(cancelled.finished());
    EXPECT_FALSE(cancelled.shutDown());

    ShutdownCountdown locked(15, true);
    EXPECT_FALSE(locked.cancelEnabled());
    // The refusal sits in annulla itself, not just in the disabled button: a direct call leaves
    // the countdown running.
    locked.annulla();
    EXPECT_FALSE(locked.finished());
    locked.spegniAdesso();
    EXPECT_TRUE(locked.finished());
    EXPECT_TRUE(locked.shutDown());

    // The start value is capped at one day, 86400 seconds, and the first tick holds it just as it
    // holds 15.
    ShutdownCountdown huge(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(huge.secondsShown(), 24 * 3600);
    huge.tick();
    EXPECT_EQ(huge.secondsShown(), 24 * 3600);

    ShutdownCountdown closed(15, false);
    closed.closedOtherwise();
    EXPECT_TRUE(closed.finished());
    EXPECT_FALSE(closed.shutDown());
}

// One row of the shutdown table: the timeout, what the user and the system do, and how many
// countdowns and power requests must follow. The field closes tells whether the main window is
// asked to close.
struct ShutdownCase
{
    const char *name;
    int timeout;
    int answer; // 0 runs out, 1 cancel, 2 "Spegni Adesso"
    bool powerAccepts;
    int countdowns;
    int powerRequests;
    bool closes;
};

class controller_shutdown
    : public ControllerTest
    , public ::testing::WithParamInterface<ShutdownCase>
{
};

TEST_P(controller_shutdown, RequestFlow)
{
    const ShutdownCase &c = GetParam();
    start();
    ctrl->settings().setNumber(QStringLiteral("ShutDownTimeOut"), c.timeout);
    power.accept = c.powerAccepts;
    // Runs in place of the countdown window. The tray must not respond while it is up and must
    // respond again once the request returns, whatever the outcome.
    presenter.countdown = [&](ShutdownCountdown &cd) {
        EXPECT_FALSE(ctrl->tray().responsive);
        if (c.answer == 1)
            cd.annulla();
        else if (c.answer == 2)
            cd.spegniAdesso();
        // After a cancel or "Spegni Adesso" the countdown is already finished and this loop does
        // nothing; only answer 0 ticks down to the end.
        while (!cd.finished())
            cd.tick();
    };
    int closeRequests = 0;
    QObject::connect(ctrl.get(), &AppController::closeMainWindowRequested, [&] { ++closeRequests; });
    ctrl->richiestaSpegnimento();
    EXPECT_EQ(presenter.countdowns, c.countdowns);
    EXPECT_EQ(power.requests, c.powerRequests);
    EXPECT_EQ(closeRequests, c.closes ? 1 : 0);
    // The exit code becomes 1 only when the system accepts the power request; after a cancel or a
    // refusal it stays 0, so the program carries on.
    EXPECT_EQ(ctrl->exitCode(), c.powerRequests > 0 && c.powerAccepts ? 1 : 0);
    EXPECT_TRUE(ctrl->tray().responsive);
    const bool refusedShown = prompter.texts().contains(ControllerTexts::spegnimentoImpossibile());
    EXPECT_EQ(refusedShown, c.powerRequests > 0 && !c.powerAccepts);
    if (c.closes) {
        EXPECT_TRUE(ctrl->FormCloseQuery()); // no exit question
    }
}

// A timeout of 0 skips the countdown and asks for the power-off at once, without a request to
// close the main window. In the refused row the countdown runs out and the request is made, but
// the window stays and the user is told.
INSTANTIATE_TEST_SUITE_P(Cases, controller_shutdown,
                         ::testing::Values(ShutdownCase{"zeroAtOnce", 0, 0, true, 0, 1, false},
                                           ShutdownCase{"runsOut", 15, 0, true, 1, 1, true},
                                           ShutdownCase{"cancelled", 15, 1, true, 1, 0, false},
                                           ShutdownCase{"spegniAdesso", 15, 2, true, 1, 1, true},
                                           ShutdownCase{"refused", 15, 0, false, 1, 1, false}),
                         [](const auto &p) { return std::string(p.param.name); });

// A cancelled countdown leaves a quit that was already asked for standing.
TEST_F(controller_actions, CancelledCountdownKeepsEarlierForcedExit)
{
    start();
    presenter.countdown = [&](ShutdownCountdown &cd) {
        // The quit arrives while the countdown is up. The cancel that follows must not put the
        // exit code back to 0.
        ctrl->handleCommand(ControlCommand::Chiudi);
        cd.annulla();
    };
    ctrl->richiestaSpegnimento();
    EXPECT_EQ(power.requests, 0);
    EXPECT_EQ(ctrl->exitCode(), 1);
}

// A program that cannot be started is silent for a Memo; the favourites page shows the system's
// text, the check text and its own error.
TEST_F(controller_actions, ProgramFailureMessages)
{
    start();
    programs.succeed = false;
    // The separator between program and arguments is passed in by the caller; the favourites call
    // below takes the bare line.
    EXPECT_FALSE(ctrl->EseguiProgramma(QStringLiteral("/no/prog|a"), false, QStringLiteral("|")));
    EXPECT_TRUE(prompter.requests().isEmpty());

    EXPECT_FALSE(ctrl->runFavouriteProgram(QStringLiteral("/no/prog|a")));
    // The order matters as well as the count: the system's reason first, then the advice to check
    // the file, then the page's own error.
    ASSERT_EQ(prompter.requests().size(), 3);
    EXPECT_EQ(prompter.requests().at(0).text, QStringLiteral("No such file or directory"));
    EXPECT_EQ(prompter.requests().at(1).text, ControllerTexts::verificareFile(QStringLiteral("/no/prog|a")));
    EXPECT_EQ(prompter.requests().at(1).caption, programFolder + QStringLiteral("vorteka"));
    EXPECT_EQ(prompter.requests().at(2).text,
              ControllerTexts::erroreEsecuzione(QStringLiteral("/no/prog|a")));
}

// Adding: a missing sound is ignored, a missing program is added only when confirmed. "Salva
// Impostazioni" writes both lists; leaving writes the sound list only.
TEST_F(controller_actions, FavouritesAreAddedAndSavedByTheRightSave)
{
    start();
    const QString wav = writeFile(freshDir() + QStringLiteral("/a.wav"), "RIFF");
    EXPECT_FALSE(ctrl->addFavouriteSound(QStringLiteral("/no/such.wav")));
    EXPECT_TRUE(ctrl->addFavouriteSound(wav));
    // Each queued answer serves the next question. The same line is refused first and then
    // accepted, so the list must end up holding it once.
    prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(ctrl->addFavouriteProgram(QStringLiteral("/bin/x | --y")));
    prompter.queue(PromptAnswer::Ok);
    EXPECT_TRUE(ctrl->addFavouriteProgram(QStringLiteral("/bin/x | --y")));
    // That this is the very first request shows that the missing sound above was turned down
    // without a prompt.
    EXPECT_EQ(prompter.requests().at(0).text,
              ControllerTexts::programmaMancante(QStringLiteral("/bin/x | --y")));
    EXPECT_EQ(ctrl->favourites().sounds, QStringList{wav});
    EXPECT_EQ(ctrl->favourites().programs, QStringList{QStringLiteral("/bin/x | --y")});

    EXPECT_TRUE(ctrl->ActSalvaImpostazioniExecute());
    EXPECT_EQ(readFile(base() + QStringLiteral("VortEKA.snd")), wav.toUtf8() + "\r\n");
    EXPECT_EQ(readFile(base() + QStringLiteral("VortEKA.prg")), QByteArray("/bin/x | --y\r\n"));

    // Leaving with "save on exit" keeps both lists as they are now.
    ctrl->favourites().sounds.append(wav);
    ctrl->favourites().programs.append(QStringLiteral("/bin/z"));
    EXPECT_TRUE(ctrl->ActUscitaExecute());
    // Has to be on before FormCloseQuery is called, as no answer is queued for an exit question.
    option("cbExitNoConfirm", true);
    ASSERT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_EQ(readFile(base() + QStringLiteral("VortEKA.snd")),
              (wav + QStringLiteral("\r\n")).toUtf8().repeated(2));
    // The program added after the save is there too, so closing writes this list as well as the
    // sounds.
    EXPECT_EQ(readFile(base() + QStringLiteral("VortEKA.prg")), QByteArray("/bin/x | --y\r\n/bin/z\r\n"));
}

// The play button tells when the file does not exist.
TEST_F(controller_actions, PlayButtonReportsMissingFile)
{
    start();
    // SuonaFile passes over the same missing path without a word or plays the fallback; the button
    // has to name the file in an error.
    EXPECT_FALSE(ctrl->playFavouriteSound(QStringLiteral("/no/such.wav")));
    EXPECT_EQ(prompter.requests().last().icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.texts().last().contains(QStringLiteral("/no/such.wav")));
}

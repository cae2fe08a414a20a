// Tests that need a real X server with a tray and a window manager (scripts/desktop-session.sh).
#include "FakePlatformServices.h"
#include "TestEnv.h"
#include "controller/app_controller.h"
#include "controller/services.h"
#include "fake_clock.h"
#include "gui/TrayPictures.h"
#include "gui/main/MainWindow.h"
#include "gui/main/TrayIcon.h"
#include "internet/update_check.h"
#include "memo/data_file.h"
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "settings/settings_model.h"
#include "util/date_number.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>

#include <memory>

namespace vorteka::test {
namespace {

bool desktopAvailable()
{
    return qEnvironmentVariable("VORTEKA_TEST_DESKTOP") == QLatin1String("1");
}

#define REQUIRE_DESKTOP()                                                                                    \
    if (!desktopAvailable())                                                                                 \
    GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)"

template<typename Predicate>
bool waitFor(Predicate done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return done();
}

// A server that is always reachable and has no message: counts the checks.
struct CountingFetcher : internet::Fetcher
{
    bool connectionAvailable(const QString &) override { return true; }
    QString readPage(const QString &) override
    {
        ++pages;
        return QStringLiteral("<p>MSG_DATA0</p>");
    }
    bool download(const QString &, const QString &) override { return false; }
    QByteArray readSignature(const QString &) override { return {}; }
    int pages = 0;
};

struct QuietPresenter : AlertPresenter
{
    void openAlert(AlertSession &) override {}
    void closeAlert(AlertSession &, bool) override {}
    void raiseAlert(AlertSession &) override {}
    void showMessageBox(const QString &, const QString &) override {}
    void showUnshownMemos(UnshownMemos) override {}
    void showPostIt(MemoRecord *, const QString &) override {}
    void raisePostIt(MemoRecord &) override {}
    void closePostIt(MemoRecord &memo, bool) override { memo.window = nullptr; }
    void runShutdownCountdown(ShutdownCountdown &) override {}
};

class TrayTest
    : public ::testing::Test
    , protected vorteka::test::FakePlatformServices
{
protected:
    void SetUp() override
    {
        REQUIRE_DESKTOP();
        const QString documents = freshDir(QStringLiteral("documents"));
        writeFile(documents + QStringLiteral("/Vorteka/Memo.dat"), encodeDataFile(MemoList()));
        ControllerSetup setup;
        setup.documentsFolder = documents;
        setup.programFolder = freshDir(QStringLiteral("program"));
        ctrl = std::make_unique<AppController>(services(clock, prompter, presenter), setup);
        window = std::make_unique<gui::MainWindow>(*ctrl, prompter, clock);
        window->setFetcher(&fetcher);
        window->start();
        ASSERT_TRUE(waitFor([this] { return !ctrl->avvioInCorso() && ctrl->tray().responsive; }));
    }
    void TearDown() override
    {
        window.reset();
        ctrl.reset();
    }

    FakeClock clock;
    ScriptedPrompter prompter;
    QuietPresenter presenter;
    CountingFetcher fetcher;
    std::unique_ptr<AppController> ctrl;
    std::unique_ptr<gui::MainWindow> window;
};

TEST_F(TrayTest, LivesInTheTrayHiddenAndRestoresOnDoubleClick)
{
    ASSERT_TRUE(window->hasTray());
    QSystemTrayIcon *tray = window->trayIcon();
    EXPECT_TRUE(tray->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(tray->icon().isNull());
    EXPECT_EQ(tray->contextMenu(), window->trayMenu());

    emit tray->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(waitFor([this] { return window->isVisible(); }));

    // Minimised with "hide from the task bar" on: the window leaves the desktop.
    window->minimiseApplication();
    EXPECT_TRUE(waitFor([this] { return !window->isVisible(); }));
}

// While a Memo window waits the tray cycles through the alert frames in turn.
TEST_F(TrayTest, BlinkingShowsEveryAlertFrameInTurn)
{
    ASSERT_TRUE(window->hasTray());
    auto *icon = window->findChild<gui::TrayIcon *>();
    ASSERT_TRUE(icon);
    constexpr int frames = gui::TrayPictures::AlertFrameCount;
    auto shows = [this](int frame) {
        return window->trayIcon()->icon().pixmap(22).toImage() ==
               gui::TrayPictures::alertFrame(frame, 22).toImage();
    };
    ctrl->AggiornaIconaTray(+1);
    // The first frame is the only one in its colour: the cycle is followed from there.
    for (int turn = 0; turn < frames && !shows(0); ++turn)
        icon->nextBlinkFrame();
    ASSERT_TRUE(shows(0));
    for (int turn = 1; turn <= 2 * frames; ++turn) {
        icon->nextBlinkFrame();
        EXPECT_TRUE(shows(turn % frames)) << "turn " << turn;
    }
}

// Minimising checks the server for messages, silently, once per CheckUpdateEveryLive days.
TEST_F(TrayTest, MinimisingChecksTheServerWhenDue)
{
    SettingsModel &settings = ctrl->settings();
    const double today = dateNumberFromMoment(makeMoment(clock.now().date()));
    const struct
    {
        bool on;
        double lastCheck;
        int pages;
    } cases[] = {{true, today - 1, 1}, {true, today, 0}, {false, today - 5, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "on " << c.on << ", last check " << today - c.lastCheck << " days ago");
        settings.setValueForControl(QStringLiteral("cbInternetCheck"), c.on);
        settings.setValue(QLatin1String(section::Options), QStringLiteral("LastUpdateDateLive"), c.lastCheck);
        fetcher.pages = 0;
        prompter.clear();
        window->restoreApplication();
        ASSERT_TRUE(waitFor([this] { return window->isVisible(); }));
        window->minimiseApplication();
        ASSERT_TRUE(waitFor([this] { return !window->isVisible(); }));
        waitFor([this] { return fetcher.pages > 0; }, c.pages > 0 ? 5000 : 300);
        EXPECT_EQ(fetcher.pages, c.pages);
        EXPECT_TRUE(prompter.requests().isEmpty()) << prompter.texts().join(u'|').toStdString();
        if (c.pages > 0) {
            EXPECT_EQ(settings.real(QStringLiteral("LastUpdateDateLive")), today);
        }
    }
}

TEST_F(TrayTest, TrayMenuShowsTheInterface)
{
    QAction *show = nullptr;
    for (QAction *a : window->trayMenu()->actions())
        if (a->text() == QLatin1String("Visualizza l'Interfa&ccia"))
            show = a;
    ASSERT_TRUE(show);
    show->trigger();
    EXPECT_TRUE(waitFor([this] { return window->isVisible(); }));
}

// The balloon stops the cycle while it is up; a click on it starts the next one.
TEST_F(TrayTest, BalloonWaitsUntilItIsGone)
{
    ctrl->settings().setValueForControl(QStringLiteral("csNotificaPopupMinuti"), 1);
    ctrl->cbNotificaPopupClick(true);
    for (int second = 0; second < 61; ++second)
        ctrl->TimerPopupTimer();
    EXPECT_FALSE(ctrl->popupTimerActive());
    emit window->trayIcon()->messageClicked();
    EXPECT_TRUE(ctrl->popupTimerActive());
}

// The real program in a second process, commanded over the command channel as the other
// programs do.
TEST(CommandChannel, SecondProcessIsShownHiddenAndClosed)
{
    REQUIRE_DESKTOP();
    const QString program = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString instance = QStringLiteral("DesktopTest");

    QProcess first;
    first.setProgram(program);
    first.setArguments({QStringLiteral("/N") + instance});
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return platform::InstanceLock::isHeldElsewhere(instance); }));
    // The command channel answers once the window exists.
    ASSERT_TRUE(
        waitFor([] { return platform::broadcastCommand(ControlCommand::Mostra, QString(), 500) == 1; }));

    // A second start of the same instance asks the first to show itself and ends at once.
    QProcess second;
    second.start(program, {QStringLiteral("/N") + instance});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    EXPECT_EQ(platform::broadcastCommand(ControlCommand::Nascondi), 1);
    EXPECT_EQ(platform::broadcastCommand(ControlCommand::Chiudi), 1);
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1); // a forced exit
    EXPECT_FALSE(platform::InstanceLock::isHeldElsewhere(instance));
}

// A session ended without a session manager sends SIGTERM: the program leaves as at the end of a
// session, writing its settings on the way out, instead of dying with them unsaved.
TEST(CommandChannel, TerminationSignalLeavesAsAtTheEndOfASession)
{
    REQUIRE_DESKTOP();
    const QString program = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka");
    const QString instance = QStringLiteral("DesktopTestTerm");
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Vorteka/");
    QFile::remove(folder + QStringLiteral("Memo.dat"));
    QProcess running;
    running.start(program, {QStringLiteral("/N") + instance});
    ASSERT_TRUE(running.waitForStarted());
    // Start-up has settled once the first start has written its data file.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(folder + QStringLiteral("Memo.dat")); }));
    const QString settings = folder + QStringLiteral("VortEKA.ini");
    QFile::remove(settings);

    running.terminate();
    ASSERT_TRUE(running.waitForFinished(15000));
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 1); // a forced exit, no question asked
    EXPECT_TRUE(QFileInfo::exists(settings)) << settings.toStdString();
}

} // namespace
} // namespace vorteka::test

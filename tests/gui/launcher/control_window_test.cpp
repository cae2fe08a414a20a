/*
 * Drives the control window over a fake set of services, so that clicks neither signal nor launch
 * a real program. The flags of the fake decide what the window sees, and its list and counters
 * keep what the window asked for. A test sets the flags, builds and shows the window, clicks
 * buttons found by object name and reads the record afterwards. The scripted prompter tells
 * whether the window put a message to the user.
 */
#include "gui/control/ControlWindow.h"
#include "launcher/control_utility.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace vorteka;

namespace {

class FakeUtilServices : public UtilServices
{
public:
    // The flags are read afresh at each call, so a test can change one while the window is open.
    bool running = true;
    bool starter = true;
    QList<UtilCommand> sent;
    int starts = 0;
    int autostartRemovals = 0;

    bool isRunning() override { return running; }
    int send(UtilCommand command) override
    {
        sent << command;
        return 1;
    }
    void removeMachineAutostart() override { ++autostartRemovals; }
    bool starterExists() override { return starter; }
    bool startStarter() override
    {
        ++starts;
        return true;
    }
};

// The order matches the expected commands in the first test, which compares the sent list as a
// sequence.
const char *const kCommandButtons[] = {"btnMostra", "btnIconifica", "btnTermina", "btnTerminaNoRestart"};

} // namespace

TEST(ControlWindow, ButtonsWhileRunningPanelOtherwiseRefreshedEveryTwoSeconds)
{
    FakeUtilServices services;
    ScriptedPrompter prompter;
    gui::ControlWindow window(services, prompter, utilPositionFile(test::freshDir()));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorteka Util"));
    EXPECT_EQ(window.timer()->interval(), 2000);
    EXPECT_TRUE(window.timer()->isActive());
    auto *panel = window.findChild<QFrame *>(QStringLiteral("Panel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Vorteka non è in esecuzione"));
    // A child of a hidden window also counts as not visible, so this check means something only
    // because the window was shown above.
    EXPECT_FALSE(panel->isVisible());

    const QList<UtilCommand> expected{UtilCommand::Mostra, UtilCommand::Nascondi, UtilCommand::Termina,
                                      UtilCommand::TerminaNoRestart};
    for (const char *name : kCommandButtons) {
        auto *b = window.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        EXPECT_TRUE(b->isEnabled());
        b->click();
    }
    EXPECT_EQ(services.sent, expected);

    services.running = false;
    // Changing the flag does not reach the window by itself; this call makes it look again without
    // waiting out the 2000 ms interval.
    window.aggiornaStato();
    EXPECT_TRUE(panel->isVisible());
    for (const char *name : kCommandButtons)
        EXPECT_FALSE(window.findChild<QPushButton *>(QLatin1String(name))->isEnabled()) << name;
    window.findChild<QPushButton *>(QStringLiteral("btnEseguiVorteka"))->click();
    EXPECT_EQ(services.starts, 1);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST(ControlWindow, MissingStarterOnlyDisablesItsButton)
{
    FakeUtilServices services;
    services.starter = false;
    services.running = false;
    ScriptedPrompter prompter;
    gui::ControlWindow window(services, prompter, utilPositionFile(test::freshDir()));
    window.show();
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("btnEseguiVorteka"))->isEnabled());
}

TEST(ControlWindow, PositionIsWrittenOnCloseAndRestoredNextTime)
{
    FakeUtilServices services;
    ScriptedPrompter prompter;
    const QString file = utilPositionFile(test::freshDir());
    {
        // The inner scope destroys the first window before the file is read and the second one
        // opens.
        gui::ControlWindow window(services, prompter, file);
        window.show();
        window.move(120, 90);
        window.close();
    }
    EXPECT_EQ(readUtilPosition(file).topLeft, QPoint(120, 90));
    gui::ControlWindow again(services, prompter, file);
    again.show();
    // For a top-level window move() places the frame, so the frame's corner is compared, not that
    // of the client area.
    EXPECT_EQ(again.frameGeometry().topLeft(), QPoint(120, 90));
    EXPECT_TRUE(prompter.texts().isEmpty());
}

/*
 * Checks the control utility's switch parsing, command running and window placement without a main
 * program being present. A fake service object writes the requests it gets into one log, and a
 * scripted prompter keeps the message texts, so a test can compare the exact sequence of effects
 * as plain strings. The runner is handed ready-made command lists, which keeps its test
 * independent of the parser. Window positions go through an ini file in a fresh directory, while
 * keeping a window on the screen is tested as plain rectangle arithmetic.
 */
#include "launcher/control_utility.h"
#include "util/prompt.h"
#include "util/screen_edges.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

// Set running and answer before the run; an answer of 0 means nobody took the message. The
// isRunning and starterExists queries leave no log entry, so an expected log shows effects, not
// questions.
class FakeUtilServices : public UtilServices
{
public:
    bool running = true;
    int answer = 1;
    QStringList log;

    bool isRunning() override { return running; }
    int send(UtilCommand command) override
    {
        log << QStringLiteral("send %1").arg(static_cast<int>(command));
        return answer;
    }
    void removeMachineAutostart() override { log << QStringLiteral("remove autostart"); }
    bool starterExists() override { return true; }
    bool startStarter() override
    {
        log << QStringLiteral("starter");
        return true;
    }
};

// Has to build the same text as FakeUtilServices::send, because expected and actual logs are
// compared as strings.
QString sent(UtilCommand c)
{
    return QStringLiteral("send %1").arg(static_cast<int>(c));
}

} // namespace

TEST(UtilSwitches, SwitchesInTheirOrderEitherPrefixEitherCase)
{
    // Seven arguments give three commands, so those that name none, such as the empty string, are
    // skipped rather than rejected.
    const QStringList args{QStringLiteral("-x"), QStringLiteral("/V"), QStringLiteral("v"),
                           QStringLiteral("-"),  QStringLiteral("/q"), QStringLiteral("-Cextra"),
                           QStringLiteral("")};
    EXPECT_EQ(parseUtilSwitches(args),
              (QList<UtilCommand>{UtilCommand::TerminaNoRestart, UtilCommand::Mostra, UtilCommand::Termina}));
}

TEST(ControlUtility, CommandsFollowWhetherTheMainProgramRuns)
{
    using C = UtilCommand;
    const struct
    {
        const char *name;
        bool running;
        int answer;
        QList<C> commands;
        QStringList log;
        // True when the failure message is expected. An unanswered TerminaNoRestart sets it and
        // still logs two entries, so a failed send must not end the command before the autostart
        // entry is removed.
        bool error;
    } cases[] = {
        {"show and hide are broadcast even when the lock is free",
         false,
         1,
         {C::Mostra, C::Nascondi},
         {sent(C::Mostra), sent(C::Nascondi)},
         false},
        {"nobody answers", true, 0, {C::Mostra}, {sent(C::Mostra)}, true},
        {"end only when running", false, 1, {C::Termina}, {}, false},
        {"end running", true, 1, {C::Termina}, {sent(C::Termina)}, false},
        {"end without restart, not running, still removes autostart",
         false,
         1,
         {C::TerminaNoRestart},
         {QStringLiteral("remove autostart")},
         false},
        {"end without restart, running",
         true,
         1,
         {C::TerminaNoRestart},
         {sent(C::TerminaNoRestart), QStringLiteral("remove autostart")},
         false},
        {"end without restart unanswered still removes autostart",
         true,
         0,
         {C::TerminaNoRestart},
         {sent(C::TerminaNoRestart), QStringLiteral("remove autostart")},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeUtilServices services;
        services.running = c.running;
        services.answer = c.answer;
        ScriptedPrompter prompter;
        ControlUtility(services, prompter).run(c.commands);
        EXPECT_EQ(services.log, c.log);
        EXPECT_EQ(prompter.texts(),
                  c.error ? QStringList{QString::fromUtf8(kUtilInvioFallito)} : QStringList());
        if (c.error) {
            EXPECT_EQ(prompter.requests()[0].caption, QString::fromUtf8(kUtilCaption));
        }
    }
}

TEST(UtilPosition, ReadsTopAndLeftOnlyInNormalStateAndWritesThemBack)
{
    const QString dir = test::freshDir();
    const QString path = utilPositionFile(dir);
    EXPECT_TRUE(path.endsWith(QLatin1String("/vorteka-opt.ini")));
    EXPECT_FALSE(readUtilPosition(path).topLeft.has_value()); // no file: the window system places it

    const struct
    {
        const char *text;
        // QPoint takes x first, so Top=40 and Left=70 become (70, 40). A missing Status counts as
        // the normal state and a missing Left as 0; Status=2 gives no position but is not a read
        // error.
        std::optional<QPoint> topLeft;
    } cases[] = {
        {"[Opzioni]\nStatus=0\nTop=40\nLeft=70\n", QPoint(70, 40)},
        {"[Opzioni]\nTop=40\n", QPoint(0, 40)},
        {"[Opzioni]\nStatus=2\nTop=40\nLeft=70\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        test::writeFile(path, c.text);
        const UtilPosition p = readUtilPosition(path);
        EXPECT_FALSE(p.readError);
        EXPECT_EQ(p.topLeft, c.topLeft);
    }
    // Writing keeps "Status" (never written by us) and the other keys.
    test::writeFile(path, "[Opzioni]\nStatus=0\nOther=1\n");
    ASSERT_TRUE(writeUtilPosition(path, QPoint(5, 9)));
    EXPECT_EQ(readUtilPosition(path).topLeft, QPoint(5, 9));
    EXPECT_TRUE(test::readFile(path).contains("Other=1"));
}

TEST(UtilPosition, WindowIsKeptOnTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const struct
    {
        // A frame past the right or bottom edge is moved back by its own size: x 900 with width
        // 200 becomes 1000 - 200 = 800, and y 700 with height 150 becomes 800 - 150 = 650.
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{100, 100, 200, 150}, {100, 100}},
        {{-50, -20, 200, 150}, {0, 0}},
        {{900, 700, 200, 150}, {800, 650}},
        {{-10, 10, 2000, 150}, {0, 10}}, // wider than the screen: the left edge stays visible
    };
    for (const auto &c : cases)
        EXPECT_EQ(keepOnScreen(c.frame.topLeft(), c.frame.size(), screen), c.expected);
}

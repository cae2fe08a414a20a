// The main program on a real desktop: a Memo added with "vorteka-cli add" while it runs pops up
// its alert window at its minute and plays its sound. Runs only inside the private desktop
// session (scripts/desktop-session.sh), which provides Xvfb, a window manager and a null sink.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

using vorteka::test::freshDir;

namespace {

const QString kApp = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka");
const QString kCli = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli");

QString output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The top-level windows of the display with their names and classes.
QString windowTree()
{
    return output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
}

} // namespace

TEST(AlertOnDesktop, MemoAddedThroughTheRunningProgramPopsUpAtItsMinute)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1"))
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
    const bool audio = qEnvironmentVariable("VORTEKA_TEST_AUDIO") == QLatin1String("1");

    // A new user: a home of its own, and no system bus (nothing could ever power the machine off).
    const QString home = freshDir(QStringLiteral("desktop-home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/vorteka-test"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(kApp, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    auto stop = qScopeGuard([&app] {
        app.terminate();
        if (!app.waitForFinished(5000))
            app.kill();
        app.waitForFinished(2000);
    });
    QThread::msleep(4000);
    ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    // Due in the next minute, with some seconds to go for the hand-over.
    QDateTime due = QDateTime::currentDateTime().addSecs(60);
    if (QDateTime::currentDateTime().time().second() > 50)
        due = due.addSecs(60);
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(kCli,
              {QStringLiteral("add"), QStringLiteral("--date"), due.toString(QStringLiteral("yyyy-MM-dd")),
               QStringLiteral("--time"), due.toString(QStringLiteral("HH:mm")), QStringLiteral("--kind"),
               QStringLiteral("Settimanale"), QStringLiteral("--message"),
               QStringLiteral("Prova dal terminale")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(cli.readAllStandardOutput().contains("programma in esecuzione"));
    EXPECT_FALSE(windowTree().contains(QStringLiteral("\"Settimanale\""))) << "shown before its minute";

    const QDateTime minute(due.date(), QTime(due.time().hour(), due.time().minute()));
    bool shown = false;
    bool played = false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 140000 && !(shown && (played || !audio))) {
        const QString tree = windowTree();
        if (tree.contains(QStringLiteral("\"Settimanale\": (\"vorteka\""))) {
            EXPECT_GE(QDateTime::currentDateTime(), minute) << "shown before its minute";
            shown = true;
        }
        if (audio && !played)
            played = !output(QStringLiteral("pactl"),
                             {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                          .trimmed()
                          .isEmpty();
        QThread::msleep(100);
    }
    EXPECT_TRUE(shown) << windowTree().toStdString();
    if (audio) {
        EXPECT_TRUE(played) << "no sound reached the sound server";
    }
}

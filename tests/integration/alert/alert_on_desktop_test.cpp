// The main program on a real desktop: a Memo added with "vorteka-cli add" while it runs pops up
// its alert window at its minute and plays its sound. Runs only inside the private desktop
// session (scripts/desktop-session.sh), which provides Xvfb, a window manager and a null sink.
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

using vorteka::test::freshDir;
using vorteka::test::writeFile;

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

// Makes the wall clock of programs started with `env` read `start` at once and run on from there;
// their timers keep their real pace. The library is preloaded directly rather than through the
// faketime wrapper, so that the process a test ends is the program itself. False without it.
bool shiftClock(QProcessEnvironment &env, const QDateTime &start)
{
    QString library;
    for (const QString &arch :
         QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = QStringLiteral("/usr/lib/%1/faketime/libfaketime.so.1").arg(arch);
        if (QFileInfo::exists(candidate))
            library = candidate;
    }
    if (library.isEmpty())
        return false;
    const qint64 offset = QDateTime::currentDateTime().secsTo(start);
    env.insert(QStringLiteral("LD_PRELOAD"), library);
    env.insert(QStringLiteral("FAKETIME"), QStringLiteral("%1%2").arg(offset >= 0 ? "+" : "").arg(offset));
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    return true;
}

// A new user: a home of its own, and no system bus (nothing could ever power the machine off).
QProcessEnvironment newUserEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/vorteka-test"));
    return env;
}

} // namespace

TEST(AlertOnDesktop, MemoAddedThroughTheRunningProgramPopsUpAtItsMinute)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1"))
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
    const bool audio = qEnvironmentVariable("VORTEKA_TEST_AUDIO") == QLatin1String("1");

    const QString home = freshDir(QStringLiteral("desktop-home"));
    QProcessEnvironment env = newUserEnvironment(home);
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

// The running program and the tool on one data file: adds that name the program's file with
// --data (started together with adds to another file) go through the program, so none is lost to
// its next save; the other file is written directly.
TEST(AlertOnDesktop, AddsNamingTheProgramsDataFileGoThroughIt)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1"))
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
    const QString home = freshDir(QStringLiteral("desktop-home"));
    QProcessEnvironment env = newUserEnvironment(home);
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(kApp, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    auto stop = qScopeGuard([&app] {
        if (app.state() == QProcess::NotRunning)
            return;
        app.kill();
        app.waitForFinished(2000);
    });
    QThread::msleep(4000);
    ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    const QString own = home + QStringLiteral("/Documents/Vorteka/Memo.dat");
    const QString other = freshDir(QStringLiteral("other-file")) + QStringLiteral("/Altro.dat");
    std::vector<std::unique_ptr<QProcess>> adds;
    for (int i = 0; i < 12; ++i) {
        auto cli = std::make_unique<QProcess>();
        cli->setProcessEnvironment(env);
        cli->start(kCli, {QStringLiteral("--data"), i % 2 ? other : own, QStringLiteral("add"),
                          QStringLiteral("--date"), QStringLiteral("2031-06-07"), QStringLiteral("--time"),
                          QStringLiteral("11:00"), QStringLiteral("--message"),
                          QStringLiteral("aggiunto %1").arg(i)});
        adds.push_back(std::move(cli));
    }
    for (int i = 0; i < 12; ++i) {
        QProcess &cli = *adds[static_cast<std::size_t>(i)];
        ASSERT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << i << ": " << cli.readAllStandardError().toStdString();
        EXPECT_EQ(cli.readAllStandardOutput().contains("programma in esecuzione"), i % 2 == 0) << i;
    }
    const QString otherList =
        output(kCli, {QStringLiteral("--data"), other, QStringLiteral("list"), QStringLiteral("--json")});
    for (int i = 1; i < 12; i += 2)
        EXPECT_TRUE(otherList.contains(QStringLiteral("aggiunto %1").arg(i))) << otherList.toStdString();

    // The program ends as at the end of a session, saving its list.
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(15000));
    QProcess list;
    list.setProcessEnvironment(env);
    list.start(kCli, {QStringLiteral("--data"), own, QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_TRUE(list.waitForFinished(10000));
    const QString ownList = QString::fromUtf8(list.readAllStandardOutput());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ownList.contains(QStringLiteral("aggiunto %1\"").arg(i)), i % 2 == 0)
            << i << ownList.toStdString();
}

// Midnight on a real desktop, the clock moved with faketime: three Memo due at 00:00 (two single,
// one daily) open three alert windows at midnight, and each plays its sound.
TEST(AlertOnDesktop, ThreeMemoDueAtMidnightOpenThreeWindows)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1"))
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
    const bool audio = qEnvironmentVariable("VORTEKA_TEST_AUDIO") == QLatin1String("1");

    const QString home = freshDir(QStringLiteral("midnight-home"));
    QProcessEnvironment env = newUserEnvironment(home);
    // The program starts at 23:59:43.5 of a day that is no holiday.
    const QDate day(2027, 3, 9);
    if (!shiftClock(env, QDateTime(day, QTime(23, 59, 43, 500))))
        GTEST_SKIP() << "faketime is not installed";
    const QDateTime midnight(day.addDays(1), QTime(0, 0));

    const vorteka::LocaleFormats formats = vorteka::LocaleFormats::fromLocale(QLocale(QLocale::Italian));
    vorteka::MemoList list;
    for (const auto &[kind, text] : {std::pair{vorteka::MemoKind::Singolo, "primo singolo"},
                                     std::pair{vorteka::MemoKind::Singolo, "secondo singolo"},
                                     std::pair{vorteka::MemoKind::Giornaliero, "giornaliero"}}) {
        vorteka::MemoRecord memo = vorteka::newMemoRecord(vorteka::makeMoment(day, QTime(9, 0)), formats);
        memo.kind = kind;
        memo.enabled = true;
        memo.field(vorteka::MemoField::Messaggio) = QString::fromUtf8(text);
        memo.setMoment(vorteka::makeMoment(midnight.date(), midnight.time()), formats);
        list.append(std::move(memo));
    }
    writeFile(home + QStringLiteral("/Documents/Vorteka/Memo.dat"), vorteka::encodeDataFile(list));

    // Every stream the sound server opens is reported as it appears.
    QProcess pulse;
    if (audio) {
        // Line-buffered: a pipe would otherwise hold the events until the end.
        pulse.start(QStringLiteral("stdbuf"),
                    {QStringLiteral("-oL"), QStringLiteral("pactl"), QStringLiteral("subscribe")});
        pulse.waitForStarted(5000);
    }
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(kApp, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    auto stop = qScopeGuard([&app, &pulse] {
        app.terminate();
        if (!app.waitForFinished(5000))
            app.kill();
        app.waitForFinished(2000);
        pulse.kill();
        pulse.waitForFinished(2000);
    });

    auto windows = [](const QString &tree, const char *title) {
        return tree.count(QStringLiteral("\"%1\": (\"vorteka\"").arg(QLatin1String(title)));
    };
    QElapsedTimer timer;
    timer.start();
    QString tree;
    bool early = false;
    // 16 s to midnight on the program's clock, then a little more for the tick and the windows.
    while (timer.elapsed() < 45000) {
        tree = windowTree();
        const int shown = windows(tree, "Singolo") + windows(tree, "Giornaliero");
        if (timer.elapsed() < 12000 && shown > 0)
            early = true;
        if (windows(tree, "Singolo") >= 2 && windows(tree, "Giornaliero") >= 1)
            break;
        QThread::msleep(200);
    }
    EXPECT_FALSE(early) << "shown before midnight";
    EXPECT_EQ(windows(tree, "Singolo"), 2) << tree.toStdString();
    EXPECT_EQ(windows(tree, "Giornaliero"), 1) << tree.toStdString();
    ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    if (audio) {
        QThread::msleep(1500);
        // Read once it has ended: without an event loop the pipe is drained only by waiting.
        pulse.terminate();
        pulse.waitForFinished(3000);
        const QString events = QString::fromUtf8(pulse.readAllStandardOutput());
        // Each window's sound plays to its end, together with the others: none cuts another off.
        int playing = 0;
        int most = 0;
        for (const QString &line : events.split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral("'new' on sink-input")))
                most = std::max(most, ++playing);
            else if (line.contains(QStringLiteral("'remove' on sink-input")))
                --playing;
        }
        EXPECT_EQ(most, 3) << events.toStdString();
    }
}

namespace {

// A managed window of the display as the window manager reports it.
struct ShownWindow
{
    QString id;
    QString title;
    QRect frame;
    bool ours = false;
    bool offTaskbar = false;
};

QString propertyLine(const QString &props, const QString &name)
{
    for (const QString &line : props.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QLatin1Char('(')))
            return line;
    }
    return {};
}

// The managed windows from the bottom of the stack to its top, with their place and size.
QList<ShownWindow> stackedWindows()
{
    QList<ShownWindow> windows;
    const QString stack = output(QStringLiteral("xprop"),
                                 {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const qsizetype hash = stack.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return windows;
    for (const QString &raw : stack.mid(hash + 1).split(QLatin1Char(','))) {
        ShownWindow w;
        w.id = raw.trimmed();
        const QString info = output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w.id});
        if (!info.contains(QStringLiteral("IsViewable")))
            continue;
        auto number = [&info](const char *label) {
            const qsizetype at = info.indexOf(QLatin1String(label));
            return at < 0 ? 0
                          : info.mid(at + qstrlen(label)).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        };
        w.frame = QRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                        number("Height:"));
        const QString props = output(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), w.id, QStringLiteral("WM_CLASS"),
                                      QStringLiteral("_NET_WM_NAME"), QStringLiteral("_NET_WM_STATE")});
        w.ours = propertyLine(props, QStringLiteral("WM_CLASS")).contains(QStringLiteral("\"vorteka\""));
        w.title = propertyLine(props, QStringLiteral("_NET_WM_NAME")).section(QLatin1Char('"'), 1, 1);
        w.offTaskbar =
            propertyLine(props, QStringLiteral("_NET_WM_STATE")).contains(QStringLiteral("SKIP_TASKBAR"));
        windows.append(w);
    }
    return windows;
}

QString describe(const QList<ShownWindow> &windows)
{
    QString text;
    for (const ShownWindow &w : windows)
        text += QStringLiteral("%1 \"%2\" %3x%4+%5+%6%7%8\n")
                    .arg(w.id, w.title)
                    .arg(w.frame.width())
                    .arg(w.frame.height())
                    .arg(w.frame.x())
                    .arg(w.frame.y())
                    .arg(w.ours ? QStringLiteral(" ours") : QString(),
                         w.offTaskbar ? QStringLiteral(" off-taskbar") : QString());
    return text;
}

} // namespace

// A new user's first start: the welcome note and the clock are on the desktop when a Memo falls
// due in the next minute. Its alert window opens where no other window of the program covers its
// title or text, and like the note and the clock it has no taskbar entry.
TEST(AlertOnDesktop, FirstAlertOfANewUserIsCoveredByNoWindowOfTheProgram)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1"))
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
    const QString home = freshDir(QStringLiteral("first-start-home"));
    QProcessEnvironment env = newUserEnvironment(home);
    // A runtime folder of its own: a program left running by another test is another user's.
    const QString runtime = freshDir(QStringLiteral("first-start-runtime"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The program starts at second 50 of a minute; the Memo is due at the next one.
    if (!shiftClock(env, QDateTime(QDate(2027, 3, 9), QTime(10, 14, 50, 250))))
        GTEST_SKIP() << "faketime is not installed";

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
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000 && !windowTree().contains(QStringLiteral("\"PostIT\": (\"vorteka\"")))
        QThread::msleep(100);
    ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(kCli, {QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("2027-03-09"),
                     QStringLiteral("--time"), QStringLiteral("10:15"), QStringLiteral("--message"),
                     QStringLiteral("Riunione in sala")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    QList<ShownWindow> windows;
    qsizetype alert = -1;
    timer.restart();
    while (timer.elapsed() < 40000 && alert < 0) {
        QThread::msleep(300);
        windows = stackedWindows();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            if (windows[i].ours && windows[i].title == QLatin1String("Singolo"))
                alert = i;
        }
    }
    ASSERT_GE(alert, 0) << describe(windows).toStdString();
    QThread::msleep(500); // let the window manager settle the stack
    windows = stackedWindows();
    alert = -1;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i].ours && windows[i].title == QLatin1String("Singolo"))
            alert = i;
    }
    ASSERT_GE(alert, 0) << describe(windows).toStdString();
    const ShownWindow &shown = windows[alert];
    EXPECT_TRUE(shown.offTaskbar) << describe(windows).toStdString();
    int notes = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const ShownWindow &w = windows[i];
        if (!w.ours || i == alert)
            continue;
        notes += w.title == QLatin1String("PostIT");
        // Nothing of the program above it meets it, and the desktop windows (notes, the clock,
        // the date) meet it nowhere, whatever their order.
        if (i > alert || w.offTaskbar) {
            EXPECT_FALSE(w.frame.intersects(shown.frame)) << describe(windows).toStdString();
        }
        if (w.title == QLatin1String("PostIT")) {
            EXPECT_TRUE(w.offTaskbar) << describe(windows).toStdString();
        }
    }
    EXPECT_GE(notes, 1) << "the welcome note is on the desktop\n" << describe(windows).toStdString();
}

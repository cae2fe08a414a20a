// The main window's "Nascondi dalla Barra Applicazioni" on a real window manager
// (scripts/desktop-session.sh): the hint given before the window appears, and changed while shown.
#include "gui/TaskbarHint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <functional>

namespace {

bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return done();
}

TEST(TaskbarHint, KeptFromTheFirstShowAndChangedWhileShown)
{
    if (qEnvironmentVariable("VORTEKA_TEST_DESKTOP") != QLatin1String("1") ||
        !vorteka::gui::taskbarHintSupported())
        GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1) on X11";
    QWidget window;
    window.resize(300, 200);
    window.winId();
    vorteka::gui::setSkipTaskbar(&window, true);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.testAttribute(Qt::WA_Mapped); }));
    // Still there once the window manager has taken the window over.
    QThread::msleep(200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(vorteka::gui::skipsTaskbar(&window));

    vorteka::gui::setSkipTaskbar(&window, false);
    EXPECT_TRUE(waitUntil([&] { return !vorteka::gui::skipsTaskbar(&window); }));
    vorteka::gui::setSkipTaskbar(&window, true);
    EXPECT_TRUE(waitUntil([&] { return vorteka::gui::skipsTaskbar(&window); }));
}

} // namespace

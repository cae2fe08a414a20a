// Steps on later turns of the event loop: what came in meanwhile is served in between, and a step
// whose owner is gone never runs.
#include "util/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <unistd.h>

namespace {

// A command arriving while a step runs (here: a byte on a pipe) is served before the next step;
// a step whose owner is gone never runs.
TEST(LaterTurn, InputArrivingDuringAStepIsServedBeforeTheNext)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    QStringList order;
    QObject owner;
    QEventLoop loop;
    QSocketNotifier notifier(fds[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char byte = 0;
        if (::read(fds[0], &byte, 1) == 1)
            order << QStringLiteral("command");
    });
    vorteka::runOnLaterTurn(&owner, [&] {
        order << QStringLiteral("first");
        ASSERT_EQ(::write(fds[1], "x", 1), 1);
        vorteka::runOnLaterTurn(&owner, [&] {
            order << QStringLiteral("second");
            loop.quit();
        });
    });
    auto *gone = new QObject;
    vorteka::runOnLaterTurn(gone, [&] { order << QStringLiteral("gone"); });
    delete gone;

    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("first"), QStringLiteral("command"), QStringLiteral("second")}));
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace

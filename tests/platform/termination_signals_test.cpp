/*
 * Raises real signals in the test process and checks that TerminationSignals delivers them through
 * the event loop, in order, and puts the earlier handlers back when destroyed.
 */
#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

using vorteka::platform::TerminationSignals;

namespace {

// Its address is recognisable afterwards, and having it installed keeps a stray SIGTERM from
// ending the test program.
void ignoreSignal(int) {}

TEST(TerminationSignals, ArriveOnTheEventLoopAndTheOldHandlersComeBack)
{
    struct sigaction mine = {};
    mine.sa_handler = ignoreSignal;
    sigemptyset(&mine.sa_mask);
    struct sigaction before[2];
    ASSERT_EQ(::sigaction(SIGTERM, &mine, &before[0]), 0);
    ASSERT_EQ(::sigaction(SIGHUP, &mine, &before[1]), 0);
    {
        TerminationSignals termination;
        ASSERT_TRUE(termination.isActive());
        QList<int> got;
        QObject::connect(&termination, &TerminationSignals::received, [&got](int n) { got.append(n); });
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_EQ(::raise(SIGHUP), 0);
        QElapsedTimer waited;
        waited.start();
        // Delivery needs the event loop, so it is pumped here for at most 5 seconds.
        while (got.size() < 2 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(got, (QList<int>{SIGTERM, SIGHUP}));
    }
    struct sigaction after = {};
    // A null new action only reads the current handler.
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, &ignoreSignal);
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, &ignoreSignal);
    ::sigaction(SIGTERM, &before[0], nullptr);
    ::sigaction(SIGHUP, &before[1], nullptr);
}

} // namespace

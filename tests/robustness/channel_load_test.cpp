// The command receiver under load: several processes sending thousands of commands through the
// real sender, while others send malformed requests and one peer connects and never writes. Every
// valid command is answered, nothing malformed reaches the handler, and the receiver still answers
// at once afterwards.
#include "robustness_util.h"

#include "TestEnv.h"
#include "controller/services.h"
#include "platform/command_channel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace vorteka::test {
namespace {

using platform::CommandServer;

constexpr int kSenders = 4;
constexpr int kCommandsEach = 600;
constexpr int kGarbagePeers = 2;
constexpr int kGarbageEach = 100;

TEST(CommandChannelLoad, AnswersEveryCommandDespiteGarbageAndSilentPeers)
{
    int handled = 0;
    int strange = 0;
    CommandServer server([&](quint32 command) {
        if (command != ControlCommand::Mostra) {
            ++strange;
            return 0;
        }
        ++handled;
        return 1;
    });
    // A silent peer is dropped only after this long: it stays connected through the whole load.
    server.setIdleTimeoutMs(60000);
    int rejected = 0;
    QObject::connect(&server, &CommandServer::peerRejected, [&rejected] { ++rejected; });
    const QString folder = freshDir(QStringLiteral("cmd"));
    ASSERT_TRUE(server.listen(folder)) << server.errorString().toStdString();

    auto start = [](const QStringList &args) {
        auto child = std::make_unique<QProcess>();
        child->start(childProgram(), args);
        return child;
    };
    // The silent peer first, so it is connected before any command arrives.
    std::unique_ptr<QProcess> silent = start({QStringLiteral("silent"), server.socketPath()});
    QEventLoop loop;
    bool silentReady = false;
    QObject::connect(silent.get(), &QProcess::readyReadStandardOutput, &loop, [&] {
        if (silent->readAll().contains("ready")) {
            silentReady = true;
            loop.quit();
        }
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(silentReady);

    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < kSenders; ++i)
        children.push_back(start({QStringLiteral("send"), folder, QString::number(kCommandsEach)}));
    for (int i = 0; i < kGarbagePeers; ++i)
        children.push_back(
            start({QStringLiteral("garbage"), server.socketPath(), QString::number(kGarbageEach)}));

    // Serve until every sender and garbage peer has finished (bounded).
    QElapsedTimer elapsed;
    elapsed.start();
    int running = static_cast<int>(children.size());
    QEventLoop serving;
    for (auto &child : children)
        QObject::connect(child.get(), &QProcess::finished, &serving, [&] {
            if (--running == 0)
                serving.quit();
        });
    QTimer::singleShot(60000, &serving, &QEventLoop::quit);
    serving.exec();
    ASSERT_EQ(running, 0) << "children still running after " << elapsed.elapsed() << " ms";

    for (int i = 0; i < kSenders; ++i) {
        QProcess &child = *children[static_cast<size_t>(i)];
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(child.readAllStandardOutput().trimmed(), "answered " + QByteArray::number(kCommandsEach));
    }
    for (int i = kSenders; i < static_cast<int>(children.size()); ++i) {
        QProcess &child = *children[static_cast<size_t>(i)];
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }
    EXPECT_EQ(handled, kSenders * kCommandsEach);
    EXPECT_EQ(strange, 0) << "a malformed request reached the handler";
    // Four of the five kinds of garbage are refused as such; a request cut short is just a peer
    // that hung up. Under load a few may hang up before their bytes are even read.
    EXPECT_GE(rejected, kGarbagePeers * kGarbageEach / 2);
    EXPECT_LE(rejected, kGarbagePeers * kGarbageEach * 4 / 5);

    // Still responsive, with the silent peer still hanging on.
    EXPECT_EQ(silent->state(), QProcess::Running);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(platform::broadcastCommand(ControlCommand::Mostra, folder, 2000), 1);
    EXPECT_LT(timer.elapsed(), 2000);
    silent->kill();
    silent->waitForFinished(5000);
}

} // namespace
} // namespace vorteka::test

/*
 * Runs command servers and senders against each other over real local sockets and checks the
 * answers, the commands received and the peers turned away. The folder is the only meeting point:
 * a server puts its socket file there and a broadcast reaches the programs whose sockets it finds,
 * so each test that uses sockets takes a fresh folder. Receiver records what its server reports,
 * while bare sockets stand for hung or dead programs and helper processes for programs that leave
 * or crash. A server must be listening before the broadcast, which does not wait for late ones.
 */
#include "platform/command_channel.h"

#include "TestEnv.h"
#include "controller/services.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vorteka::platform;
namespace ControlCommand = vorteka::ControlCommand;
using vorteka::test::freshDir;
using vorteka::test::waitUntil;

namespace {

// A receiver that answers like the main program: 1 for the four commands, 0 otherwise.
struct Receiver
{
    // Both lists stand before the server, so they are built before it and destroyed after it: its
    // callbacks write into them.
    QList<quint32> received;
    QStringList rejections;
    CommandServer server{[this](quint32 command) {
        // Recorded before it is judged, so unknown commands show up in the list too.
        received.append(command);
        const bool known = command == ControlCommand::Chiudi || command == ControlCommand::Mostra ||
                           command == ControlCommand::Nascondi || command == ControlCommand::ChiudiNoRestart;
        return known ? 1 : 0;
    }};

    explicit Receiver(const QString &folder)
    {
        QObject::connect(&server, &CommandServer::peerRejected,
                         [this](const QString &reason) { rejections.append(reason); });
        EXPECT_TRUE(server.listen(folder)) << server.errorString().toStdString();
    }
};

// A bound unix socket at `path`: listening but never accepting (a hung program), or closed
// without removing its file (a program that died).
int rawSocketAt(const QString &path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    // The zeroed address leaves a terminating zero after the copied path, which has to fit in
    // sun_path.
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    if (listening) {
        // The kernel completes connections up to the backlog without any accept, so a sender
        // connects and then waits for an answer that does not come. The caller closes the
        // descriptor.
        EXPECT_EQ(::listen(fd, 4), 0);
        return fd;
    }
    ::close(fd);
    // Closing a unix socket leaves its file in place, and connecting to it is then refused. There
    // is no descriptor for the caller to close.
    return -1;
}

} // namespace

TEST(CommandChannel, FramesAreFixedSizeLittleEndian)
{
    // Mostra is 0x8195, so its low byte 95 goes first. The size 8 is given because the zero bytes
    // would otherwise end the string early.
    EXPECT_EQ(encodeCommandFrame(ControlCommand::Mostra), QByteArray("VKQV\x95\x81\x00\x00", 8));
    EXPECT_EQ(encodeAnswerFrame(1), QByteArray("VKQA\x01\x00\x00\x00", 8));
}

TEST(CommandChannel, BroadcastReachesEveryRunningProgram)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder), 0) << "nobody running";

    Receiver a(folder);
    Receiver b(folder);
    EXPECT_NE(a.server.socketPath(), b.server.socketPath());

    // Two programs answer 1 and the result is still 1: it is not a count.
    EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder), 1);
    EXPECT_EQ(broadcastCommand(ControlCommand::ChiudiNoRestart, folder), 1);
    EXPECT_EQ(broadcastCommand(0x1234, folder), 0) << "unknown command: nobody answers 1";
    const QList<quint32> expected = {ControlCommand::Mostra, ControlCommand::ChiudiNoRestart, 0x1234};
    EXPECT_EQ(a.received, expected);
    EXPECT_EQ(b.received, expected);

    // One program answering 1 is enough.
    CommandServer silent([](quint32) { return 0; });
    ASSERT_TRUE(silent.listen(folder));
    a.server.close();
    EXPECT_FALSE(QFile::exists(a.server.socketPath()));
    // Here a is closed and silent answers 0, so the 1 can only come from b.
    EXPECT_EQ(broadcastCommand(ControlCommand::Nascondi, folder), 1);
    EXPECT_EQ(a.received.size(), 3);
}

TEST(CommandChannel, DeadProgramsAreSkippedAndTheirSocketsRemoved)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    const QString stale = folder + QStringLiteral("/cmd-999999-0.sock");
    rawSocketAt(stale, false);
    ASSERT_TRUE(QFile::exists(stale));
    Receiver alive(folder);

    EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder), 1);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(alive.received.size(), 1);
}

TEST(CommandChannel, HungReceiverDoesNotFreezeTheSender)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    const int hung = rawSocketAt(folder + QStringLiteral("/cmd-999998-0.sock"), true);
    Receiver alive(folder);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder, 400), 1);
    // The wait is limited to 400 ms; the wide margin up to 3000 lets a loaded machine pass but not
    // a sender stuck on the hung socket.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(alive.received.size(), 1);
    ::close(hung);
}

TEST(CommandChannel, BadPeersLoseOnlyTheirOwnConnection)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"wrong magic", QByteArray("XKQV\x95\x81\x00\x00", 8)},
        {"answer frame sent as request", encodeAnswerFrame(1)},
        {"oversized", encodeCommandFrame(ControlCommand::Chiudi) + QByteArray("more")},
        {"big garbage", QByteArray(64 * 1024, 'A')},
        {"partial then silence", QByteArray("VKQV\x93", 5)},
        {"nothing at all", QByteArray()},
    };
    const QString folder = freshDir(QStringLiteral("channel"));
    Receiver receiver(folder);
    // The last two cases send 5 bytes of 8, or none, and then stay silent: only this timeout ends
    // them, and 200 ms keeps the test quick.
    receiver.server.setIdleTimeoutMs(200);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        receiver.rejections.clear();
        QLocalSocket peer;
        peer.connectToServer(receiver.server.socketPath());
        ASSERT_TRUE(waitUntil([&] { return peer.state() == QLocalSocket::ConnectedState; }));
        peer.write(c.bytes);
        EXPECT_TRUE(waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }))
            << "the server keeps a bad connection open";
        // Bytes received before the disconnection can still be read, so an answer sent just before
        // closing would be seen here.
        EXPECT_EQ(peer.readAll(), QByteArray()) << "a bad request got an answer";
        EXPECT_EQ(receiver.rejections.size(), 1);
        EXPECT_TRUE(receiver.received.isEmpty());
        // The server itself goes on.
        EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder), 1);
        // The good broadcast was recorded as well and would fail the isEmpty check of the next
        // case.
        receiver.received.clear();
    }
}

TEST(CommandChannel, PeerOfAnotherUserIsRefused)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    Receiver receiver(folder);
    receiver.server.setAllowedUid(::geteuid() + 1); // we now count as a stranger

    // The sender sees the same 0 as when nobody runs; only the server's rejection tells the
    // reason.
    EXPECT_EQ(broadcastCommand(ControlCommand::Chiudi, folder), 0);
    EXPECT_TRUE(receiver.received.isEmpty());
    ASSERT_EQ(receiver.rejections.size(), 1);
    EXPECT_EQ(receiver.rejections.first(), QStringLiteral("peer of another user"));
}

// A program leaving right after it served a request (it took a Memo, then quit) still gets its
// answer out: a sender left without it would take the request for not done.
TEST(CommandChannel, AnswerGoesOutWhenTheProgramLeavesAtOnce)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    vorteka::test::HelperProcess program({QStringLiteral("serve-once"), folder, QStringLiteral("1")});
    ASSERT_TRUE(program.ready());
    EXPECT_EQ(broadcastCommand(ControlCommand::Mostra, folder), 1);
}

TEST(CommandChannel, ProgramInAnotherProcessAnswers)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    vorteka::test::HelperProcess program({QStringLiteral("serve"), folder, QStringLiteral("1")});
    ASSERT_TRUE(program.ready());

    LocalCommandSender sender(folder);
    EXPECT_EQ(sender.broadcast(ControlCommand::Mostra), 1);
    // The helper prints the command in hex, 0x8195. Its output comes through a pipe and may arrive
    // after the answer, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return program.output().contains("command 8195\n"); }));

    program.kill(); // a crash leaves its socket file behind
    EXPECT_EQ(sender.broadcast(ControlCommand::Mostra), 0);
}

// The "add a Memo" request of the command channel: its frame, its limit and its delivery to
// exactly one running program.
#include "platform/command_channel.h"

#include "TestEnv.h"
#include "controller/services.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QtEndian>

using namespace vorteka::platform;
namespace ControlCommand = vorteka::ControlCommand;
using vorteka::test::freshDir;
using vorteka::test::waitUntil;

namespace {

// Builds the header by hand, so that a test can claim a length its payload does not have;
// encodeMemoFrame gives back nothing for an oversized payload. The length is little-endian on any
// host: 18 becomes the bytes 12 00 00 00 after the magic.
QByteArray memoHeader(quint32 length)
{
    QByteArray bytes("VKQM", 4);
    char number[4];
    qToLittleEndian(length, number);
    bytes.append(number, 4);
    return bytes;
}

} // namespace

TEST(CommandChannelMemo, ParsesWholeFramesOnlyWithinTheLimit)
{
    const QByteArray payload = QByteArrayLiteral("{\"message\":\"ciao\"}");
    const QByteArray frame = encodeMemoFrame(payload);
    EXPECT_EQ(frame, memoHeader(static_cast<quint32>(payload.size())) + payload);
    EXPECT_TRUE(encodeMemoFrame(QByteArray(kMemoPayloadLimit + 1, 'x')).isEmpty());

    // The good frame has 26 bytes, 8 of header and 18 of payload. Fewer bytes mean waiting for
    // more, one too many is an error. A length over the limit is refused from the header alone,
    // before any payload has come; with 0xFFFFFFFF, adding the 8 header bytes in 32 bits would
    // wrap round to 7.
    const struct
    {
        const char *what;
        QByteArray bytes;
        FrameState expected;
    } cases[] = {
        {"whole", frame, FrameState::Complete},
        {"magic only", QByteArray("VKQ"), FrameState::Incomplete},
        {"header without payload", frame.first(8), FrameState::Incomplete},
        {"payload cut short", frame.chopped(1), FrameState::Incomplete},
        {"bytes after the payload", frame + "x", FrameState::Malformed},
        {"length over the limit", memoHeader(kMemoPayloadLimit + 1), FrameState::Malformed},
        {"huge length", memoHeader(0xFFFFFFFFu), FrameState::Malformed},
        {"empty payload", memoHeader(0), FrameState::Complete},
        // The four commands are unchanged.
        {"command", encodeCommandFrame(ControlCommand::Mostra), FrameState::Complete},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Request request;
        EXPECT_EQ(parseRequest(c.bytes, &request), c.expected);
    }
    Request request;
    ASSERT_EQ(parseRequest(frame, &request), FrameState::Complete);
    EXPECT_TRUE(request.isMemo);
    EXPECT_EQ(request.payload, payload);
    // The same Request is filled again, so parsing a command must clear the isMemo left true by
    // the Memo before it.
    ASSERT_EQ(parseRequest(encodeCommandFrame(ControlCommand::Mostra), &request), FrameState::Complete);
    EXPECT_FALSE(request.isMemo);
    EXPECT_EQ(request.command, ControlCommand::Mostra);
}

TEST(CommandChannelMemo, OneRunningProgramTakesTheMemo)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    const QByteArray payload(9000, 'm'); // larger than one socket read
    EXPECT_EQ(sendMemo(payload, folder, 1000), 0) << "nobody running";

    QList<QByteArray> got;
    // Both servers share this handler, so got counts the deliveries whichever of them takes the
    // Memo.
    auto handler = [&got](const QByteArray &p) {
        got.append(p);
        return 1;
    };
    CommandServer a([](quint32) { return 1; });
    CommandServer b([](quint32) { return 1; });
    a.setMemoHandler(handler);
    b.setMemoHandler(handler);
    ASSERT_TRUE(a.listen(folder));
    ASSERT_TRUE(b.listen(folder));
    // The result is the handler's own answer, and the handler has run by the time sendMemo
    // returns: got is read with no wait.
    EXPECT_EQ(sendMemo(payload, folder), 1);
    ASSERT_EQ(got.size(), 1) << "the Memo must be added once";
    EXPECT_EQ(got.first(), payload);

    // A program's refusal comes back as it is; a program without a handler answers 0.
    got.clear();
    a.setMemoHandler([](const QByteArray &) { return 2; });
    b.setMemoHandler({});
    // Only a can give 2, so a 0 from b must not count as the final answer. Once a is closed, b's 0
    // is all that is left.
    EXPECT_EQ(sendMemo(payload, folder), 2);
    a.close();
    EXPECT_EQ(sendMemo(payload, folder), 0);
}

TEST(CommandChannelMemo, OversizedMemoRequestIsDropped)
{
    const QString folder = freshDir(QStringLiteral("channel"));
    int calls = 0;
    CommandServer server([](quint32) { return 1; });
    server.setMemoHandler([&calls](const QByteArray &) { return ++calls; });
    QStringList rejected;
    QObject::connect(&server, &CommandServer::peerRejected, [&](const QString &r) { rejected << r; });
    ASSERT_TRUE(server.listen(folder));
    QLocalSocket peer;
    peer.connectToServer(server.socketPath());
    ASSERT_TRUE(waitUntil([&] { return peer.state() == QLocalSocket::ConnectedState; }));
    // The announced payload really follows, so the request is refused for its size and not for
    // being cut short.
    peer.write(memoHeader(kMemoPayloadLimit + 1) + QByteArray(kMemoPayloadLimit + 1, 'x'));
    EXPECT_TRUE(waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    // The handler counts its calls: 0 shows that the request was dropped before delivery. It is
    // reported once, even if its bytes come in several reads.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rejected.size(), 1);
}

#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace vorteka::platform {

// The commands the programs send to a running main program are those of ControlCommand
// (controller/services.h); the channel itself carries any number.

// Wire format: a request is the 4 bytes "VKQV" and the command as 4-byte little-endian; the
// answer is "VKQA" and the result as 4-byte little-endian. Nothing else is ever accepted.
inline constexpr int kCommandFrameSize = 8;
QByteArray encodeCommandFrame(quint32 command);
QByteArray encodeAnswerFrame(qint32 result);

// What the bytes received so far from a peer make of a request: too few yet, one whole request
// (its command in *command), or bytes that no request starts with or more than one request.
enum class FrameState { Incomplete, Complete, Malformed };
FrameState parseFrame(QByteArrayView bytes, quint32 *command);

// The fifth request, "add a Memo": the 4 bytes "VKQM", the payload's length as 4-byte
// little-endian, then the payload (the Memo's fields). The payload never exceeds this size, so a
// peer can never make the receiver buffer more.
inline constexpr int kMemoPayloadLimit = 16 * 1024;
inline constexpr int kMemoHeaderSize = 8;
// Empty when the payload is over the limit.
QByteArray encodeMemoFrame(const QByteArray &payload);

// Either request: a command (the four 8-byte frames) or a Memo payload.
struct Request
{
    bool isMemo = false;
    quint32 command = 0;
    QByteArray payload;
};
FrameState parseRequest(QByteArrayView bytes, Request *request);

// The receiving end, one per running main program: a local socket in the per-user runtime
// folder, named uniquely for this object. Each request is handed to the handler, whose result
// is the answer (the handler answers 0 to codes it does not know).
// Only peers running as the same user are served; a wrong, oversized or missing frame closes
// that connection and nothing else.
class CommandServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<int(quint32 command)>;
    // Answers a Memo request (0 when no handler is set).
    using MemoHandler = std::function<int(const QByteArray &payload)>;

    explicit CommandServer(Handler handler, QObject *parent = nullptr);
    ~CommandServer() override;

    // Starts listening in `folder` (empty: the runtime folder). False with errorString().
    bool listen(const QString &folder = QString());
    void close();
    bool isListening() const;
    QString socketPath() const { return m_path; }
    QString errorString() const { return m_error; }

    // A peer that has not sent a whole request after this long is dropped (default 2000 ms).
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }
    // The user id whose peers are served (default: our own). Tests use it to see refusals.
    void setAllowedUid(uint uid) { m_allowedUid = uid; }
    void setMemoHandler(MemoHandler handler) { m_memoHandler = std::move(handler); }

Q_SIGNALS:
    // A connection was closed without being served (wrong user, bad frame, timeout).
    void peerRejected(const QString &reason);

private:
    void acceptConnections();
    void serve(QLocalSocket *socket);

    Handler m_handler;
    MemoHandler m_memoHandler;
    QLocalServer *m_server = nullptr;
    QString m_path;
    QString m_error;
    int m_idleTimeoutMs = 2000;
    uint m_allowedUid;
};

// The sending end, as the other programs use it.
class CommandSender
{
public:
    virtual ~CommandSender() = default;
    // Sends the command to every running main program. 1 when any of them answered 1, else 0
    // (nobody running, nobody answered in time, or nobody knew the command).
    virtual int broadcast(quint32 command) = 0;
};

// Broadcast over the sockets of the runtime folder (or of `folder`). Receivers are asked all at
// once; one that does not answer within the timeout is given up, so a hung program never freezes
// the sender. Only receivers running as our own user are asked. Socket files whose program has
// died are removed. Runs a local event loop while waiting, so servers of the calling process
// answer too. The wait ends as soon as every receiver has answered; its limit is generous because
// a program still reading a very large list at start-up answers only once it is done.
int broadcastCommand(quint32 command, const QString &folder = QString(), int timeoutMs = 10000);

// Hands a Memo to ONE running main program: the receivers are asked one after the other until
// one answers something other than 0 or `notMine`, and that answer is returned; `notMine` when
// every receiver that answered said so (a program of another data file), 0 when nobody answered.
int sendMemo(const QByteArray &payload, const QString &folder = QString(), int timeoutMs = 5000,
             int notMine = 3);

class LocalCommandSender : public CommandSender
{
public:
    explicit LocalCommandSender(const QString &folder = QString(), int timeoutMs = 3000)
        : m_folder(folder)
        , m_timeoutMs(timeoutMs)
    {}
    int broadcast(quint32 command) override { return broadcastCommand(command, m_folder, m_timeoutMs); }

private:
    QString m_folder;
    int m_timeoutMs;
};

} // namespace vorteka::platform

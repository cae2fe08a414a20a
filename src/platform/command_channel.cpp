#include "platform/command_channel.h"

#include "platform/runtime_folder.h"

#include <QAtomicInt>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka::platform {

namespace {

constexpr char kRequestMagic[4] = {'V', 'K', 'Q', 'V'};
constexpr char kAnswerMagic[4] = {'V', 'K', 'Q', 'A'};
constexpr char kMemoMagic[4] = {'V', 'K', 'Q', 'M'};
constexpr int kMaxRequestSize = kMemoHeaderSize + kMemoPayloadLimit;
// "cmd-<pid>-<n>.sock": at most 28 bytes, within the runtime folder's kLongestRuntimeSocketName.
const QString kSocketPrefix = QStringLiteral("cmd-");
const QString kSocketSuffix = QStringLiteral(".sock");

QByteArray frame(const char (&magic)[4], quint32 value)
{
    QByteArray bytes(magic, 4);
    char number[4];
    qToLittleEndian(value, number);
    bytes.append(number, 4);
    return bytes;
}

// Whether `bytes` could still be the beginning of a frame with this magic.
bool startsLike(const QByteArray &bytes, const char (&magic)[4])
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4);
    return QByteArrayView(bytes.constData(), n) == QByteArrayView(magic, n);
}

quint32 frameValue(const QByteArray &bytes)
{
    return qFromLittleEndian<quint32>(bytes.constData() + 4);
}

// The user id of the process at the other end of a connected local socket; false if unknown.
bool peerUid(qintptr descriptor, uint *uid)
{
    struct ucred cred
    {
    };
    socklen_t len = sizeof cred;
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    *uid = cred.uid;
    return true;
}

QString folderOrRuntime(const QString &folder)
{
    return folder.isEmpty() ? runtimeFolder() : folder;
}

} // namespace

QByteArray encodeCommandFrame(quint32 command)
{
    return frame(kRequestMagic, command);
}

QByteArray encodeAnswerFrame(qint32 result)
{
    return frame(kAnswerMagic, static_cast<quint32>(result));
}

FrameState parseFrame(QByteArrayView bytes, quint32 *command)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4);
    if (bytes.size() > kCommandFrameSize || bytes.first(n) != QByteArrayView(kRequestMagic, n))
        return FrameState::Malformed;
    if (bytes.size() < kCommandFrameSize)
        return FrameState::Incomplete;
    *command = qFromLittleEndian<quint32>(bytes.constData() + 4);
    return FrameState::Complete;
}

QByteArray encodeMemoFrame(const QByteArray &payload)
{
    if (payload.size() > kMemoPayloadLimit)
        return {};
    QByteArray bytes = frame(kMemoMagic, static_cast<quint32>(payload.size()));
    bytes.append(payload);
    return bytes;
}

FrameState parseRequest(QByteArrayView bytes, Request *request)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4);
    if (bytes.first(n) != QByteArrayView(kMemoMagic, n)) {
        request->isMemo = false;
        return parseFrame(bytes, &request->command);
    }
    if (bytes.size() < kMemoHeaderSize)
        return FrameState::Incomplete;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
    if (length > static_cast<quint32>(kMemoPayloadLimit))
        return FrameState::Malformed;
    const qsizetype total = kMemoHeaderSize + static_cast<qsizetype>(length);
    if (bytes.size() > total)
        return FrameState::Malformed;
    if (bytes.size() < total)
        return FrameState::Incomplete;
    request->isMemo = true;
    request->payload = bytes.sliced(kMemoHeaderSize).toByteArray();
    return FrameState::Complete;
}

CommandServer::CommandServer(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_allowedUid(::geteuid())
{}

CommandServer::~CommandServer()
{
    close();
}

bool CommandServer::isListening() const
{
    return m_server && m_server->isListening();
}

bool CommandServer::listen(const QString &folder)
{
    close();
    m_error.clear();
    const QString dir = folder.isEmpty() ? runtimeFolder(&m_error) : folder;
    if (dir.isEmpty())
        return false;
    static QAtomicInt counter;
    m_path = dir + QLatin1Char('/') + kSocketPrefix + QString::number(::getpid()) + QLatin1Char('-') +
             QString::number(counter.fetchAndAddRelaxed(1)) + kSocketSuffix;
    // A file of this name can only be left by a dead process that had our pid.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &CommandServer::acceptConnections);
    if (!m_server->listen(m_path)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        m_path.clear();
        return false;
    }
    return true;
}

void CommandServer::close()
{
    if (!m_server)
        return;
    m_server->close(); // also removes the socket file
    delete m_server;
    m_server = nullptr;
    m_path.clear();
}

void CommandServer::acceptConnections()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        uint uid = 0;
        if (!peerUid(socket->socketDescriptor(), &uid) || uid != m_allowedUid) {
            socket->abort();
            socket->deleteLater();
            Q_EMIT peerRejected(QStringLiteral("peer of another user"));
            continue;
        }
        serve(socket);
    }
}

void CommandServer::serve(QLocalSocket *socket)
{
    struct PeerState
    {
        QByteArray request;
        bool finished = false;
    };
    auto state = std::make_shared<PeerState>();
    // A request is 8 bytes, or a Memo within its limit; never buffer more than that from anybody.
    socket->setReadBufferSize(kMaxRequestSize + 1);
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(idle, &QTimer::timeout, socket, [this, socket, state] {
        state->finished = true;
        socket->abort();
        Q_EMIT peerRejected(QStringLiteral("no request in time"));
    });
    auto process = [this, socket, state, idle] {
        if (state->finished)
            return;
        state->request.append(socket->read(kMaxRequestSize + 1 - state->request.size()));
        Request request;
        const FrameState parsed = parseRequest(state->request, &request);
        if (parsed == FrameState::Malformed || socket->bytesAvailable() > 0) {
            state->finished = true;
            idle->stop();
            socket->abort();
            Q_EMIT peerRejected(QStringLiteral("malformed request"));
            return;
        }
        if (parsed == FrameState::Incomplete)
            return;
        state->finished = true;
        idle->stop();
        QPointer<QLocalSocket> guard(socket);
        int result = 0;
        try {
            if (request.isMemo)
                result = m_memoHandler ? m_memoHandler(request.payload) : 0;
            else
                result = m_handler ? m_handler(request.command) : 0;
        } catch (...) {
            result = 0;
        }
        if (!guard)
            return;
        socket->write(encodeAnswerFrame(result));
        // Handed to the system now: a server closed right after this (the program leaving) would
        // drop an answer still buffered, and a sender that took it for "nobody answered" would add
        // a Memo the program had already saved.
        socket->flush();
        socket->disconnectFromServer(); // after the answer has been written
    };
    connect(socket, &QLocalSocket::readyRead, this, process);
    idle->start(m_idleTimeoutMs);
    // A request already sent is answered now rather than on a later turn of a busy event loop
    // (a long list's start-up): the wait does not block, it only looks.
    if (socket->bytesAvailable() > 0 || socket->waitForReadyRead(0))
        process();
}

namespace {

QStringList socketPaths(const QString &folder)
{
    const QString dir = folderOrRuntime(folder);
    if (dir.isEmpty())
        return {};
    QStringList paths;
    const QStringList names = QDir(dir).entryList({kSocketPrefix + QLatin1Char('*') + kSocketSuffix},
                                                  QDir::System | QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        paths.append(dir + QLatin1Char('/') + name);
    return paths;
}

// Sends `request` to every socket of `paths` at once. With `anyNonZero` the result is the first
// answer other than 0; otherwise 1 when any receiver answered 1.
int exchange(const QByteArray &request, const QStringList &paths, int timeoutMs, bool anyNonZero)
{
    QEventLoop loop;
    int pending = 0;
    int result = 0;
    std::vector<std::unique_ptr<QLocalSocket>> sockets;

    auto finish = [&](QLocalSocket *socket) {
        if (socket->property("vorteka_done").toBool())
            return;
        socket->setProperty("vorteka_done", true);
        socket->abort();
        if (--pending == 0)
            loop.quit();
    };

    for (const QString &path : paths) {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        auto socket = std::make_unique<QLocalSocket>();
        QLocalSocket *s = socket.get();
        auto answer = std::make_shared<QByteArray>();
        QObject::connect(s, &QLocalSocket::connected, s, [&, s] {
            uint uid = 0;
            // Only a program of our own user may answer for us.
            if (!peerUid(s->socketDescriptor(), &uid) || uid != ::geteuid()) {
                finish(s);
                return;
            }
            s->write(request);
        });
        QObject::connect(s, &QLocalSocket::readyRead, s, [&, s, answer] {
            answer->append(s->read(kCommandFrameSize - answer->size()));
            if (!startsLike(*answer, kAnswerMagic)) {
                finish(s);
                return;
            }
            if (answer->size() == kCommandFrameSize) {
                const auto value = static_cast<qint32>(frameValue(*answer));
                if (anyNonZero ? (value != 0 && result == 0) : value == 1)
                    result = anyNonZero ? value : 1;
                finish(s);
            }
        });
        QObject::connect(s, &QLocalSocket::errorOccurred, s,
                         [&, s, path](QLocalSocket::LocalSocketError error) {
                             // Refused: nobody listens any more; the program died without removing its
                             // socket.
                             if (error == QLocalSocket::ConnectionRefusedError)
                                 QFile::remove(path);
                             finish(s);
                         });
        QObject::connect(s, &QLocalSocket::disconnected, s, [&, s] { finish(s); });
        ++pending;
        sockets.push_back(std::move(socket));
        s->connectToServer(path);
    }
    if (pending > 0) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    for (auto &socket : sockets) {
        socket->disconnect();
        socket->abort();
    }
    return result;
}

} // namespace

int broadcastCommand(quint32 command, const QString &folder, int timeoutMs)
{
    return exchange(encodeCommandFrame(command), socketPaths(folder), timeoutMs, false);
}

int sendMemo(const QByteArray &payload, const QString &folder, int timeoutMs, int notMine)
{
    const QByteArray request = encodeMemoFrame(payload);
    if (request.isEmpty())
        return 0;
    // One receiver at a time: the Memo must be added once, by one program.
    int result = 0;
    for (const QString &path : socketPaths(folder)) {
        const int answer = exchange(request, {path}, timeoutMs, true);
        if (answer == notMine)
            result = notMine;
        else if (answer != 0)
            return answer;
    }
    return result;
}

} // namespace vorteka::platform

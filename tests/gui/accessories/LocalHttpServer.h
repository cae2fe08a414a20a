#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A minimal HTTP/1.0 server on 127.0.0.1 for the update tests. Each route answers with a
// status and body; a "stalling" route sends its headers and a first part of the body, then
// keeps the connection open without sending the rest.
class LocalHttpServer : public QObject
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        bool stall = false;
        bool noLength = false; // no Content-Length: the body ends when the connection closes
        bool endless = false;  // the body repeats without end until the client goes away
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void route(const QByteArray &path, Route r) { m_routes.insert(path, std::move(r)); }
    QList<QByteArray> requests;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        const QByteArray method = first.value(0);
        const QByteArray path = first.value(1);
        requests << method + ' ' + path;
        const auto it = m_routes.constFind(path);
        const Route r = it == m_routes.constEnd() ? Route{404, "not found", false} : *it;
        const qint64 length = r.stall ? r.body.size() * 100 : r.body.size();
        QByteArray head = "HTTP/1.0 " + QByteArray::number(r.status) + " X\r\n";
        if (!r.noLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "Content-Type: application/octet-stream\r\n\r\n";
        socket->write(head);
        if (method != "HEAD")
            socket->write(r.body);
        if (r.endless && method != "HEAD") {
            // Topped up as the client reads, so the server never buffers much itself.
            const QByteArray body = r.body;
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, body] {
                if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
                    socket->write(body);
            });
            return;
        }
        if (!r.stall)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Runs events until done() holds or the time is up.
inline bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

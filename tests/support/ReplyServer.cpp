/*
 * Serves canned HTTP replies on loopback: it listens on a port the system picks, gives each
 * connection's incoming bytes and its socket to the handler, and reply() writes the whole response
 * in one write, then disconnects.
 */
#include "support/ReplyServer.h"

#include <QTcpSocket>

namespace TestSupport {

ReplyServer::ReplyServer(Handler handler)
    : m_handler(std::move(handler))
{
    listen(QHostAddress::LocalHost, 0);
}

QString ReplyServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void ReplyServer::reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body,
                        const QByteArray &contentType)
{
    QByteArray head = "HTTP/1.1 " + status + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void ReplyServer::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(handle);
    // Each readyRead passes only the bytes that arrived since the last one, so a request split
    // across packets reaches the handler in pieces.
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { m_handler(socket, socket->readAll()); });
}

} // namespace TestSupport

// A loopback HTTP server in the fuzzing process: it answers every request
// with the same 200 reply, whose body the target sets before each run.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

namespace Fuzz {

// Answers every request with `body`, then closes the connection.
class ReplyServer : public QTcpServer
{
public:
    QByteArray body;

    ReplyServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                answer(socket);
            }
        });
    }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n"
                      "Content-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
        m_requests.remove(socket);
    }

    QHash<QTcpSocket *, QByteArray> m_requests;
};

} // namespace Fuzz

// ReplyServer: a small HTTP server inside the test process, for answers
// the loopback service never gives (a fixed body, a late reply, a reply
// held back while something else happens).
//
// It listens on a free 127.0.0.1 port. Whatever arrives on a connection
// goes to the handler with the socket; the handler answers through reply(),
// at once or later, and the connection closes after the reply.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace TestSupport {

class ReplyServer : public QTcpServer
{
public:
    using Handler = std::function<void(QTcpSocket *socket, const QByteArray &request)>;

    explicit ReplyServer(Handler handler);

    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;

    // Writes a whole reply with `status` ("200 OK") and `body`, with a
    // Content-Type header when `contentType` is given, and closes.
    static void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body,
                      const QByteArray &contentType = QByteArray());

protected:
    void incomingConnection(qintptr handle) override;

private:
    Handler m_handler;
};

} // namespace TestSupport

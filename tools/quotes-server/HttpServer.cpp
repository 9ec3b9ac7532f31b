/*
 * A one-request-per-connection HTTP server on loopback in front of QuotesService. Each accepted
 * socket gets a single-shot idle timer that aborts it, and it is deleted once it disconnects.
 * readRequest gathers the request head across readyRead calls in the socket's "head" property,
 * checks the request line and method, and hands the target to QuotesService::answer. reply() marks
 * the socket "answered", emits requestServed, writes the status line, headers and optional body,
 * and closes, so any later bytes from that client are read and dropped.
 */
#include "HttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A request head larger than this is refused; a client that sends nothing
// complete within the idle time is dropped.
constexpr int maxHeadBytes = 16 * 1024;
// The idle timer is started once per connection and never restarted, so 30 seconds limit the whole
// connection, not the gap between reads. maxHeadBytes is checked only while no blank line has been
// found.
constexpr int idleMs = 30 * 1000;

} // namespace

HttpServer::HttpServer(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_service(dataFolder)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::slotNewConnection);
}

bool HttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const
{
    return m_server.serverPort();
}

QString HttpServer::errorString() const
{
    return m_server.errorString();
}

void HttpServer::slotNewConnection()
{
    // One newConnection signal can stand for several waiting clients, so the loop drains them all.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The timer is a child of its socket, so it is freed together with it.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        idle->start(idleMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // deleteLater frees the socket, and with it the timer and its "head" and "answered"
        // properties, after the current event.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpServer::readRequest(QTcpSocket *socket)
{
    // The head collects in a property of its socket until its empty line.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    // A head ending in bare LF lines is accepted as well as CR LF.
    int end = head.indexOf("\r\n\r\n");
    if (end < 0)
        end = head.indexOf("\n\n");
    if (end < 0) {
        // A head that grows past the limit with no blank line gets a 431. The first line is used
        // as the request line for the report.
        if (head.size() > maxHeadBytes)
            reply(socket, head.left(head.indexOf('\n')).trimmed(), true,
                  {431, "text/plain", "Request head too large\n"});
        else
            socket->setProperty("head", head);
        return;
    }
    // trimmed drops the CR of a CR LF line end.
    const QByteArray requestLine = head.left(head.indexOf('\n')).trimmed();
    const QList<QByteArray> parts = requestLine.split(' ');
    // "GET /q?s=AAPL HTTP/1.1" splits into three parts. A target with a raw blank, or a missing
    // version, gives a different count and a 400.
    if (parts.size() != 3 || !parts.at(2).startsWith("HTTP/1.")) {
        reply(socket, requestLine, true, {400, "text/plain", "Malformed request line\n"});
        return;
    }
    const QByteArray &method = parts.at(0);
    if (method != "GET" && method != "HEAD") {
        reply(socket, requestLine, true, {405, "text/plain", "Only GET and HEAD are served\n"});
        return;
    }
    // HEAD gets the same status and headers as GET, including the Content-Length of the body it
    // does not get.
    reply(socket, requestLine, method == "GET", m_service.answer(parts.at(1)));
}

void HttpServer::reply(QTcpSocket *socket, const QByteArray &requestLine, bool withBody,
                       const QuotesService::Reply &answer)
{
    // Clearing "head" drops the buffered request, and "answered" makes readRequest ignore anything
    // that arrives afterwards.
    socket->setProperty("answered", true);
    socket->setProperty("head", QVariant());
    // The signal comes before the write, so a listener always sees the request before the client
    // can see the reply.
    emit requestServed(requestLine, answer.status, answer.body.size());
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' '
                     + QuotesService::reasonPhrase(answer.status) + "\r\n";
    out += "Content-Type: " + answer.contentType + "\r\n";
    // Content-Length is the full body size even for HEAD, where the body itself is left out.
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (withBody)
        out += answer.body;
    socket->write(out);
    // disconnectFromHost closes only after the pending output has been written.
    socket->disconnectFromHost();
}

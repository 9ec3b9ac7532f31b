// A tiny HTTP server on 127.0.0.1 for the web components' tests.
//
// It answers GET requests for the pages a test registers (the query is
// ignored when looking a page up), logs every request target, and holds the
// connection open without an answer for a path registered as silent, so a
// test can keep a page loading for as long as it likes. Unknown paths get
// a 404 page.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class WebFixtureServer : public QObject
{
public:
    WebFixtureServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &WebFixtureServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    void setPage(const QString &path, const QByteArray &html) { m_pages.insert(path, html); }
    void setSilent(const QString &path) { m_silent.insert(path); }

    // Every request target so far ("/path?query"), in order.
    QStringList requests() const { return m_requests; }
    // The requests whose path is `path`.
    QStringList requestsFor(const QString &path) const
    {
        QStringList found;
        for (const QString &target : m_requests)
            if (target.section(QLatin1Char('?'), 0, 0) == path)
                found << target;
        return found;
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
        }
    }

    void answer(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        const QString target = QString::fromLatin1(requestLine.value(1));
        m_requests << target;
        const QString path = target.section(QLatin1Char('?'), 0, 0);
        if (m_silent.contains(path))
            return;
        const bool known = m_pages.contains(path);
        const QByteArray body = known ? m_pages.value(path) : QByteArray("<html><body>Not found</body></html>");
        socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Type: text/html; charset=utf-8\r\nContent-Length: ") +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QSet<QString> m_silent;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
};

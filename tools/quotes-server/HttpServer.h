// HttpServer: a small HTTP/1.1 server on 127.0.0.1 in front of QuotesService.
//
// One request per connection (every reply says "Connection: close"); GET
// and HEAD only. It never listens on any address but loopback. Each answered
// request is reported by requestServed() before the reply is written, so a
// log that follows the signal always names a request before its client can
// see the reply.
#pragma once

#include "QuotesService.h"

#include <QTcpServer>

class QTcpSocket;

class HttpServer : public QObject
{
    Q_OBJECT

public:
    HttpServer(const QString &dataFolder, QObject *parent = nullptr);

    // Listens on 127.0.0.1:`port` (0: any free port); false when it cannot.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

signals:
    // The request line as received, the reply's status and body size.
    void requestServed(const QByteArray &requestLine, int status, qint64 bodySize);

private slots:
    void slotNewConnection();

private:
    void readRequest(QTcpSocket *socket);
    void reply(QTcpSocket *socket, const QByteArray &requestLine, bool withBody,
               const QuotesService::Reply &answer);

    QTcpServer m_server;
    QuotesService m_service;
};

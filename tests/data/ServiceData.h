// Helpers of the history and fundamentals tests: a data folder for the
// loopback quotes service, and a fake service for replies it never sends.
#pragma once

#include "support/TestSupport.h"

#include "VTools/SettingsStore.h"

#include <QDir>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace TestSupport {

// A data folder in the loopback service's layout: fundamentals.csv and one
// history file per symbol. Files may be rewritten while the service runs.
class ServiceData
{
public:
    QString path() const { return m_dir.path(); }

    // A fundamentals row: the name and exchange given, the other fields
    // fixed, the price/earnings ratio `pe`.
    void addCompany(const QString &symbol, const QString &name, const QString &exchange,
                    const QString &pe = QStringLiteral("18.42"))
    {
        m_rows << QStringLiteral("%1,\"%2\",%3,11.40,12.58,2.70,868.9B,71.50B,%4,1.62,1.49,26.15,"
                                 "2.52,9.19,3.83,6.47,\"Nov 10\",\"Nov 16\",14.84,1.10,USD")
                      .arg(symbol, name, exchange, pe);
        writeFile(m_dir.filePath(QStringLiteral("fundamentals.csv")),
                  "s,n,x,e7,e8,e9,j1,j4,r,r5,y,b4,d,e,p5,p6,q,r1,r6,s7,c4\n"
                      + m_rows.join(QLatin1Char('\n')).toLatin1() + '\n');
    }
    void clearCompanies() { m_rows.clear(); }

    void setHistory(const QString &symbol, const QByteArray &text)
    {
        writeFile(m_dir.filePath(QStringLiteral("history/") + symbol + QStringLiteral(".csv")), text);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_rows;
};

// Answers every request with one fixed status and body and keeps the
// request lines.
class FakeService : public QTcpServer
{
public:
    explicit FakeService(const QByteArray &body, int status = 200)
        : m_body(body)
        , m_nStatus(status)
    {
        listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    void useAsService() const
    {
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), baseUrl());
    }
    QStringList requests() const { return m_requests; }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            m_requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
            socket->write("HTTP/1.1 " + QByteArray::number(m_nStatus)
                          + " Fake\r\nContent-Length: " + QByteArray::number(m_body.size())
                          + "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
        });
    }

private:
    QByteArray m_body;
    int m_nStatus;
    QStringList m_requests;
};

// A base URL on which nothing listens.
inline QString closedServiceUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace TestSupport

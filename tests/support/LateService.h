// LateService: a quotes service whose history requests ("/table.csv")
// are answered late, so that a test can act while a series update waits
// for them in its nested event loop.
//
// Every history request is answered `delayMs` after it arrived, with the
// status and body given (a 404 or a 500 fails the update, which then leaves
// the stored series as it was; a dropped connection when the status is
// empty);
// every other request is answered at once with 404. useAsService() points
// QuotesServiceUrl at it; the destructor points it back at a closed port.
#pragma once

#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include "VTools/SettingsStore.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace TestSupport {

class LateService
{
public:
    explicit LateService(int delayMs, const QByteArray &status = "404 Not Found",
                         const QByteArray &body = "late")
        : m_nDelayMs(delayMs)
        , m_status(status)
        , m_body(body)
        , m_server([this](QTcpSocket *socket, const QByteArray &request) { answer(socket, request); })
    {
    }
    ~LateService()
    {
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), closedPortUrl());
    }

    void useAsService() const
    {
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), m_server.baseUrl());
    }
    // History requests that arrived, and those answered so far.
    int historyRequests() const { return m_nRequests; }
    int historyAnswers() const { return m_nAnswers; }

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        if (!request.startsWith("GET /table.csv")) {
            ReplyServer::reply(socket, "404 Not Found", QByteArray());
            return;
        }
        ++m_nRequests;
        const QPointer<QTcpSocket> late(socket);
        QTimer::singleShot(m_nDelayMs, socket, [this, late] {
            ++m_nAnswers;
            if (!late)
                return;
            if (m_status.isEmpty())
                late->abort();
            else
                ReplyServer::reply(late, m_status, m_body);
        });
    }

    int m_nDelayMs;
    QByteArray m_status;
    QByteArray m_body;
    int m_nRequests = 0;
    int m_nAnswers = 0;
    ReplyServer m_server;
};

} // namespace TestSupport

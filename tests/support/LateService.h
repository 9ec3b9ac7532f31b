// LateService: a quotes service whose history requests ("/table.csv")
// are answered late, so that a test can act while a series update waits
// for them in its nested event loop.
//
// Every history request is answered `delayMs` after it arrived, with the
// status and body given (a 404 or a 500 fails the update, which then leaves
// the stored series as it was; a dropped connection when the status is
// empty);
// every other request is answered at once with 404, or with what
// answerAtOnce() gave for its path. setLatePath() makes another path the
// late one (the live quote instead of the history). useAsService() points
// QuotesServiceUrl at it; the destructor points it back at a closed port.
#pragma once

#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include "VTools/SettingsStore.h"

#include <QList>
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
    // Requests whose path starts with `path` (for example "/d/quotes.csv")
    // are the late ones from now on; the history is then answered at once.
    void setLatePath(const QByteArray &path) { m_latePath = path; }
    // Requests whose path starts with `path` are answered at once.
    void answerAtOnce(const QByteArray &path, const QByteArray &status, const QByteArray &body)
    {
        m_atOnce.append({path, status, body});
    }

    // Late requests that arrived, and those answered so far.
    int historyRequests() const { return m_nRequests; }
    int historyAnswers() const { return m_nAnswers; }

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        if (!request.startsWith("GET " + m_latePath)) {
            for (const AtOnce &answer : qAsConst(m_atOnce)) {
                if (request.startsWith("GET " + answer.path)) {
                    ReplyServer::reply(socket, answer.status, answer.body);
                    return;
                }
            }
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

    struct AtOnce
    {
        QByteArray path;
        QByteArray status;
        QByteArray body;
    };

    int m_nDelayMs;
    QByteArray m_latePath = "/table.csv";
    QList<AtOnce> m_atOnce;
    QByteArray m_status;
    QByteArray m_body;
    int m_nRequests = 0;
    int m_nAnswers = 0;
    ReplyServer m_server;
};

} // namespace TestSupport

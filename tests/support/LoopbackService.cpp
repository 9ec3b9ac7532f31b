/*
 * Runs the quotes-server as a child process for a test and reads what it prints on standard
 * output. start() launches it on port 0 and scans lines until one names the port it chose; after
 * that, lines holding " -> " are kept as request lines. readOutput() keeps a partly read line in
 * m_pending between reads, and requests(), waitForRequests(), clearRequests() and newRequests()
 * all read through it. stop() sets the port back to 0, so baseUrl() then names port 0.
 */
#include "support/LoopbackService.h"

#include "support/TestSupport.h"

#include "VTools/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>

namespace TestSupport {

LoopbackService::LoopbackService(const QString &dataFolder)
    : m_strDataFolder(dataFolder.isEmpty() ? sampleDataFolder() : dataFolder)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

LoopbackService::~LoopbackService()
{
    stop();
}

QString LoopbackService::serverPath()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVANTA_QUOTES_SERVER");
    return fromEnvironment.isEmpty() ? QStringLiteral(ORVANTA_QUOTES_SERVER) : fromEnvironment;
}

QString LoopbackService::sampleDataFolder()
{
    return sourcePath(QStringLiteral("tools/quotes-server/sample-data"));
}

bool LoopbackService::start(int timeoutMs)
{
    // Stopping first lets a second start() replace a running server; the requests and partial line
    // of the earlier run are dropped.
    stop();
    m_requests.clear();
    m_pending.clear();
    m_process.start(serverPath(), {QStringLiteral("--port"), QStringLiteral("0"),
                                   QStringLiteral("--data"), m_strDataFolder});
    if (!m_process.waitForStarted(timeoutMs)) {
        m_strError = QStringLiteral("cannot start %1: %2").arg(serverPath(), m_process.errorString());
        return false;
    }
    // The first line names the port the server chose.
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
        // waitForReadyRead() may return with only part of a line, so canReadLine() is checked
        // again and the loop keeps waiting until the deadline.
        if (m_process.canReadLine() || m_process.waitForReadyRead(100)) {
            if (!m_process.canReadLine())
                continue;
            const QString line = QString::fromLocal8Bit(m_process.readLine());
            const QRegularExpressionMatch m = listening.match(line);
            if (m.hasMatch()) {
                m_nPort = quint16(m.captured(1).toUInt());
                return true;
            }
        }
    }
    // Reached on timeout or when the server exits before printing the line; standard error is kept
    // apart from output, so it holds the server's complaint.
    m_strError = QStringLiteral("the server did not start listening: %1")
                     .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
    stop();
    return false;
}

void LoopbackService::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    m_nPort = 0;
}

bool LoopbackService::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString LoopbackService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_nPort);
}

void LoopbackService::useAsService() const
{
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), baseUrl());
    VTools::SettingsStore::setValue(QStringLiteral("MakerSiteUrl"), baseUrl());
}

void LoopbackService::readOutput()
{
    m_pending += m_process.readAllStandardOutput();
    int end;
    // Example: "GET /a HTTP/1.1 -> 200\nGET /b" gives the request "GET /a HTTP/1.1" and leaves
    // "GET /b" for the next read.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromLatin1(m_pending.left(end));
        m_pending.remove(0, end + 1);
        // The last arrow is used, so an arrow inside the request itself stays in it; a line with
        // none, or starting with one, is skipped.
        const int arrow = line.lastIndexOf(QLatin1String(" -> "));
        if (arrow > 0)
            m_requests << line.left(arrow);
    }
}

QStringList LoopbackService::requests()
{
    readOutput();
    return m_requests;
}

bool LoopbackService::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (requests().size() < count) {
        if (clock.elapsed() > timeoutMs || !isRunning())
            return false;
        // Each wait is capped at 50 ms, so the timeout and a stopped server are noticed soon.
        m_process.waitForReadyRead(50);
    }
    return true;
}

void LoopbackService::clearRequests()
{
    readOutput();
    m_requests.clear();
}

QStringList LoopbackService::newRequests()
{
    const int before = requests().size();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(baseUrl() + QStringLiteral("/updates.htm"))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    if (!waitForRequests(before + 1))
        return {QStringLiteral("the service logged nothing")};
    QStringList lines = requests();
    clearRequests();
    // With 2 lines logged before, the probe makes 3; once they are all read, the third, the
    // probe's own, is removed.
    lines.removeLast();
    return lines;
}

} // namespace TestSupport

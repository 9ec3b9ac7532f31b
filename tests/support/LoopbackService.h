// LoopbackService: runs the built quotes-server for a test.
//
// start() launches the server on a free 127.0.0.1 port with a chosen data
// folder (the bundled sample data by default) and waits until it listens;
// the destructor stops it. The server logs each request line, and the
// fixture collects them, so a test can check the exact request a class
// sent. useAsService() points the settings QuotesServiceUrl and
// MakerSiteUrl at it.
//
// The server binary comes from the environment variable
// ORVANTA_QUOTES_SERVER (set by CTest), else from the build tree.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

class LoopbackService
{
public:
    explicit LoopbackService(const QString &dataFolder = QString());
    ~LoopbackService();
    LoopbackService(const LoopbackService &) = delete;
    LoopbackService &operator=(const LoopbackService &) = delete;

    // Starts the server and waits up to `timeoutMs` until it listens; false
    // (with errorString()) when it did not.
    bool start(int timeoutMs = 10000);
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_nPort; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;
    // Sets QuotesServiceUrl and MakerSiteUrl to baseUrl().
    void useAsService() const;

    // The request lines logged so far ("GET /path?query HTTP/1.1").
    QStringList requests();
    // Waits until at least `count` request lines have been logged.
    bool waitForRequests(int count, int timeoutMs = 5000);
    void clearRequests();
    // The request lines logged since the last call or clearRequests(). A
    // last request of its own makes sure every earlier one is logged; it
    // is not among them. On a service that logs nothing the one line says so.
    QStringList newRequests();

    QString errorString() const { return m_strError; }
    QString dataFolder() const { return m_strDataFolder; }

    static QString serverPath();
    static QString sampleDataFolder();

private:
    void readOutput();

    QString m_strDataFolder;
    QProcess m_process;
    quint16 m_nPort = 0;
    QByteArray m_pending;
    QStringList m_requests;
    QString m_strError;
};

} // namespace TestSupport

// FtpTestServer: a loopback FTP server for one test, on Debian's pyftpdlib.
//
//   TestSupport::FtpTestServer server;
//   QVERIFY2(server.start(), qPrintable(server.failure()));
//   client.connectToHost(server.host(), server.port());
//   client.login(server.user(), server.password());
//
// It serves a fresh temporary folder on 127.0.0.1 and a port the system
// picks, to a user and password made up here. events() gives what the server
// saw (see tests/support/ftp-server.py). The server stops with the fixture,
// and on its own when the test process dies.
#pragma once

#include "support/TestSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

namespace TestSupport {

class FtpTestServer
{
public:
    FtpTestServer()
        : m_user(QStringLiteral("tester"))
        , m_password(QUuid::createUuid().toString(QUuid::Id128))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~FtpTestServer() { stop(); }
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // Starts the server and waits until it listens; false with failure() set
    // when it does not.
    bool start()
    {
        if (!m_root.isValid()) {
            m_failure = QStringLiteral("no temporary folder");
            return false;
        }
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {sourcePath(QStringLiteral("tests/support/ftp-server.py")),
                         QStringLiteral("--root"), m_root.path(), QStringLiteral("--user"), m_user,
                         QStringLiteral("--password"), m_password});
        if (!m_process.waitForStarted(10000)) {
            m_failure = m_process.errorString();
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (m_port == 0 && clock.elapsed() < 15000) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(500)
                && m_process.state() != QProcess::Running)
                break;
            readEvents();
        }
        if (m_port == 0)
            m_failure = QStringLiteral("the FTP server did not start (is python3-pyftpdlib installed?)");
        return m_port != 0;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QString failure() const { return m_failure; }
    // The served folder, without a trailing slash.
    QString root() const { return m_root.path(); }
    QString path(const QString &relative) const { return m_root.path() + QLatin1Char('/') + relative; }
    // Dates the served file `relative` back to `when`.
    bool setModified(const QString &relative, const QDateTime &when) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(when, QFileDevice::FileModificationTime);
    }

    // Everything the server reported so far, oldest first.
    QStringList events()
    {
        readEvents();
        return m_events;
    }
    int count(const QString &event) { return events().count(event); }

private:
    void readEvents()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("PORT ")))
                m_port = static_cast<quint16>(line.mid(5).toUInt());
            else if (!line.isEmpty())
                m_events << line;
        }
    }

    QTemporaryDir m_root;
    QProcess m_process;
    QString m_user;
    QString m_password;
    QString m_failure;
    quint16 m_port = 0;
    QStringList m_events;
};

} // namespace TestSupport

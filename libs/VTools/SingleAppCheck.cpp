#include "VTools/SingleAppCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace VTools {

namespace {

constexpr int kTimeoutMs = 1000;

// Whether the process at the other end of a connected local socket runs as
// our own user.
bool peerIsSameUser(const QLocalSocket &socket)
{
#ifdef Q_OS_LINUX
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length)
        != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    Q_UNUSED(socket);
    return true;
#endif
}

} // namespace

SingleAppCheck::SingleAppCheck(const QString &key)
    : m_strKey(key)
{
    m_memory.setKey(key);

    // A segment whose first instance was killed outlives it with no process
    // attached; attaching and detaching once removes such a segment, while a
    // living first instance keeps its own attachment and so its segment.
    if (m_memory.attach())
        m_memory.detach();

    if (m_memory.attach()) {
        m_bRunning = true;
        return;
    }
    if (!m_memory.create(1)) {
        qDebug() << "Unable to create single instance.";
        return;
    }

    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &SingleAppCheck::slotReceiveMessage);
    // We own the segment now, so a socket of that name is one left behind by
    // a killed first instance.
    QLocalServer::removeServer(key);
    if (!m_pServer->listen(key))
        qDebug() << "SingleAppCheck: cannot listen on" << key << m_pServer->errorString();
}

SingleAppCheck::~SingleAppCheck()
{
    if (m_pServer)
        m_pServer->close();
    if (m_memory.isAttached())
        m_memory.detach();
}

bool SingleAppCheck::sendMessage(const QString &message)
{
    if (!m_bRunning)
        return false;

    QLocalSocket socket;
    socket.connectToServer(m_strKey, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kTimeoutMs)) {
        qDebug() << socket.errorString();
        return false;
    }
    if (!peerIsSameUser(socket)) {
        qDebug() << "SingleAppCheck: the instance behind" << m_strKey << "runs as another user";
        socket.abort();
        return false;
    }
    socket.write(message.toUtf8());
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(kTimeoutMs)) {
        qDebug() << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

void SingleAppCheck::slotReceiveMessage()
{
    while (m_pServer && m_pServer->hasPendingConnections()) {
        QLocalSocket *socket = m_pServer->nextPendingConnection();
        if (!socket)
            return;
        if (!peerIsSameUser(*socket)) {
            qDebug() << "SingleAppCheck: refused a message from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (!socket->waitForReadyRead(kTimeoutMs)) {
            qDebug() << socket->errorString();
            socket->deleteLater();
            continue;
        }
        // The sender ends its message by closing the connection; read on
        // until it does, so that a long message arrives whole.
        QByteArray bytes = socket->readAll();
        QElapsedTimer clock;
        clock.start();
        while (socket->state() == QLocalSocket::ConnectedState && clock.elapsed() < kTimeoutMs
               && socket->waitForReadyRead(int(kTimeoutMs - clock.elapsed())))
            bytes += socket->readAll();
        bytes += socket->readAll();
        socket->disconnectFromServer();
        socket->deleteLater();
        // A receiver may end the program and delete this object.
        const QPointer<SingleAppCheck> self(this);
        emit messageAvailable(QString::fromUtf8(bytes));
        if (!self)
            return;
    }
}

} // namespace VTools

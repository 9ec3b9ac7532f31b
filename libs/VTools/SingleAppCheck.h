// VTools::SingleAppCheck: finds out whether another instance of the program
// already runs, and lets a later instance hand a text to the first.
//
// The first instance holds a one-byte shared-memory segment and a local
// server, both named by one caller-chosen key. A later instance finds the
// segment, reports that an instance is running, and sends its message over a
// local socket; the first emits it as messageAvailable().
//
// The server's socket is open to the same user only, and each side checks
// the user of its peer before it talks. A segment or socket left behind by a
// first instance that was killed is cleared by the next one, which then
// becomes the first itself.
//
// Runs on a thread with an event loop (new connections arrive as signals);
// sending and receiving block that thread for up to 1000 ms per wait.
#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace VTools {

class SingleAppCheck : public QObject
{
    Q_OBJECT

public:
    explicit SingleAppCheck(const QString &key);
    ~SingleAppCheck() override;

    // True when another instance held the segment at construction.
    bool isRunning() const { return m_bRunning; }

    // Sends `message` (UTF-8, ended by the end of the connection) to the
    // first instance. False on the first instance itself, and when the first
    // instance cannot be reached or the write does not complete within
    // 1000 ms.
    bool sendMessage(const QString &message);

signals:
    void messageAvailable(QString message);

public slots:
    // Reads the message of each pending connection and emits it.
    void slotReceiveMessage();

private:
    bool m_bRunning = false;
    QString m_strKey;
    QSharedMemory m_memory;
    QLocalServer *m_pServer = nullptr;
};

} // namespace VTools

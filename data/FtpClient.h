// QVRequest::FtpClient: an FTP client whose commands wait for their answer.
//
// Each command (log-in, change of directory, download, upload, listing,
// close) is queued on an FtpSession and then waits in a nested event loop
// until the session reports that its queued commands have finished, so the
// caller reads like plain sequential code while the GUI stays live. A
// failure is known only through done(bool), whose flag is the session's.
// connectToHost() does not wait: the wait of the next command covers the
// connection too.
//
// A command issued while another one of the same client waits (a second
// button press during a transfer) is queued but returns at once; the first
// call returns when both have finished.
//
// GUI thread only.
#pragma once

#include "data/FtpEntry.h"

#include <QList>
#include <QObject>

class QBuffer;
class QEventLoop;
class QFile;
class QIODevice;

namespace QVRequest {

class FtpSession;

class FtpClient : public QObject
{
    Q_OBJECT

public:
    explicit FtpClient(QObject *parent = nullptr);
    // Queues the closing of the connection without waiting for it.
    ~FtpClient() override;

    // Every command returns the session's identifier of the command.
    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user, const QString &password);
    int cd(const QString &dir);
    // Binary transfers: bytes unchanged, no line-end conversion.
    int get(const QString &file, QIODevice *device);
    int put(QIODevice *device, const QString &file);
    int put(const QByteArray &data, const QString &file);
    int close();
    // The entries of `dir` (empty: the current directory) in the server's order.
    QList<FtpEntry> dirEntry(const QString &dir);

    // The session's state: unconnected 0, host lookup 1, connecting 2,
    // connected 3, logged in 4, closing 5.
    int state() const;
    // The session itself, for callers that need its other functions.
    FtpSession *ftpDevice() const;

    // The fetch pair of HttpRequest; FTP has no use for them: they do
    // nothing and return true.
    virtual bool fetchData(const QString &url, QBuffer &buffer);
    virtual bool fetchData(const QString &url, QFile *file);

public slots:
    // Relays a transfer's byte counts as progress(), and its share in
    // percent as progressPercent() when the total is known.
    void slotReadProgress(qint64 done, qint64 total);
    void slotDone(bool error);
    void slotAddToList(const QVRequest::FtpEntry &info);

signals:
    void done(bool error);
    void progress(int done);
    void progressPercent(int percent);

private:
    int wait(int id);

    FtpSession *m_pFtp;
    QList<FtpEntry> m_listEntries;
    QEventLoop *m_pLoop = nullptr; // the running wait, when there is one
};

} // namespace QVRequest

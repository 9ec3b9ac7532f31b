// QVRequest::FtpSession: an asynchronous FTP client on libcurl.
//
// Qt 5 has no FTP client of its own, so this class gives the program one with
// the model of the classic Qt one: commands are queued and return an
// identifier at once, run one after the other from the event loop, and
// report through commandStarted/commandFinished; done(bool) follows when the
// queue has run dry, with true when a command failed. A failing command drops
// the commands queued behind it.
//
// Underneath, each command that talks to the server is one libcurl transfer
// on a multi handle, driven from the Qt event loop through socket notifiers
// and a timer, so the GUI stays live and nothing blocks. libcurl keeps the
// control connection open between transfers (passive mode, binary type), so
// a log-in, a change of directory and the transfers that follow use one
// connection. The current directory is kept here as a path on the server and
// every transfer names its full path; libcurl changes the server's directory
// as needed.
//
// Every argument that would travel in a command line (host, user, password,
// paths and file names) is refused when it holds CR, LF or NUL: the command
// fails without sending anything, so a name cannot smuggle in a second
// command.
//
// GUI thread only.
#pragma once

#include "data/FtpEntry.h"

#include <QObject>
#include <QScopedPointer>

class QIODevice;

namespace QVRequest {

class FtpSession : public QObject
{
    Q_OBJECT

public:
    enum State { Unconnected = 0, HostLookup = 1, Connecting = 2, Connected = 3, LoggedIn = 4,
                 Closing = 5 };
    Q_ENUM(State)
    enum Command { None, ConnectToHost, Login, Close, List, Cd, Get, Put };
    Q_ENUM(Command)
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    Q_ENUM(Error)

    explicit FtpSession(QObject *parent = nullptr);
    ~FtpSession() override;

    // Looks the host up (state HostLookup). libcurl opens the control
    // connection and logs in as one step, so Connected means that the host
    // is known and the session open, or that the server refused the log-in;
    // the state Connecting is never passed through.
    int connectToHost(const QString &host, quint16 port = 21);
    // An empty user logs in as "anonymous".
    int login(const QString &user = QString(), const QString &password = QString());
    // Sends QUIT and drops the connection.
    int close();
    // Lists `dir` (relative to the current directory, or absolute); empty
    // lists the current directory. Each entry arrives through listInfo().
    int list(const QString &dir = QString());
    // Changes the current directory when the server accepts the change.
    int cd(const QString &dir);
    // Downloads `file` into `device` (open for writing), bytes unchanged.
    int get(const QString &file, QIODevice *device);
    // Uploads the bytes or the rest of `device` (open for reading) as `file`,
    // bytes unchanged. A sequential device is read until it gives no more.
    int put(const QByteArray &data, const QString &file);
    int put(QIODevice *device, const QString &file);

    State state() const;
    Error error() const;
    QString errorString() const;
    int currentId() const;
    Command currentCommand() const;
    bool hasPendingCommands() const;
    void clearPendingCommands();
    // The server path that relative names refer to; empty until logged in.
    QString currentDirectory() const;

    // Seconds to wait for a connection or a server reply, or for a transfer
    // that stalls: the requests' time-out (RequestPolicy), at least 1.
    static int timeoutSeconds();
    // True when `text` may travel in a command line (no CR, LF or NUL).
    static bool isSafeArgument(const QString &text);

signals:
    void stateChanged(int state);
    void listInfo(const QVRequest::FtpEntry &entry);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    struct Private;
    friend struct Private;
    QScopedPointer<Private> d;
};

} // namespace QVRequest

/*
 * Runs FTP commands one at a time on libcurl's multi interface, with Qt's event loop in charge of
 * the waiting. Each public command becomes a PendingCommand in a queue, and a zero-delay timer
 * starts the next one. Connecting only resolves the host name and closing only drops the libcurl
 * handles; log-in, listing, cd, get and put each run as one libcurl transfer that carries the
 * stored host, credentials and absolute path. libcurl names the sockets and timeouts it needs
 * through callbacks, and Qt notifiers and timers feed them back. afterAction() then turns finished
 * transfers into commandFinished, listInfo, progress and done signals, and a failure clears the
 * rest of the queue.
 */
#include "data/FtpSession.h"

#include "data/RequestPolicy.h"

#include "VTools/Clock.h"

#include <QBuffer>
#include <QHash>
#include <QHostInfo>
#include <QPointer>
#include <QQueue>
#include <QSharedPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

// curl_multi_socket_all() is marked deprecated, but it is the one call that
// runs every transfer of a multi handle and still keeps the socket callbacks
// informed; the heartbeat below needs it.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>

namespace QVRequest {

namespace {

// libcurl 7.88 can leave an FTP transfer waiting for an event that never
// comes: when the server's answer to EPSV/PASV is read at once, the data
// connection is only opened on the transfer's next run, and no socket or timer
// asks for that run. While a transfer is under way a heartbeat runs every
// transfer this often, as curl_easy_perform()'s own loop does.
constexpr int heartbeatMs = 20;

// A listing is held in memory until it is complete; a server that sends more
// than the requests' size cap is cut off rather than allowed to fill the memory.
constexpr qint64 maxListingBytes = RequestPolicy::defaultMaxBytes;

// The function-local static runs curl_global_init once; a failure is remembered and every later
// call returns false without trying again.
bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// One queued command; which fields matter depends on `command`.
struct PendingCommand
{
    int id = 0;
    FtpSession::Command command = FtpSession::None;
    QString text;   // host, user, directory or file
    QString secret; // password
    quint16 port = 21;
    // Turns null if the caller deletes the device while the command waits or runs; onData() and
    // onRead() check for that.
    QPointer<QIODevice> device;
    // Shared, so the copies held in the queue and in m_current keep the buffer alive until the
    // command is dropped.
    QSharedPointer<QBuffer> ownBuffer; // the bytes of put(QByteArray)
};

// Decodes a name the server sent: UTF-8 when the bytes are UTF-8, else Latin-1.
QString decodeName(const QByteArray &bytes)
{
    // Round trip: the Latin-1 bytes of "café" are no valid UTF-8, fromUtf8 puts a replacement
    // character in, toUtf8 then differs from the input, and Latin-1 is used.
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : QString::fromLatin1(bytes);
}

// `path` taken relative to the server directory `base`, as CWD takes it:
// "." stays, ".." goes up and stops at the root.
QString resolvePath(const QString &base, const QString &path)
{
    QStringList parts;
    // Example: base "/pub/a" and path "../b/./c" give "/pub/b/c". "/.." gives "/", and an empty
    // path gives `base` in normalized form.
    const QString full = path.startsWith(QLatin1Char('/')) ? path : base + QLatin1Char('/') + path;
    for (const QString &part : full.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// The URL path of the absolute server path `path`. The leading "%2F" makes
// libcurl start from the root ("CWD /dir") instead of the log-in directory;
// a trailing slash names a directory.
QByteArray urlPath(const QString &path, bool directory)
{
    QByteArrayList parts;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QUrl::toPercentEncoding(part);
    // Example: "/pub/my file" becomes "/%2Fpub/my%20file" for a file, and "/" becomes "/%2F/" for
    // a directory.
    QByteArray result = "/%2F" + parts.join('/');
    if (directory)
        result += '/';
    return result;
}

} // namespace

// All session and transfer state. The static libcurl callbacks get `this` as their user pointer.
struct FtpSession::Private
{
    explicit Private(FtpSession *owner)
        : m_pSession(owner)
    {
        // libcurl asks for at most one timeout at a time through onTimer(), so one single-shot
        // timer is enough.
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, m_pSession,
                         [this] { socketAction(CURL_SOCKET_TIMEOUT, 0); });
        m_heartbeat.setInterval(heartbeatMs);
        QObject::connect(&m_heartbeat, &QTimer::timeout, m_pSession, [this] {
            if (!m_pMulti)
                return;
            int running = 0;
            curl_multi_socket_all(m_pMulti, &running);
            afterAction();
        });
    }

    ~Private()
    {
        dropConnection();
    }

    FtpSession *m_pSession;
    State m_eState = Unconnected;
    Error m_eError = NoError;
    QString m_strError;

    // Identifiers start at 1, so an id of 0 in m_current means no command is running.
    int m_nLastId = 0;
    QQueue<PendingCommand> m_queue;
    PendingCommand m_current;
    // Keeps at most one zero-delay start pending.
    bool m_bStartScheduled = false;
    // Records whether any command failed since the last done(). That done(true) reports it, and
    // the flag is then reset.
    bool m_bFailedInRun = false;

    // The session: the host asked for, the credentials that logged in, and
    // the directory that relative names refer to.
    QString m_strHost;
    quint16 m_nPort = 21;
    QString m_strUser;
    QString m_strPassword;
    QString m_strCurrentDir;
    // -1 when no lookup is pending. The lookup's callback compares ids so that a stale result is
    // ignored.
    int m_nLookupId = -1;

    // The running transfer.
    CURLM *m_pMulti = nullptr;
    CURL *m_pEasy = nullptr;
    QTimer m_timer;
    QTimer m_heartbeat;
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };
    // At most one read and one write notifier per socket. They are created on first need and
    // disabled, not deleted, while libcurl wants only the other direction.
    QHash<curl_socket_t, Watch> m_watches;
    // libcurl writes its message here on failure; the first byte is cleared before each transfer,
    // so an old message never shows.
    char m_szCurlError[CURL_ERROR_SIZE] = {};
    QByteArray m_lastFailureReply;
    QString m_strLocalError;
    QByteArray m_listing;
    QString m_strTargetDir; // the directory a running cd goes to
    qint64 m_nTransferred = 0;
    // -1 means libcurl has not reported progress yet, so emitProgress() stays silent.
    qint64 m_nProgressDone = -1;
    qint64 m_nProgressTotal = 0;
    // The values last sent, so that repeated identical reports from libcurl are not relayed again.
    qint64 m_nEmittedDone = -1;
    qint64 m_nEmittedTotal = -1;

    // --- commands ---------------------------------------------------------

    int enqueue(PendingCommand command)
    {
        // The id is handed out before the command runs, so the caller can match it with
        // commandStarted and commandFinished.
        command.id = ++m_nLastId;
        m_queue.enqueue(command);
        scheduleStart();
        return command.id;
    }

    void scheduleStart()
    {
        if (m_bStartScheduled || m_current.command != None || m_queue.isEmpty())
            return;
        m_bStartScheduled = true;
        // The zero delay lets several calls in a row all be queued before the first one runs, and
        // keeps startNext() out of the caller's stack.
        QTimer::singleShot(0, m_pSession, [this] {
            m_bStartScheduled = false;
            startNext();
        });
    }

    void startNext()
    {
        if (m_current.command != None || m_queue.isEmpty())
            return;
        m_current = m_queue.dequeue();
        m_eError = NoError;
        m_strError.clear();
        // A slot on commandStarted may delete the session. Private goes with it, so nothing may
        // touch members after that.
        QPointer<FtpSession> alive(m_pSession);
        emit m_pSession->commandStarted(m_current.id);
        if (!alive)
            return;

        // Both the name or path and the password are checked before anything is sent.
        if (!FtpSession::isSafeArgument(m_current.text)
            || !FtpSession::isSafeArgument(m_current.secret)) {
            fail(UnknownError, FtpSession::tr("The command was refused: its argument holds a line "
                                              "break or a NUL character."));
            return;
        }
        switch (m_current.command) {
        case ConnectToHost: startConnect(); break;
        case Login: startLogin(); break;
        case Close: startClose(); break;
        case List: startList(); break;
        case Cd: startCd(); break;
        case Get: startGet(); break;
        case Put: startPut(); break;
        case None: break;
        }
    }

    void succeed() { finishCommand(false); }

    void fail(Error code, const QString &message)
    {
        m_eError = code;
        m_strError = message;
        finishCommand(true);
    }

    // Ends the current command. A failure drops the commands queued behind
    // it; done() follows once nothing is left to run.
    void finishCommand(bool failed)
    {
        // Taken before m_current is reset, because the reset also clears the id.
        const int id = m_current.id;
        // Reset before the signals, so that slots see no running command and scheduleStart() below
        // can start what they queue.
        m_current = PendingCommand();
        if (failed) {
            m_bFailedInRun = true;
            // A failure drops every command queued behind it. For example, a failed login takes
            // the queued cd and get with it.
            m_queue.clear();
        }
        QPointer<FtpSession> alive(m_pSession);
        emit m_pSession->commandFinished(id, failed);
        if (!alive)
            return;
        // A slot on commandFinished may have queued more commands; done() waits until they have
        // run too.
        if (m_queue.isEmpty() && m_current.command == None) {
            const bool anyFailed = m_bFailedInRun;
            m_bFailedInRun = false;
            emit m_pSession->done(anyFailed);
            if (!alive)
                return;
        }
        scheduleStart();
    }

    void setState(State newState)
    {
        // Signals only on a real change.
        if (m_eState == newState)
            return;
        m_eState = newState;
        emit m_pSession->stateChanged(m_eState);
    }

    // Forgets the session without a word to the server.
    void forgetSession()
    {
        m_strUser.clear();
        m_strPassword.clear();
        m_strCurrentDir.clear();
    }

    bool requireLoggedIn()
    {
        if (m_eState == LoggedIn)
            return true;
        fail(NotConnected, FtpSession::tr("Not connected"));
        return false;
    }

    void startConnect()
    {
        // A trimmed host that QUrl rejects in strict mode, such as a name with a blank inside,
        // fails before any lookup.
        QUrl probe;
        probe.setScheme(QStringLiteral("ftp"));
        probe.setHost(m_current.text.trimmed(), QUrl::StrictMode);
        if (!probe.isValid() || probe.host().isEmpty()) {
            fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(m_current.text));
            return;
        }
        // A new connection replaces the old one, as reconnecting a socket would.
        dropConnection();
        m_strHost = probe.host();
        m_nPort = m_current.port;
        setState(HostLookup);
        // Only the name is resolved here; no socket is opened. The connection itself is made by
        // libcurl during the log-in transfer.
        m_nLookupId = QHostInfo::lookupHost(m_strHost, m_pSession, [this](const QHostInfo &info) {
            // Ignores a result from an earlier connect, or one that arrives after the command has
            // been replaced, for example by a close.
            if (info.lookupId() != m_nLookupId || m_current.command != ConnectToHost)
                return;
            m_nLookupId = -1;
            if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
                setState(Unconnected);
                fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(m_strHost));
                return;
            }
            setState(Connected);
            succeed();
        });
    }

    void startLogin()
    {
        // Allowed when logged in too: a second log-in replaces the stored credentials if it
        // succeeds.
        if (m_eState != Connected && m_eState != LoggedIn) {
            fail(NotConnected, FtpSession::tr("Not connected"));
            return;
        }
        // With NOBODY set (see startTransfer), this transfer only connects and logs in at the
        // root; nothing is fetched.
        startTransfer(QByteArray("/"));
    }

    void startClose()
    {
        if (m_eState == Unconnected) {
            succeed();
            return;
        }
        setState(Closing);
        // Completes on a later turn of the event loop. The lambda checks that this close is still
        // the running command.
        QTimer::singleShot(0, m_pSession, [this] {
            if (m_current.command != Close)
                return;
            dropConnection();
            setState(Unconnected);
            succeed();
        });
    }

    void startList()
    {
        if (!requireLoggedIn())
            return;
        m_listing.clear();
        // An empty argument lists the current directory; anything else is resolved against it.
        const QString dir = m_current.text.isEmpty() ? m_strCurrentDir
                                                     : resolvePath(m_strCurrentDir, m_current.text);
        startTransfer(urlPath(dir, true));
    }

    void startCd()
    {
        if (!requireLoggedIn())
            return;
        // Kept aside; m_strCurrentDir changes only when the CWD succeeds, in transferFinished().
        m_strTargetDir = resolvePath(m_strCurrentDir, m_current.text);
        startTransfer(urlPath(m_strTargetDir, true));
    }

    void startGet()
    {
        if (!requireLoggedIn())
            return;
        if (!m_current.device || !m_current.device->isWritable()) {
            fail(UnknownError, FtpSession::tr("Downloading file failed:\n%1")
                                   .arg(FtpSession::tr("The device is not open for writing.")));
            return;
        }
        startTransfer(urlPath(resolvePath(m_strCurrentDir, m_current.text), false));
    }

    void startPut()
    {
        if (!requireLoggedIn())
            return;
        QIODevice *device = transferDevice();
        if (!device || !device->isReadable()) {
            fail(UnknownError, FtpSession::tr("Uploading file failed:\n%1")
                                   .arg(FtpSession::tr("The device is not open for reading.")));
            return;
        }
        // A trailing slash would make urlPath() name a directory, so such names are refused, as
        // are empty ones.
        if (m_current.text.isEmpty() || m_current.text.endsWith(QLatin1Char('/'))) {
            fail(UnknownError, FtpSession::tr("Uploading file failed:\n%1")
                                   .arg(FtpSession::tr("No file name given.")));
            return;
        }
        startTransfer(urlPath(resolvePath(m_strCurrentDir, m_current.text), false));
    }

    // --- transfers --------------------------------------------------------

    QIODevice *transferDevice() const
    {
        // The buffer of put(QByteArray) takes precedence over a caller's device.
        return m_current.ownBuffer ? m_current.ownBuffer.data() : m_current.device.data();
    }

    bool ensureMulti()
    {
        if (m_pMulti)
            return true;
        if (!curlReady())
            return false;
        m_pMulti = curl_multi_init();
        if (!m_pMulti)
            return false;
        // These callbacks connect libcurl's socket and timer needs to the Qt notifiers and
        // m_timer.
        curl_multi_setopt(m_pMulti, CURLMOPT_SOCKETFUNCTION, &Private::onSocket);
        curl_multi_setopt(m_pMulti, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_pMulti, CURLMOPT_TIMERFUNCTION, &Private::onTimer);
        curl_multi_setopt(m_pMulti, CURLMOPT_TIMERDATA, this);
        return true;
    }

    void startTransfer(const QByteArray &path)
    {
        // m_pEasy is assigned inside the condition; it stays null when ensureMulti() fails first.
        if (!ensureMulti() || !(m_pEasy = curl_easy_init())) {
            fail(UnknownError, FtpSession::tr("The FTP library could not be started."));
            return;
        }
        QUrl server;
        server.setScheme(QStringLiteral("ftp"));
        server.setHost(m_strHost);
        server.setPort(m_nPort);
        const QByteArray url = server.toEncoded() + path;

        const bool login = m_current.command == Login;
        // A log-in sends its own credentials; every other command sends the stored ones. With no
        // user, "anonymous" is sent, with "anonymous@" as the password if none is given.
        QString name = login ? m_current.text : m_strUser;
        QString secret = login ? m_current.secret : m_strPassword;
        if (name.isEmpty()) {
            name = QStringLiteral("anonymous");
            if (secret.isEmpty())
                secret = QStringLiteral("anonymous@");
        }
        // One value serves the connect, server-reply and low-speed limits below.
        const long timeout = FtpSession::timeoutSeconds();

        // Clears the state of the previous transfer, so that its error text or byte counts cannot
        // leak into this one.
        m_szCurlError[0] = '\0';
        m_lastFailureReply.clear();
        m_strLocalError.clear();
        m_nTransferred = 0;
        m_nProgressDone = -1;
        m_nProgressTotal = 0;
        m_nEmittedDone = -1;
        m_nEmittedTotal = -1;

        curl_easy_setopt(m_pEasy, CURLOPT_URL, url.constData());
        curl_easy_setopt(m_pEasy, CURLOPT_PROTOCOLS_STR, "ftp");
        // libcurl copies string options, so the temporary UTF-8 arrays may die after each call.
        curl_easy_setopt(m_pEasy, CURLOPT_USERNAME, name.toUtf8().constData());
        curl_easy_setopt(m_pEasy, CURLOPT_PASSWORD, secret.toUtf8().constData());
        curl_easy_setopt(m_pEasy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_pEasy, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(m_pEasy, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        // Together with the next line, this aborts a transfer that moves under one byte per second
        // for the whole timeout.
        curl_easy_setopt(m_pEasy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_pEasy, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(m_pEasy, CURLOPT_FTP_FILEMETHOD,
                         static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        // Data connections go to the control connection's address, whatever
        // address the server's PASV reply names.
        curl_easy_setopt(m_pEasy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(m_pEasy, CURLOPT_ERRORBUFFER, m_szCurlError);
        curl_easy_setopt(m_pEasy, CURLOPT_HEADERFUNCTION, &Private::onReply);
        curl_easy_setopt(m_pEasy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_pEasy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_pEasy, CURLOPT_XFERINFOFUNCTION, &Private::onProgress);
        curl_easy_setopt(m_pEasy, CURLOPT_XFERINFODATA, this);

        switch (m_current.command) {
        case Login:
        case Cd:
            // Log-in and cd transfer no data: libcurl only connects, logs in and changes the
            // directory.
            curl_easy_setopt(m_pEasy, CURLOPT_NOBODY, 1L);
            break;
        case List:
        case Get:
            curl_easy_setopt(m_pEasy, CURLOPT_WRITEFUNCTION, &Private::onData);
            curl_easy_setopt(m_pEasy, CURLOPT_WRITEDATA, this);
            break;
        case Put: {
            QIODevice *device = transferDevice();
            curl_easy_setopt(m_pEasy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_pEasy, CURLOPT_READFUNCTION, &Private::onRead);
            curl_easy_setopt(m_pEasy, CURLOPT_READDATA, this);
            // A sequential device has no known size, so the upload runs without one. Example: size
            // 1000 at position 200 announces 800 bytes.
            if (!device->isSequential()) {
                const curl_off_t size = device->size() - device->pos();
                curl_easy_setopt(m_pEasy, CURLOPT_INFILESIZE_LARGE, size);
            }
            break;
        }
        default:
            break;
        }

        // If the handle cannot be added it is freed here, since endTransfer() would find m_pEasy
        // null.
        if (curl_multi_add_handle(m_pMulti, m_pEasy) != CURLM_OK) {
            curl_easy_cleanup(m_pEasy);
            m_pEasy = nullptr;
            fail(UnknownError, FtpSession::tr("The FTP library could not be started."));
            return;
        }
        // The heartbeat runs only while a transfer is under way; endTransfer() stops it.
        m_heartbeat.start();
    }

    // Lets go of the transfer, finished or not.
    void endTransfer()
    {
        // Stopped even when there is no easy handle, so a heartbeat never outlives its transfer.
        m_heartbeat.stop();
        if (!m_pEasy)
            return;
        // The handle is removed from the multi handle before it is freed.
        curl_multi_remove_handle(m_pMulti, m_pEasy);
        curl_easy_cleanup(m_pEasy);
        m_pEasy = nullptr;
    }

    // Ends the connection: libcurl sends QUIT on every connection it keeps
    // and closes it.
    void dropConnection()
    {
        // The transfer goes first, because its easy handle belongs to the multi handle that is
        // freed next.
        endTransfer();
        if (m_pMulti) {
            curl_multi_cleanup(m_pMulti);
            m_pMulti = nullptr;
        }
        // Deleted at once here, unlike in watch(), which must defer the deletion.
        for (const Watch &watch : qAsConst(m_watches)) {
            delete watch.read;
            delete watch.write;
        }
        m_watches.clear();
        m_timer.stop();
        forgetSession();
    }

    void socketAction(curl_socket_t socket, int events)
    {
        if (!m_pMulti)
            return;
        int running = 0;
        curl_multi_socket_action(m_pMulti, socket, events, &running);
        afterAction();
    }

    // Sends the signals that libcurl's last run calls for.
    void afterAction()
    {
        QPointer<FtpSession> alive(m_pSession);
        emitProgress();
        if (!alive)
            return;
        int waiting = 0;
        // m_pMulti is checked on each pass, because it can be freed while the messages are being
        // handled.
        while (CURLMsg *message = m_pMulti ? curl_multi_info_read(m_pMulti, &waiting) : nullptr) {
            // Only the completion of the current easy handle counts.
            if (message->msg != CURLMSG_DONE || message->easy_handle != m_pEasy)
                continue;
            const CURLcode result = message->data.result;
            transferFinished(result);
            if (!alive)
                return;
        }
    }

    void emitProgress()
    {
        if (m_nProgressDone < 0
            || (m_nProgressDone == m_nEmittedDone && m_nProgressTotal == m_nEmittedTotal))
            return;
        m_nEmittedDone = m_nProgressDone;
        m_nEmittedTotal = m_nProgressTotal;
        emit m_pSession->dataTransferProgress(m_nEmittedDone, m_nEmittedTotal);
    }

    QString failureDetail(CURLcode code) const
    {
        // Order of detail: a local error from a callback first, then the server's last 4xx or 5xx
        // reply, then libcurl's buffer, then the generic text for the code.
        if (!m_strLocalError.isEmpty())
            return m_strLocalError;
        if (!m_lastFailureReply.isEmpty())
            return decodeName(m_lastFailureReply);
        if (m_szCurlError[0])
            return QString::fromUtf8(m_szCurlError);
        return QString::fromUtf8(curl_easy_strerror(code));
    }

    void transferFinished(CURLcode code)
    {
        const Command command = m_current.command;
        // The entry path belongs to the easy handle, so it is copied into loginDir before
        // endTransfer() frees the handle.
        char *entryPath = nullptr;
        if (code == CURLE_OK && command == Login)
            curl_easy_getinfo(m_pEasy, CURLINFO_FTP_ENTRY_PATH, &entryPath);
        const QString loginDir = entryPath ? decodeName(entryPath) : QString();
        const QString detail = code == CURLE_OK ? QString() : failureDetail(code);
        endTransfer();

        if (code == CURLE_OK) {
            switch (command) {
            case Login:
                m_strUser = m_current.text;
                m_strPassword = m_current.secret;
                // Names are sent as full paths from here on; a server whose
                // log-in directory is no such path gets the root.
                m_strCurrentDir = loginDir.startsWith(QLatin1Char('/'))
                                      ? resolvePath(loginDir, QString())
                                      : QStringLiteral("/");
                setState(LoggedIn);
                break;
            case Cd:
                m_strCurrentDir = m_strTargetDir;
                break;
            case List:
                // emitListing() sends the entries and calls succeed() itself.
                emitListing();
                return;
            case Get:
            case Put:
                // Final report from the byte count. Example: an unknown total of 0 and 500 bytes
                // moved send 500 of 500.
                m_nProgressDone = m_nTransferred;
                m_nProgressTotal = qMax(m_nProgressTotal, m_nTransferred);
                emitProgress();
                break;
            default:
                break;
            }
            succeed();
            return;
        }

        // A failure to resolve or connect leaves the session unconnected, and so does any failed
        // log-in. A refused log-in keeps Connected. Failures of other commands keep the state.
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            setState(Unconnected);
            forgetSession();
            fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(m_strHost));
            return;
        case CURLE_COULDNT_CONNECT:
            setState(Unconnected);
            forgetSession();
            fail(ConnectionRefused, FtpSession::tr("Connection refused to host %1").arg(m_strHost));
            return;
        case CURLE_LOGIN_DENIED:
            setState(Connected);
            forgetSession();
            break;
        default:
            if (command == Login) {
                setState(Unconnected);
                forgetSession();
            }
            break;
        }
        fail(UnknownError, failureText(command).arg(detail));
    }

    static QString failureText(Command command)
    {
        switch (command) {
        case Login: return FtpSession::tr("Login failed:\n%1");
        case List: return FtpSession::tr("Listing directory failed:\n%1");
        case Cd: return FtpSession::tr("Changing directory failed:\n%1");
        case Get: return FtpSession::tr("Downloading file failed:\n%1");
        case Put: return FtpSession::tr("Uploading file failed:\n%1");
        default: return FtpSession::tr("Unknown error: %1");
        }
    }

    void emitListing()
    {
        // One instant for all lines, so every entry's year is decided the same way.
        const QDateTime now = VTools::Clock::now();
        QList<FtpEntry> entries;
        // Lines end in "\n" with an optional "\r". Lines that parse to no entry, such as empty
        // ones, are dropped.
        for (QByteArray line : m_listing.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            FtpEntry entry;
            if (FtpEntry::fromListLine(decodeName(line), now, &entry))
                entries << entry;
        }
        m_listing.clear();
        QPointer<FtpSession> alive(m_pSession);
        // A slot on listInfo may delete the session, so each emit is followed by a check.
        for (const FtpEntry &entry : qAsConst(entries)) {
            emit m_pSession->listInfo(entry);
            if (!alive)
                return;
        }
        succeed();
    }

    // --- libcurl callbacks (no signals here: they are sent once libcurl
    // has returned) --------------------------------------------------------

    static int onSocket(CURL *, curl_socket_t socket, int what, void *userp, void *)
    {
        // 0 tells libcurl the request was taken.
        static_cast<Private *>(userp)->watch(socket, what);
        return 0;
    }

    void watch(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            // take() removes the entry, so the socket's next request starts with new notifiers.
            const Watch old = m_watches.take(socket);
            // The notifier may be the one whose signal is being handled.
            for (QSocketNotifier *notifier : {old.read, old.write}) {
                if (notifier) {
                    notifier->setEnabled(false);
                    notifier->deleteLater();
                }
            }
            return;
        }
        // operator[] creates an empty Watch for a new socket.
        Watch &w = m_watches[socket];
        const bool wantRead = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
        const bool wantWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
        if (wantRead && !w.read) {
            w.read = new QSocketNotifier(socket, QSocketNotifier::Read, m_pSession);
            QObject::connect(w.read, &QSocketNotifier::activated, m_pSession,
                             [this, socket] { socketAction(socket, CURL_CSELECT_IN); });
        }
        if (wantWrite && !w.write) {
            w.write = new QSocketNotifier(socket, QSocketNotifier::Write, m_pSession);
            QObject::connect(w.write, &QSocketNotifier::activated, m_pSession,
                             [this, socket] { socketAction(socket, CURL_CSELECT_OUT); });
        }
        // A direction libcurl no longer wants is disabled, and its notifier is kept for later use.
        if (w.read)
            w.read->setEnabled(wantRead);
        if (w.write)
            w.write->setEnabled(wantWrite);
    }

    static int onTimer(CURLM *, long timeoutMs, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        if (timeoutMs < 0)
            self->m_timer.stop();
        else
            self->m_timer.start(static_cast<int>(qMin(timeoutMs, 24L * 3600 * 1000)));
        return 0;
    }

    static size_t onReply(char *data, size_t size, size_t count, void *userp)
    {
        // libcurl hands the server's replies to the header callback; the
        // last refusal (4xx, 5xx) is what a failure reports.
        const QByteArray line = QByteArray(data, static_cast<int>(size * count)).trimmed();
        // Only lines that start with a three-digit 4xx or 5xx code are kept, such as "550 No such
        // file"; a later one replaces an earlier one.
        if (line.size() >= 3 && (line.at(0) == '4' || line.at(0) == '5')
            && line.at(1) >= '0' && line.at(1) <= '9' && line.at(2) >= '0' && line.at(2) <= '9')
            static_cast<Private *>(userp)->m_lastFailureReply = line;
        // Any count other than the full length makes libcurl abort the transfer.
        return size * count;
    }

    static size_t onData(char *data, size_t size, size_t count, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        const qint64 length = static_cast<qint64>(size * count);
        if (self->m_current.command == List) {
            // Returning 0 makes libcurl abort the transfer, and failureDetail() then reports the
            // local message.
            if (self->m_listing.size() + length > maxListingBytes) {
                self->m_strLocalError = FtpSession::tr("The listing is too large.");
                return 0;
            }
            self->m_listing.append(data, static_cast<int>(length));
            return size * count;
        }
        QIODevice *device = self->transferDevice();
        if (!device) {
            self->m_strLocalError = FtpSession::tr("The device was deleted.");
            return 0;
        }
        // A partial write also aborts, with the device's error text as the detail.
        if (device->write(data, length) != length) {
            self->m_strLocalError = device->errorString();
            return 0;
        }
        self->m_nTransferred += length;
        return size * count;
    }

    static size_t onRead(char *data, size_t size, size_t count, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        QIODevice *device = self->transferDevice();
        if (!device) {
            self->m_strLocalError = FtpSession::tr("The device was deleted.");
            return CURL_READFUNC_ABORT;
        }
        // A read of 0 bytes tells libcurl that the upload is complete.
        const qint64 read = device->read(data, static_cast<qint64>(size * count));
        if (read < 0) {
            self->m_strLocalError = device->errorString();
            return CURL_READFUNC_ABORT;
        }
        self->m_nTransferred += read;
        return static_cast<size_t>(read);
    }

    // Only the counts are stored here; afterAction() sends them once libcurl has returned.
    static int onProgress(void *userp, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow)
    {
        Private *self = static_cast<Private *>(userp);
        if (self->m_current.command == Get) {
            self->m_nProgressDone = downNow;
            self->m_nProgressTotal = downTotal;
        } else if (self->m_current.command == Put) {
            self->m_nProgressDone = upNow;
            self->m_nProgressTotal = upTotal;
        }
        return 0;
    }
};

FtpSession::FtpSession(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
    // Registered so that FtpEntry can travel through queued signal connections.
    qRegisterMetaType<QVRequest::FtpEntry>();
}

FtpSession::~FtpSession() = default;

int FtpSession::connectToHost(const QString &host, quint16 port)
{
    PendingCommand command;
    command.command = ConnectToHost;
    command.text = host;
    command.port = port;
    return d->enqueue(command);
}

int FtpSession::login(const QString &user, const QString &password)
{
    PendingCommand command;
    command.command = Login;
    command.text = user;
    command.secret = password;
    return d->enqueue(command);
}

int FtpSession::close()
{
    PendingCommand command;
    command.command = Close;
    return d->enqueue(command);
}

int FtpSession::list(const QString &dir)
{
    PendingCommand command;
    command.command = List;
    command.text = dir;
    return d->enqueue(command);
}

int FtpSession::cd(const QString &dir)
{
    PendingCommand command;
    command.command = Cd;
    command.text = dir;
    return d->enqueue(command);
}

int FtpSession::get(const QString &file, QIODevice *device)
{
    PendingCommand command;
    command.command = Get;
    command.text = file;
    command.device = device;
    return d->enqueue(command);
}

// The bytes go into a buffer opened read-only that the command owns, so the caller's array may
// change once the call returns.
int FtpSession::put(const QByteArray &data, const QString &file)
{
    PendingCommand command;
    command.command = Put;
    command.text = file;
    command.ownBuffer = QSharedPointer<QBuffer>::create();
    command.ownBuffer->setData(data);
    command.ownBuffer->open(QIODevice::ReadOnly);
    return d->enqueue(command);
}

int FtpSession::put(QIODevice *device, const QString &file)
{
    PendingCommand command;
    command.command = Put;
    command.text = file;
    command.device = device;
    return d->enqueue(command);
}

FtpSession::State FtpSession::state() const
{
    return d->m_eState;
}

FtpSession::Error FtpSession::error() const
{
    return d->m_eError;
}

QString FtpSession::errorString() const
{
    return d->m_strError;
}

int FtpSession::currentId() const
{
    return d->m_current.id;
}

FtpSession::Command FtpSession::currentCommand() const
{
    return d->m_current.command;
}

bool FtpSession::hasPendingCommands() const
{
    return !d->m_queue.isEmpty();
}

// Only the queue is cleared; a command that is already running goes on.
void FtpSession::clearPendingCommands()
{
    d->m_queue.clear();
}

QString FtpSession::currentDirectory() const
{
    return d->m_strCurrentDir;
}

int FtpSession::timeoutSeconds()
{
    // Rounds up to whole seconds, with at least one. Example: 1500 ms gives 2 and 0 ms gives 1.
    return qMax(1, (RequestPolicy::timeoutMs() + 999) / 1000);
}

bool FtpSession::isSafeArgument(const QString &text)
{
    // A CR, an LF or a NUL in an argument could end the FTP command line early, so commands
    // carrying one are refused.
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QChar(0));
}

} // namespace QVRequest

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

bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct PendingCommand
{
    int id = 0;
    FtpSession::Command command = FtpSession::None;
    QString text;   // host, user, directory or file
    QString secret; // password
    quint16 port = 21;
    QPointer<QIODevice> device;
    QSharedPointer<QBuffer> ownBuffer; // the bytes of put(QByteArray)
};

// Decodes a name the server sent: UTF-8 when the bytes are UTF-8, else Latin-1.
QString decodeName(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : QString::fromLatin1(bytes);
}

// `path` taken relative to the server directory `base`, as CWD takes it:
// "." stays, ".." goes up and stops at the root.
QString resolvePath(const QString &base, const QString &path)
{
    QStringList parts;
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
    QByteArray result = "/%2F" + parts.join('/');
    if (directory)
        result += '/';
    return result;
}

} // namespace

struct FtpSession::Private
{
    explicit Private(FtpSession *owner)
        : q(owner)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, q,
                         [this] { socketAction(CURL_SOCKET_TIMEOUT, 0); });
        heartbeat.setInterval(heartbeatMs);
        QObject::connect(&heartbeat, &QTimer::timeout, q, [this] {
            if (!multi)
                return;
            int running = 0;
            curl_multi_socket_all(multi, &running);
            afterAction();
        });
    }

    ~Private()
    {
        dropConnection();
    }

    FtpSession *q;
    State state = Unconnected;
    Error error = NoError;
    QString errorString;

    int lastId = 0;
    QQueue<PendingCommand> queue;
    PendingCommand current;
    bool startScheduled = false;
    bool failedInRun = false;

    // The session: the host asked for, the credentials that logged in, and
    // the directory that relative names refer to.
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    QString currentDir;
    int lookupId = -1;

    // The running transfer.
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    QTimer timer;
    QTimer heartbeat;
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };
    QHash<curl_socket_t, Watch> watches;
    char curlError[CURL_ERROR_SIZE] = {};
    QByteArray lastFailureReply;
    QString localError;
    QByteArray listing;
    QString targetDir; // the directory a running cd goes to
    qint64 transferred = 0;
    qint64 progressDone = -1;
    qint64 progressTotal = 0;
    qint64 emittedDone = -1;
    qint64 emittedTotal = -1;

    // --- commands ---------------------------------------------------------

    int enqueue(PendingCommand command)
    {
        command.id = ++lastId;
        queue.enqueue(command);
        scheduleStart();
        return command.id;
    }

    void scheduleStart()
    {
        if (startScheduled || current.command != None || queue.isEmpty())
            return;
        startScheduled = true;
        QTimer::singleShot(0, q, [this] {
            startScheduled = false;
            startNext();
        });
    }

    void startNext()
    {
        if (current.command != None || queue.isEmpty())
            return;
        current = queue.dequeue();
        error = NoError;
        errorString.clear();
        QPointer<FtpSession> alive(q);
        emit q->commandStarted(current.id);
        if (!alive)
            return;

        if (!FtpSession::isSafeArgument(current.text) || !FtpSession::isSafeArgument(current.secret)) {
            fail(UnknownError, FtpSession::tr("The command was refused: its argument holds a line "
                                              "break or a NUL character."));
            return;
        }
        switch (current.command) {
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
        error = code;
        errorString = message;
        finishCommand(true);
    }

    // Ends the current command. A failure drops the commands queued behind
    // it; done() follows once nothing is left to run.
    void finishCommand(bool failed)
    {
        const int id = current.id;
        current = PendingCommand();
        if (failed) {
            failedInRun = true;
            queue.clear();
        }
        QPointer<FtpSession> alive(q);
        emit q->commandFinished(id, failed);
        if (!alive)
            return;
        if (queue.isEmpty() && current.command == None) {
            const bool anyFailed = failedInRun;
            failedInRun = false;
            emit q->done(anyFailed);
            if (!alive)
                return;
        }
        scheduleStart();
    }

    void setState(State newState)
    {
        if (state == newState)
            return;
        state = newState;
        emit q->stateChanged(state);
    }

    // Forgets the session without a word to the server.
    void forgetSession()
    {
        user.clear();
        password.clear();
        currentDir.clear();
    }

    bool requireLoggedIn()
    {
        if (state == LoggedIn)
            return true;
        fail(NotConnected, FtpSession::tr("Not connected"));
        return false;
    }

    void startConnect()
    {
        QUrl probe;
        probe.setScheme(QStringLiteral("ftp"));
        probe.setHost(current.text.trimmed(), QUrl::StrictMode);
        if (!probe.isValid() || probe.host().isEmpty()) {
            fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(current.text));
            return;
        }
        // A new connection replaces the old one, as reconnecting a socket would.
        dropConnection();
        host = probe.host();
        port = current.port;
        setState(HostLookup);
        lookupId = QHostInfo::lookupHost(host, q, [this](const QHostInfo &info) {
            if (info.lookupId() != lookupId || current.command != ConnectToHost)
                return;
            lookupId = -1;
            if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
                setState(Unconnected);
                fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(host));
                return;
            }
            setState(Connected);
            succeed();
        });
    }

    void startLogin()
    {
        if (state != Connected && state != LoggedIn) {
            fail(NotConnected, FtpSession::tr("Not connected"));
            return;
        }
        startTransfer(QByteArray("/"));
    }

    void startClose()
    {
        if (state == Unconnected) {
            succeed();
            return;
        }
        setState(Closing);
        QTimer::singleShot(0, q, [this] {
            if (current.command != Close)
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
        listing.clear();
        const QString dir = current.text.isEmpty() ? currentDir : resolvePath(currentDir, current.text);
        startTransfer(urlPath(dir, true));
    }

    void startCd()
    {
        if (!requireLoggedIn())
            return;
        targetDir = resolvePath(currentDir, current.text);
        startTransfer(urlPath(targetDir, true));
    }

    void startGet()
    {
        if (!requireLoggedIn())
            return;
        if (!current.device || !current.device->isWritable()) {
            fail(UnknownError, FtpSession::tr("Downloading file failed:\n%1")
                                   .arg(FtpSession::tr("The device is not open for writing.")));
            return;
        }
        startTransfer(urlPath(resolvePath(currentDir, current.text), false));
    }

    void startPut()
    {
        if (!requireLoggedIn())
            return;
        QIODevice *device = current.ownBuffer ? current.ownBuffer.data() : current.device.data();
        if (!device || !device->isReadable()) {
            fail(UnknownError, FtpSession::tr("Uploading file failed:\n%1")
                                   .arg(FtpSession::tr("The device is not open for reading.")));
            return;
        }
        if (current.text.isEmpty() || current.text.endsWith(QLatin1Char('/'))) {
            fail(UnknownError, FtpSession::tr("Uploading file failed:\n%1")
                                   .arg(FtpSession::tr("No file name given.")));
            return;
        }
        startTransfer(urlPath(resolvePath(currentDir, current.text), false));
    }

    // --- transfers --------------------------------------------------------

    QIODevice *transferDevice() const
    {
        return current.ownBuffer ? current.ownBuffer.data() : current.device.data();
    }

    bool ensureMulti()
    {
        if (multi)
            return true;
        if (!curlReady())
            return false;
        multi = curl_multi_init();
        if (!multi)
            return false;
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Private::onSocket);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Private::onTimer);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
        return true;
    }

    void startTransfer(const QByteArray &path)
    {
        if (!ensureMulti() || !(easy = curl_easy_init())) {
            fail(UnknownError, FtpSession::tr("The FTP library could not be started."));
            return;
        }
        QUrl server;
        server.setScheme(QStringLiteral("ftp"));
        server.setHost(host);
        server.setPort(port);
        const QByteArray url = server.toEncoded() + path;

        const bool login = current.command == Login;
        QString name = login ? current.text : user;
        QString secret = login ? current.secret : password;
        if (name.isEmpty()) {
            name = QStringLiteral("anonymous");
            if (secret.isEmpty())
                secret = QStringLiteral("anonymous@");
        }
        const long timeout = FtpSession::timeoutSeconds();

        curlError[0] = '\0';
        lastFailureReply.clear();
        localError.clear();
        transferred = 0;
        progressDone = -1;
        progressTotal = 0;
        emittedDone = -1;
        emittedTotal = -1;

        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(easy, CURLOPT_USERNAME, name.toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, secret.toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        // Data connections go to the control connection's address, whatever
        // address the server's PASV reply names.
        curl_easy_setopt(easy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Private::onReply);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Private::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

        switch (current.command) {
        case Login:
        case Cd:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case List:
        case Get:
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Private::onData);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
            break;
        case Put: {
            QIODevice *device = transferDevice();
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Private::onRead);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            if (!device->isSequential()) {
                const curl_off_t size = device->size() - device->pos();
                curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, size);
            }
            break;
        }
        default:
            break;
        }

        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            easy = nullptr;
            fail(UnknownError, FtpSession::tr("The FTP library could not be started."));
            return;
        }
        heartbeat.start();
    }

    // Lets go of the transfer, finished or not.
    void endTransfer()
    {
        heartbeat.stop();
        if (!easy)
            return;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }

    // Ends the connection: libcurl sends QUIT on every connection it keeps
    // and closes it.
    void dropConnection()
    {
        endTransfer();
        if (multi) {
            curl_multi_cleanup(multi);
            multi = nullptr;
        }
        for (const Watch &watch : qAsConst(watches)) {
            delete watch.read;
            delete watch.write;
        }
        watches.clear();
        timer.stop();
        forgetSession();
    }

    void socketAction(curl_socket_t socket, int events)
    {
        if (!multi)
            return;
        int running = 0;
        curl_multi_socket_action(multi, socket, events, &running);
        afterAction();
    }

    // Sends the signals that libcurl's last run calls for.
    void afterAction()
    {
        QPointer<FtpSession> alive(q);
        emitProgress();
        if (!alive)
            return;
        int waiting = 0;
        while (CURLMsg *message = multi ? curl_multi_info_read(multi, &waiting) : nullptr) {
            if (message->msg != CURLMSG_DONE || message->easy_handle != easy)
                continue;
            const CURLcode result = message->data.result;
            transferFinished(result);
            if (!alive)
                return;
        }
    }

    void emitProgress()
    {
        if (progressDone < 0 || (progressDone == emittedDone && progressTotal == emittedTotal))
            return;
        emittedDone = progressDone;
        emittedTotal = progressTotal;
        emit q->dataTransferProgress(emittedDone, emittedTotal);
    }

    QString failureDetail(CURLcode code) const
    {
        if (!localError.isEmpty())
            return localError;
        if (!lastFailureReply.isEmpty())
            return decodeName(lastFailureReply);
        if (curlError[0])
            return QString::fromUtf8(curlError);
        return QString::fromUtf8(curl_easy_strerror(code));
    }

    void transferFinished(CURLcode code)
    {
        const Command command = current.command;
        char *entryPath = nullptr;
        if (code == CURLE_OK && command == Login)
            curl_easy_getinfo(easy, CURLINFO_FTP_ENTRY_PATH, &entryPath);
        const QString loginDir = entryPath ? decodeName(entryPath) : QString();
        const QString detail = code == CURLE_OK ? QString() : failureDetail(code);
        endTransfer();

        if (code == CURLE_OK) {
            switch (command) {
            case Login:
                user = current.text;
                password = current.secret;
                currentDir = loginDir.startsWith(QLatin1Char('/')) ? resolvePath(loginDir, QString())
                                                                   : QStringLiteral("/");
                setState(LoggedIn);
                break;
            case Cd:
                currentDir = targetDir;
                break;
            case List:
                emitListing();
                return;
            case Get:
            case Put:
                progressDone = transferred;
                progressTotal = qMax(progressTotal, transferred);
                emitProgress();
                break;
            default:
                break;
            }
            succeed();
            return;
        }

        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            setState(Unconnected);
            forgetSession();
            fail(HostNotFound, FtpSession::tr("Host %1 not found").arg(host));
            return;
        case CURLE_COULDNT_CONNECT:
            setState(Unconnected);
            forgetSession();
            fail(ConnectionRefused, FtpSession::tr("Connection refused to host %1").arg(host));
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
        const QDateTime now = VTools::Clock::now();
        QList<FtpEntry> entries;
        for (QByteArray line : listing.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            FtpEntry entry;
            if (FtpEntry::fromListLine(decodeName(line), now, &entry))
                entries << entry;
        }
        listing.clear();
        QPointer<FtpSession> alive(q);
        for (const FtpEntry &entry : qAsConst(entries)) {
            emit q->listInfo(entry);
            if (!alive)
                return;
        }
        succeed();
    }

    // --- libcurl callbacks (no signals here: they are sent once libcurl
    // has returned) --------------------------------------------------------

    static int onSocket(CURL *, curl_socket_t socket, int what, void *userp, void *)
    {
        static_cast<Private *>(userp)->watch(socket, what);
        return 0;
    }

    void watch(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            const Watch old = watches.take(socket);
            // The notifier may be the one whose signal is being handled.
            for (QSocketNotifier *notifier : {old.read, old.write}) {
                if (notifier) {
                    notifier->setEnabled(false);
                    notifier->deleteLater();
                }
            }
            return;
        }
        Watch &w = watches[socket];
        const bool wantRead = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
        const bool wantWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
        if (wantRead && !w.read) {
            w.read = new QSocketNotifier(socket, QSocketNotifier::Read, q);
            QObject::connect(w.read, &QSocketNotifier::activated, q,
                             [this, socket] { socketAction(socket, CURL_CSELECT_IN); });
        }
        if (wantWrite && !w.write) {
            w.write = new QSocketNotifier(socket, QSocketNotifier::Write, q);
            QObject::connect(w.write, &QSocketNotifier::activated, q,
                             [this, socket] { socketAction(socket, CURL_CSELECT_OUT); });
        }
        if (w.read)
            w.read->setEnabled(wantRead);
        if (w.write)
            w.write->setEnabled(wantWrite);
    }

    static int onTimer(CURLM *, long timeoutMs, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        if (timeoutMs < 0)
            self->timer.stop();
        else
            self->timer.start(static_cast<int>(qMin(timeoutMs, 24L * 3600 * 1000)));
        return 0;
    }

    static size_t onReply(char *data, size_t size, size_t count, void *userp)
    {
        // libcurl hands the server's replies to the header callback; the
        // last refusal (4xx, 5xx) is what a failure reports.
        const QByteArray line = QByteArray(data, static_cast<int>(size * count)).trimmed();
        if (line.size() >= 3 && (line.at(0) == '4' || line.at(0) == '5')
            && line.at(1) >= '0' && line.at(1) <= '9' && line.at(2) >= '0' && line.at(2) <= '9')
            static_cast<Private *>(userp)->lastFailureReply = line;
        return size * count;
    }

    static size_t onData(char *data, size_t size, size_t count, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        const qint64 length = static_cast<qint64>(size * count);
        if (self->current.command == List) {
            if (self->listing.size() + length > maxListingBytes) {
                self->localError = FtpSession::tr("The listing is too large.");
                return 0;
            }
            self->listing.append(data, static_cast<int>(length));
            return size * count;
        }
        QIODevice *device = self->transferDevice();
        if (!device) {
            self->localError = FtpSession::tr("The device was deleted.");
            return 0;
        }
        if (device->write(data, length) != length) {
            self->localError = device->errorString();
            return 0;
        }
        self->transferred += length;
        return size * count;
    }

    static size_t onRead(char *data, size_t size, size_t count, void *userp)
    {
        Private *self = static_cast<Private *>(userp);
        QIODevice *device = self->transferDevice();
        if (!device) {
            self->localError = FtpSession::tr("The device was deleted.");
            return CURL_READFUNC_ABORT;
        }
        const qint64 read = device->read(data, static_cast<qint64>(size * count));
        if (read < 0) {
            self->localError = device->errorString();
            return CURL_READFUNC_ABORT;
        }
        self->transferred += read;
        return static_cast<size_t>(read);
    }

    static int onProgress(void *userp, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow)
    {
        Private *self = static_cast<Private *>(userp);
        if (self->current.command == Get) {
            self->progressDone = downNow;
            self->progressTotal = downTotal;
        } else if (self->current.command == Put) {
            self->progressDone = upNow;
            self->progressTotal = upTotal;
        }
        return 0;
    }
};

FtpSession::FtpSession(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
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
    return d->state;
}

FtpSession::Error FtpSession::error() const
{
    return d->error;
}

QString FtpSession::errorString() const
{
    return d->errorString;
}

int FtpSession::currentId() const
{
    return d->current.id;
}

FtpSession::Command FtpSession::currentCommand() const
{
    return d->current.command;
}

bool FtpSession::hasPendingCommands() const
{
    return !d->queue.isEmpty();
}

void FtpSession::clearPendingCommands()
{
    d->queue.clear();
}

QString FtpSession::currentDirectory() const
{
    return d->currentDir;
}

int FtpSession::timeoutSeconds()
{
    return qMax(1, (RequestPolicy::timeoutMs() + 999) / 1000);
}

bool FtpSession::isSafeArgument(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QChar(0));
}

} // namespace QVRequest

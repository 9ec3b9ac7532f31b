#include "data/RequestPolicy.h"

#include "VTools/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace QVRequest {

Q_LOGGING_CATEGORY(lcPolicy, "orvanta.requestpolicy", QtWarningMsg)

namespace {

// The settings handed to the calling thread, when it was handed any.
thread_local const RequestPolicy::Settings *tHandedSettings = nullptr;

const QStringList &networkKeys()
{
    static const QStringList keys = {QStringLiteral("NetworkTimeoutSeconds"),
                                     QStringLiteral("QuotesServiceUrl"),
                                     QStringLiteral("MakerSiteUrl")};
    return keys;
}

// Why a guard aborted a reply, kept on the reply itself so that whoever
// judges it later needs no bookkeeping of its own.
const char *const abortReasonProperty = "orvantaAbortReason";
// The body bytes a reply brought, for telling a reply cut short from a whole one.
const char *const receivedProperty = "orvantaReceived";

const QString &closedEarly()
{
    static const QString reason =
        QStringLiteral("the connection closed before the whole reply arrived");
    return reason;
}

// A reply may break a rule in the very chunk that ends it: it is no result
// then either, so the reason is kept even when there is nothing to abort.
void abortFor(QNetworkReply *reply, const QString &reason)
{
    if (reply->property(abortReasonProperty).toString().isEmpty())
        reply->setProperty(abortReasonProperty, reason);
    if (!reply->isFinished())
        reply->abort();
}

// The hosts whose last request timed out, with the time of that time-out
// on one monotonic clock. Requests run on worker threads too.
struct HostMemory
{
    QMutex mutex;
    QElapsedTimer clock;
    QHash<QString, qint64> timedOutAt;
};

HostMemory &hostMemory()
{
    static HostMemory memory;
    QMutexLocker lock(&memory.mutex);
    if (!memory.clock.isValid())
        memory.clock.start();
    return memory;
}

QString hostKey(const QUrl &url)
{
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80));
}

void noteTimeout(const QUrl &url)
{
    HostMemory &memory = hostMemory();
    QMutexLocker lock(&memory.mutex);
    memory.timedOutAt.insert(hostKey(url), memory.clock.elapsed());
}

void noteAnswer(const QUrl &url)
{
    HostMemory &memory = hostMemory();
    QMutexLocker lock(&memory.mutex);
    memory.timedOutAt.remove(hostKey(url));
}

} // namespace

bool RequestPolicy::timedOutRecently(const QUrl &url)
{
    HostMemory &memory = hostMemory();
    QMutexLocker lock(&memory.mutex);
    const auto found = memory.timedOutAt.constFind(hostKey(url));
    return found != memory.timedOutAt.constEnd()
           && memory.clock.elapsed() - found.value() < hostMemoryMs;
}

void RequestPolicy::forgetTimeouts()
{
    HostMemory &memory = hostMemory();
    QMutexLocker lock(&memory.mutex);
    memory.timedOutAt.clear();
}

RequestPolicy::Settings RequestPolicy::Settings::current()
{
    Settings settings;
    for (const QString &key : networkKeys()) {
        const QVariant value = VTools::SettingsStore::value(key);
        if (value.isValid())
            settings.m_values.insert(key, value);
    }
    return settings;
}

QVariant RequestPolicy::Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

RequestPolicy::SettingsScope::SettingsScope(const Settings &settings)
    : m_settings(settings)
    , m_pOuter(tHandedSettings)
{
    tHandedSettings = &m_settings;
}

RequestPolicy::SettingsScope::~SettingsScope()
{
    tHandedSettings = m_pOuter;
}

QVariant RequestPolicy::setting(const QString &key, const QVariant &defaultValue)
{
    if (tHandedSettings) {
        if (!networkKeys().contains(key))
            qCWarning(lcPolicy) << "the setting" << key << "was not handed to this thread";
        return tHandedSettings->value(key, defaultValue);
    }
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        qCWarning(lcPolicy) << "the setting" << key
                            << "is read off the GUI thread without being handed over";
    return VTools::SettingsStore::value(key, defaultValue);
}

int RequestPolicy::timeoutMs()
{
    bool ok = false;
    const int seconds = setting(QStringLiteral("NetworkTimeoutSeconds"), defaultTimeoutSeconds)
                            .toInt(&ok);
    if (!ok || seconds <= 0 || seconds > 24 * 3600)
        return defaultTimeoutSeconds * 1000;
    return seconds * 1000;
}

QUrl RequestPolicy::toUrl(const QString &url)
{
    const QString text = url.trimmed();
    // Tolerant: a caller's unescaped "^" or blank is escaped on the way out.
    QUrl result(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text,
                QUrl::TolerantMode);
    const QString scheme = result.scheme().toLower();
    if (!result.isValid() || result.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return result;
}

QNetworkRequest RequestPolicy::request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

void RequestPolicy::guard(QNetworkReply *reply, int timeoutMs, qint64 maxBytes)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    const QUrl url = reply->request().url();
    const bool probe = timeoutMs > probeTimeoutMs && timedOutRecently(url);
    const int wait = probe ? probeTimeoutMs : timeoutMs;
    QObject::connect(timer, &QTimer::timeout, reply, [reply, wait, probe, url] {
        noteTimeout(url);
        abortFor(reply, probe ? QStringLiteral("no complete reply within %1 s, and none within the "
                                               "time-out a moment ago")
                                    .arg(wait / 1000.0)
                              : QStringLiteral("no complete reply within %1 s").arg(wait / 1000.0));
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    // Any status, an error one included, shows the host answers again.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, url] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() > 0)
            noteAnswer(url);
    });
    timer->start(wait);

    // An announced length over the cap ends the request before its body
    // arrives; a body that grows past it without announcing ends it then.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes)
            abortFor(reply, QStringLiteral("the reply is too large: it announces %1 bytes, more than "
                                           "%2")
                                .arg(announced)
                                .arg(maxBytes));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes](qint64 received, qint64) {
                         reply->setProperty(receivedProperty, received);
                         if (received > maxBytes)
                             abortFor(reply, QStringLiteral("the reply is too large: more than %1 "
                                                            "bytes")
                                                 .arg(maxBytes));
                     });
}

bool RequestPolicy::succeeded(QNetworkReply *reply, QString *reason)
{
    QString why;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString aborted = reply->property(abortReasonProperty).toString();
    if (!aborted.isEmpty())
        why = aborted;
    else if (status != 0 && status != 200)
        why = QStringLiteral("HTTP status %1").arg(status);
    else if (reply->error() == QNetworkReply::RemoteHostClosedError && status == 200)
        // The header came, the body did not come whole: the status was
        // fine, what happened is the end of the connection.
        why = closedEarly();
    else if (reply->error() != QNetworkReply::NoError)
        why = reply->errorString();
    else if (status != 200)
        why = QStringLiteral("no HTTP status");
    else if (reply->property(receivedProperty).toLongLong()
             < reply->header(QNetworkRequest::ContentLengthHeader).toLongLong())
        why = closedEarly();
    if (reason)
        *reason = why;
    return why.isEmpty();
}

QString RequestPolicy::failureText(const QString &site, int httpStatus, const QString &error)
{
    // A 200 whose body broke off, grew past the cap or came too slowly
    // failed for that reason, not for its status.
    if (httpStatus == 200)
        return QCoreApplication::translate("QVRequest::RequestPolicy",
                                           "%1 sent a reply that could not be used: %2")
            .arg(site, error);
    if (httpStatus > 0)
        return QCoreApplication::translate("QVRequest::RequestPolicy",
                                           "%1 answered with the error status %2")
            .arg(site)
            .arg(httpStatus);
    return QCoreApplication::translate("QVRequest::RequestPolicy", "%1 could not be reached: %2")
        .arg(site, error);
}

} // namespace QVRequest

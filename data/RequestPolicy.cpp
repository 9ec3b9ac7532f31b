#include "data/RequestPolicy.h"

#include "VTools/SettingsStore.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace QVRequest {

namespace {

// Why a guard aborted a reply, kept on the reply itself so that whoever
// judges it later needs no bookkeeping of its own.
const char *const abortReasonProperty = "orvantaAbortReason";

void abortFor(QNetworkReply *reply, const QString &reason)
{
    if (reply->isFinished())
        return;
    reply->setProperty(abortReasonProperty, reason);
    reply->abort();
}

} // namespace

int RequestPolicy::timeoutMs()
{
    bool ok = false;
    const int seconds = VTools::SettingsStore::value(QStringLiteral("NetworkTimeoutSeconds"),
                                                     defaultTimeoutSeconds)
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
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timeoutMs] {
        abortFor(reply, QStringLiteral("no complete reply within %1 s").arg(timeoutMs / 1000.0));
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(timeoutMs);

    // An announced length over the cap ends the request before its body
    // arrives; a body that grows past it without announcing ends it then.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes)
            abortFor(reply, QStringLiteral("the reply announces %1 bytes, more than %2")
                                .arg(announced)
                                .arg(maxBytes));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes)
                             abortFor(reply, QStringLiteral("the reply is larger than %1 bytes")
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
    else if (reply->error() != QNetworkReply::NoError)
        why = reply->errorString();
    else if (status != 200)
        why = QStringLiteral("no HTTP status");
    if (reason)
        *reason = why;
    return why.isEmpty();
}

} // namespace QVRequest

// Failed web pages; see WebLoadWatch.h.

#include "widgets/WebLoadWatch.h"

#include "widgets/SystemBrowser.h"

#include "data/Informator.h"
#include "data/RequestPolicy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace QVWidgets {

namespace {

bool isMailLink(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
}

// The engine has no use for a mail link; the user's mail program has. It
// goes through the browser gate once the engine is done with it, since
// telling the user that no mail program answered, or that the gate refused
// the link, runs a dialog. No page of ours blames a setting for it.
void handOn(const QUrl &url)
{
    QTimer::singleShot(0, [url]() { SystemBrowser::openLink(url); });
}

// Whether `address` lies on the host and port that `setting` holds: only
// then would changing the setting mend the address.
bool liesOnSetting(const QUrl &address, const QString &setting)
{
    const QUrl site(QVBexorData::Informator::baseUrl(setting));
    const auto defaultPort = [](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    };
    return !site.host().isEmpty() && site.host().compare(address.host(), Qt::CaseInsensitive) == 0 &&
           site.port(defaultPort(site)) == address.port(defaultPort(address));
}

} // namespace

WebLoadWatch::WebLoadWatch(QWebView *view, bool showPage)
    : QObject(view)
    , m_pView(view)
    , m_pTimer(new QTimer(this))
    , m_bShowPage(showPage)
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &WebLoadWatch::slotTimedOut);
    connect(view, &QWebView::loadStarted, this, &WebLoadWatch::slotStarted);
    connect(view, &QWebView::loadFinished, this, &WebLoadWatch::slotFinished);
    connect(view->page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &WebLoadWatch::slotReply);
}

void WebLoadWatch::slotStarted()
{
    // Our own page is a load too; it must not clear what it reports. The
    // engine may report its start and end at once or later, so a load of a
    // real address that starts meanwhile is the user's, not ours.
    if (m_bShowingPage) {
        const QUrl requested = m_pView->page()->mainFrame()->requestedUrl();
        if (requested.isEmpty() || requested.scheme() == QLatin1String("about"))
            return;
        m_bShowingPage = false;
    }
    m_strFailure.clear();
    m_address.clear();
    m_bQuiet = false;
    const QUrl requested = m_pView->page()->mainFrame()->requestedUrl();
    if (isMailLink(requested)) {
        // Stopped before the engine fails it and puts its own error page
        // over the page the link was on.
        m_bQuiet = true;
        m_pView->stop();
        handOn(requested);
        return;
    }
    // The engine waits for a silent host for ever; the program's network
    // time-out bounds the wait for the page's own document.
    m_pTimer->start(QVRequest::RequestPolicy::timeoutMs());
}

void WebLoadWatch::slotReply(QNetworkReply *reply)
{
    if (m_bShowingPage)
        return;
    auto *frame = qobject_cast<QWebFrame *>(reply->request().originatingObject());
    const QUrl url = reply->request().url();
    if (!frame || frame->page() != m_pView->page() || url != frame->requestedUrl())
        return;
    if (frame != m_pView->page()->mainFrame()) {
        // A mail link followed inside a frame of the page.
        if (isMailLink(url))
            handOn(url);
        return;
    }
    m_pTimer->stop();
    // A time-out already said why; the stop it caused is no news.
    if (!m_strFailure.isEmpty())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_strFailure = tr("The server answered %1 %2.").arg(status).arg(phrase).simplified();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Cut short by a newer load or by Stop: nothing went wrong.
        m_bQuiet = true;
        return;
    } else if (reply->error() != QNetworkReply::NoError) {
        m_strFailure = reply->errorString();
    } else {
        return;
    }
    m_address = url;
}

void WebLoadWatch::slotTimedOut()
{
    if (m_bShowingPage || !m_strFailure.isEmpty())
        return;
    const int seconds = (QVRequest::RequestPolicy::timeoutMs() + 999) / 1000;
    m_strFailure = seconds == 1 ? tr("The host did not answer within a second.")
                                : tr("The host did not answer within %1 seconds.").arg(seconds);
    QWebFrame *frame = m_pView->page()->mainFrame();
    m_address = frame->requestedUrl();
    // Aborting the document's request ends the load as a failed connection
    // does, and its end shows the reason. Stopping the view instead would
    // drop the page put up while it stops. With no request of the document
    // still waiting, the document came and only its pictures or scripts are
    // slow: the page stays.
    bool aborted = false;
    const auto replies = m_pView->page()->networkAccessManager()->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning() && reply->request().originatingObject() == frame
            && reply->request().url() == m_address) {
            aborted = true;
            reply->abort();
        }
    }
    if (!aborted) {
        m_strFailure.clear();
        m_address.clear();
    }
}

void WebLoadWatch::slotFinished(bool ok)
{
    if (m_bShowingPage) {
        m_bShowingPage = false;
        return;
    }
    m_pTimer->stop();
    if (m_bQuiet && m_strFailure.isEmpty())
        return;
    if (!ok && m_strFailure.isEmpty()) {
        m_strFailure = tr("The page did not load.");
        m_address = m_pView->page()->mainFrame()->requestedUrl();
    }
    if (m_strFailure.isEmpty())
        return;
    emit loadFailed(m_address, m_strFailure);
    if (m_bShowPage)
        showFailurePage();
}

void WebLoadWatch::showFailurePage()
{
    if (m_strFailure.isEmpty())
        return;
    m_bShowingPage = true;
    m_pView->setHtml(failurePage(m_address, m_strFailure, m_strSetting), QUrl());
}

QString WebLoadWatch::failurePage(const QUrl &address, const QString &reason, const QString &setting,
                                  const QString &lead)
{
    // Colours of its own, dark on light, whatever the style around it.
    QString page = QStringLiteral("<html><body style=\"background: #f4f6f8; color: #1d3557; "
                                  "font-family: sans-serif; margin: 20px;\">");
    page += lead;
    page += QStringLiteral("<h2>%1</h2>").arg(tr("This page could not be loaded").toHtmlEscaped());
    page += QStringLiteral("<p><b>%1</b> %2</p>")
                .arg(tr("Address:").toHtmlEscaped(), address.toDisplayString().toHtmlEscaped());
    page += QStringLiteral("<p><b>%1</b> %2</p>").arg(tr("Reason:").toHtmlEscaped(), reason.toHtmlEscaped());
    if (!setting.isEmpty() && liesOnSetting(address, setting)) {
        page += QStringLiteral("<p>%1</p>")
                    .arg(tr("The host of this address is the setting %1 in the section [Orvanta2] of "
                            "settings.plist; point it at a site that serves this page.")
                             .toHtmlEscaped()
                             .arg(QStringLiteral("<b>%1</b>").arg(setting.toHtmlEscaped())));
    }
    page += QStringLiteral("</body></html>");
    return page;
}

} // namespace QVWidgets

// Failed web pages; see WebLoadWatch.h.

#include "widgets/WebLoadWatch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace QVWidgets {

WebLoadWatch::WebLoadWatch(QWebView *view, bool showPage)
    : QObject(view)
    , m_pView(view)
    , m_bShowPage(showPage)
{
    connect(view, &QWebView::loadStarted, this, &WebLoadWatch::slotStarted);
    connect(view, &QWebView::loadFinished, this, &WebLoadWatch::slotFinished);
    connect(view->page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &WebLoadWatch::slotReply);
}

void WebLoadWatch::slotStarted()
{
    // Our own page is a load too; it must not clear what it reports. The
    // engine may report its start and end at once or later.
    if (m_bShowingPage)
        return;
    m_strFailure.clear();
    m_address.clear();
}

void WebLoadWatch::slotReply(QNetworkReply *reply)
{
    QWebFrame *frame = m_pView->page()->mainFrame();
    if (m_bShowingPage || reply->request().originatingObject() != frame
        || reply->request().url() != frame->requestedUrl())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_strFailure = tr("The server answered %1 %2.").arg(status).arg(phrase).simplified();
    } else if (reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::OperationCanceledError) {
        m_strFailure = reply->errorString();
    } else {
        return;
    }
    m_address = reply->request().url();
}

void WebLoadWatch::slotFinished(bool ok)
{
    if (m_bShowingPage) {
        m_bShowingPage = false;
        return;
    }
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
    if (!setting.isEmpty()) {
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

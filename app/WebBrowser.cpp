/*
 * Implements a small web pane: a row of buttons and an address field above a QWebView, and a
 * progress bar below it that appears while a page loads. The buttons drive the view directly. Each
 * load's end goes through slotFinished, which turns a failure the WebLoadWatch saw into an error
 * page, refreshes the address and the history buttons, hides the bar and emits loadFinished. With
 * link delegation on, clicked links open in the system browser instead of the view.
 */
#include "app/WebBrowser.h"

#include "app/ExternalLinks.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/SystemBrowser.h"
#include "widgets/WebLoadWatch.h"
#include "widgets/WebView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebHistory>
#include <QWebPage>
#include <QWebView>

namespace QVWeb {

WebBrowser::WebBrowser(QWidget *parent, bool delegateLinks)
    : QWidget(parent)
    , m_bDelegateLinks(delegateLinks)
{
    // Shown, never loaded by the pane itself.
    m_pAddress = new QLineEdit(Shell::makerPage(QStringLiteral("/")));
    m_pView = new QWebView;
    // The watch follows the view's loads; its host setting is the key named on the failure page.
    m_pWatch = new QVWidgets::WebLoadWatch(m_pView, false);
    m_pWatch->setHostSetting(m_strHostSetting);
    m_pBack = smallButton(QStringLiteral("WebBrowserBack"), tr("Back"));
    // Back and Forward stay disabled until a load ends and slotFinished reads the view's history.
    m_pBack->setEnabled(false);
    m_pForward = smallButton(QStringLiteral("WebBrowserForward"), tr("Forward"));
    m_pForward->setEnabled(false);
    m_pProgress = new QProgressBar;
    m_pProgress->hide();
    m_pGo = new QPushButton(QStringLiteral("&Go"));
    m_pStop = smallButton(QStringLiteral("WebBrowserStop"), tr("Stop"));
    m_pRefresh = smallButton(QStringLiteral("WebBrowserRefresh"), tr("Refresh"));
    m_pZoomIn = smallButton(QStringLiteral("WebBrowserZI"), tr("Zoom In"));
    m_pZoomOut = smallButton(QStringLiteral("WebBrowserZO"), tr("Zoom Out"));

    auto *controls = QVWidgets::withMargins(new QHBoxLayout, 1, 5);
    // The casts give the initializer list a single element type; this order is the order of the
    // row.
    for (QWidget *widget : {static_cast<QWidget *>(m_pBack), static_cast<QWidget *>(m_pStop),
                            static_cast<QWidget *>(m_pRefresh), static_cast<QWidget *>(m_pForward),
                            static_cast<QWidget *>(m_pZoomIn), static_cast<QWidget *>(m_pZoomOut),
                            static_cast<QWidget *>(m_pAddress), static_cast<QWidget *>(m_pGo)})
        controls->addWidget(widget);
    controls->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(controls);
    column->addWidget(m_pView);
    column->addWidget(m_pProgress);

    connect(m_pZoomIn, &QPushButton::clicked, this, &WebBrowser::slotZoomIn);
    connect(m_pZoomOut, &QPushButton::clicked, this, &WebBrowser::slotZoomOut);
    connect(m_pBack, &QPushButton::clicked, m_pView, &QWebView::back);
    connect(m_pForward, &QPushButton::clicked, m_pView, &QWebView::forward);
    connect(m_pRefresh, &QPushButton::clicked, m_pView, &QWebView::reload);
    connect(m_pStop, &QPushButton::clicked, m_pView, &QWebView::stop);
    // Every progress report shows the bar and sets its value, so a load started from a link or a
    // history step shows it too.
    connect(m_pView, &QWebView::loadProgress, m_pProgress, &QProgressBar::show);
    connect(m_pView, &QWebView::loadProgress, m_pProgress, &QProgressBar::setValue);
    connect(m_pView, &QWebView::loadFinished, this, &WebBrowser::slotFinished);
    // linkClicked only fires once delegation is set, and slotFinished sets that policy, so links
    // are handed away only after the first load has finished.
    if (m_bDelegateLinks)
        connect(m_pView, &QWebView::linkClicked, this, &WebBrowser::slotUrlChanged);
}

WebBrowser::~WebBrowser()
{
    // A view destroyed in the middle of a load reports the end of it; by
    // then the controls it would update are gone.
    disconnect(m_pView, nullptr, this, nullptr);
}

QPushButton *WebBrowser::smallButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QPushButton;
    button->setFlat(true);
    button->setMaximumHeight(15);
    button->setFixedWidth(40);
    QVWidgets::Common::extend(button, objectName, toolTip);
    return button;
}

void WebBrowser::hideOperationsPanel()
{
    // Only the address field and Go are hidden; the navigation and zoom buttons stay.
    m_pAddress->hide();
    m_pGo->hide();
}

void WebBrowser::hideAllControlls()
{
    for (QWidget *widget : {static_cast<QWidget *>(m_pBack), static_cast<QWidget *>(m_pForward),
                            static_cast<QWidget *>(m_pStop), static_cast<QWidget *>(m_pRefresh),
                            static_cast<QWidget *>(m_pAddress), static_cast<QWidget *>(m_pGo),
                            static_cast<QWidget *>(m_pZoomIn), static_cast<QWidget *>(m_pZoomOut)})
        widget->hide();
}

void WebBrowser::setSymbol(const QString &symbol)
{
    m_strSymbol = symbol;
    // Back can no longer reach the previous symbol's pages, but the buttons keep their state until
    // the next load ends.
    m_pView->page()->history()->clear();
}

QString WebBrowser::translationLink(const QString &url, const QString &sourceLanguage,
                                    const QString &targetLanguage)
{
    return QVWidgets::WebViewInterface::translationLink(url, sourceLanguage, targetLanguage);
}

void WebBrowser::setHostSetting(const QString &key)
{
    m_strHostSetting = key;
    // Stored as well, because slotGo hands it to the watch again before each load, after a
    // translated load has replaced it.
    m_pWatch->setHostSetting(key);
}

void WebBrowser::slotReload()
{
    m_pView->reload();
}

void WebBrowser::slotSetHtml(const QString &html)
{
    // Shown first: a text loads at once, and its end hides the bar again.
    m_pProgress->show();
    m_pView->setHtml(html, QUrl());
}

void WebBrowser::slotGo(const QString &url)
{
    m_pProgress->show();
    m_pWatch->setHostSetting(m_strHostSetting);
    m_pView->load(QUrl(url));
}

void WebBrowser::slotGoTranslated(const QString &url, const QString &sourceLanguage,
                                  const QString &targetLanguage)
{
    m_pProgress->show();
    // Failures of this load are reported under the translation service's setting; the next slotGo
    // restores the pane's own.
    m_pWatch->setHostSetting(QStringLiteral("TranslationServiceUrl"));
    m_pView->load(QUrl(translationLink(url, sourceLanguage, targetLanguage)));
}

void WebBrowser::slotFinished(bool ok)
{
    // The error page is a load of its own; its end is part of this report.
    if (m_bShowingError)
        return;
    // A page the server answered with an error status loads "fine" as far
    // as the engine is concerned; it is a failure all the same. A load cut
    // short, or a mail link handed to the mail program, leaves the page be.
    const bool quiet = !ok && m_pWatch->endedQuietly() && m_pWatch->failure().isEmpty();
    // Must follow the quiet test, which needs the engine's own result: an engine success with a
    // watch failure gives ok false and quiet false, so the error page is shown.
    ok = ok && m_pWatch->failure().isEmpty();
    if (!ok && !quiet) {
        // The watch saw the end of the load before this slot did.
        m_bShowingError = true;
        // The flag is raised only around setHtml, so a finish the error page reports during this
        // call returns at once.
        m_pView->setHtml(QVWidgets::WebLoadWatch::failurePage(
                             m_pWatch->failedAddress(), m_pWatch->failure(), m_pWatch->hostSetting(),
                             tr("<CENTER>An error while loading of the web page is occurred</CENTER>")),
                         QUrl());
        m_bShowingError = false;
    }
    // The address shows the URL the view is on, not the one that was asked for.
    m_pAddress->setText(m_pView->url().toString());
    m_pBack->setEnabled(m_pView->history()->canGoBack());
    m_pForward->setEnabled(m_pView->history()->canGoForward());
    m_pProgress->hide();
    if (m_bDelegateLinks)
        m_pView->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    // The adjusted result is emitted, so it is false after an error status and after a quiet end
    // alike.
    emit loadFinished(ok);
}

void WebBrowser::slotBack()
{
    m_pView->back();
}

void WebBrowser::slotForward()
{
    m_pView->forward();
}

void WebBrowser::slotUrlChanged(const QUrl &url)
{
    QVWidgets::SystemBrowser::openLink(url);
    // Stopped so that the view stays on its page once the link has been handed to the system
    // browser.
    m_pView->stop();
    emit urlChanged();
}

void WebBrowser::slotZoomIn()
{
    // Each step multiplies by 1.1 and a zoom out divides by it, so in then out goes 1.0, 1.1,
    // about 1.0.
    m_pView->setZoomFactor(m_pView->zoomFactor() * 1.1);
}

void WebBrowser::slotZoomOut()
{
    m_pView->setZoomFactor(m_pView->zoomFactor() / 1.1);
}

} // namespace QVWeb

/*
 * A fixed-size tool window around one web view. The constructor obtains the view and its load
 * interface, and each public setter hands setPage() a site path, a size and a title.
 */
#include "app/DukascopyWidget.h"

#include "app/ExternalLinks.h"

#include "widgets/WebView.h"

#include <QVBoxLayout>

namespace QVBexorBrowser {

DukascopyWidget::DukascopyWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DukascopyWidget"));
    m_pWebView = QVWidgets::WebViewCreator::createWebView();
    if (!m_pWebView)
        m_pWebView = new QWidget; // no prototype: an empty area keeps the window usable
    // The cast gives null for the plain widget above and for any view that lacks the interface;
    // setPage then loads nothing.
    m_pInterface = dynamic_cast<QVWidgets::WebViewInterface *>(m_pWebView);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pWebView);
}

void DukascopyWidget::setPage(const QString &path, const QSize &size, const QString &title)
{
    if (m_pInterface) {
        // makerPage joins the maker's site address and the path, such as "/tool001.html"; the host
        // setting is named before load is called.
        m_strUrl = Shell::makerPage(path);
        m_pInterface->setHostSetting(QStringLiteral("MakerSiteUrl"));
        m_pInterface->load(m_strUrl);
    }
    // The view and the window get the same fixed size, so the window cannot be resized. Size and
    // title are set even when no page loads.
    m_pWebView->setFixedSize(size);
    setFixedSize(size);
    setWindowTitle(title);
}

void DukascopyWidget::setEconomicCalendar()
{
    setPage(QStringLiteral("/tool001.html"), QSize(590, 390), tr(" Economic Calendar"));
}

void DukascopyWidget::setRTCurrencyConveter()
{
    setPage(QStringLiteral("/tool002.html"), QSize(220, 300), tr(" Real Time Currency Converter"));
}

void DukascopyWidget::setCurrencyConveter()
{
    // Its own title: the menu entry that opens it reads "Currency Converter".
    setPage(QStringLiteral("/tool005.html"), QSize(220, 300), tr(" Currency Converter"));
}

void DukascopyWidget::setMarketNews()
{
    setPage(QStringLiteral("/tool003.html"), QSize(325, 330), tr(" Market News"));
}

void DukascopyWidget::setDividendsCalendar()
{
    setPage(QStringLiteral("/tool010.html"), QSize(480, 420), tr(" Dividends Calendar"));
}

} // namespace QVBexorBrowser

// One page of the web information pane; see WebStockView.h.

#include "chart/WebStockView.h"

#include "widgets/WebView.h"

#include <QHBoxLayout>

namespace QVBexorView {

// m_pWebViewInterface is declared after m_pWebView, so the cast sees the view already made; it
// stays null when the factory gives no view or one without the interface.
WebStockView::WebStockView(QWidget *parent)
    : QFrame(parent)
    , m_pWebView(QVWidgets::WebViewCreator::createWebView())
    , m_pWebViewInterface(dynamic_cast<QVWidgets::WebViewInterface *>(m_pWebView))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without a view the page remains an empty frame with its layout.
    if (m_pWebView)
        layout->addWidget(m_pWebView);
    if (m_pWebViewInterface)
        m_pWebViewInterface->setPluginsEnabled(false);
}

void WebStockView::load(const QString &url)
{
    // Every forwarding method checks the interface, so without one, load, loadTranslated and
    // setHostSetting do nothing.
    if (m_pWebViewInterface)
        m_pWebViewInterface->load(url);
}

void WebStockView::setHostSetting(const QString &key)
{
    if (m_pWebViewInterface)
        m_pWebViewInterface->setHostSetting(key);
}

void WebStockView::loadTranslated(const QString &url, const QString &sourceLanguage,
                                  const QString &targetLanguage)
{
    if (m_pWebViewInterface)
        m_pWebViewInterface->loadTranslated(url, sourceLanguage, targetLanguage);
}

} // namespace QVBexorView

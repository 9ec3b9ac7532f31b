/*
 * Wraps one web view in a raised frame and loads addresses typed without a scheme over http.
 */
#include "app/web/WebArea.h"

#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebView>

namespace QVWeb {

WebArea::WebArea(QWidget *parent, QWebPage *page)
    : QFrame(parent)
    , m_pView(new QWebView(this))
{
    setFrameStyle(QFrame::Box | QFrame::Raised);
    // Without a page, the view keeps its default one.
    if (page)
        m_pView->setPage(page);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pView);
    connect(m_pView, &QWebView::urlChanged, this, &WebArea::slotUrlChange);
    connect(m_pView, &QWebView::loadFinished, this, &WebArea::slotLoadFinish);
}

QString WebArea::toHtml() const
{
    return m_pView->page()->mainFrame()->toHtml();
}

QString WebArea::toPlainText() const
{
    return m_pView->page()->mainFrame()->toPlainText();
}

void WebArea::slotLoad(const QString &url)
{
    if (url.isEmpty())
        return;
    m_pView->load(QUrl(url.contains(QLatin1String("://")) ? url : QStringLiteral("http://") + url));
}

void WebArea::slotUrlChange(const QUrl &)
{
}

void WebArea::slotLoadFinish(bool)
{
}

} // namespace QVWeb

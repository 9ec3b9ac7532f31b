/*
 * Wraps a QWebView in a frame with a margin-free layout so the view fills it, and forwards the
 * WebViewInterface calls to that view.
 */
#include "app/OVWebView.h"

#include <QVBoxLayout>
#include <QWebSettings>
#include <QWebView>

OVWebView::OVWebView(QWidget *parent)
    : QFrame(parent)
    , m_pView(new QWebView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pView);
}

void OVWebView::load(const QString &url)
{
    m_pView->load(QUrl(url));
}

void OVWebView::loadTranslated(const QString &url, const QString &sourceLanguage,
                               const QString &targetLanguage)
{
    // Through the interface, so a subclass's load takes part.
    static_cast<QVWidgets::WebViewInterface *>(this)->load(
        translationLink(url, sourceLanguage, targetLanguage));
}

// A new, parentless, empty view; neither this view's page nor its plug-in setting is carried over.
QWidget *OVWebView::cloneObj()
{
    return new OVWebView;
}

void OVWebView::setPluginsEnabled(bool on)
{
    m_pView->settings()->setAttribute(QWebSettings::PluginsEnabled, on);
}

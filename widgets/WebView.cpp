/*
 * Implements the view factory and the QtWebKit view it clones. WebViewCreator keeps a single
 * prototype pointer and asks it for clones through WebViewInterface. NativeWebView fills itself
 * with the engine's widget and attaches a WebLoadWatch to that widget. Each load first hands the
 * view's host setting to the watch, so a failure page names the setting that was current at that
 * load.
 */
#include "widgets/WebView.h"

#include "widgets/NativeWebViewInternal.h"
#include "widgets/WebLoadWatch.h"

#include "data/Informator.h"

#include <QUrl>
#include <QWebSettings>
#include <QVBoxLayout>

namespace QVWidgets {

// Null until setWebView is called; until then createWebView returns null.
QWidget *WebViewCreator::sm_pWebView = nullptr;

QString WebViewInterface::translationLink(const QString &url, const QString &source,
                                          const QString &target)
{
    const QString base = QVBexorData::Informator::baseUrl(QStringLiteral("TranslationServiceUrl"));
    auto encode = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return base + QStringLiteral("/translate?hl=") + encode(target) + QStringLiteral("&u=") +
           encode(url) + QStringLiteral("&sl=") + encode(source) + QStringLiteral("&tl=") +
           encode(target);
}

void WebViewCreator::setWebView(QWidget *prototype)
{
    sm_pWebView = prototype;
}

QWidget *WebViewCreator::createWebView()
{
    // A cross-cast from the stored QWidget; a prototype that does not implement WebViewInterface
    // gives null.
    auto *prototype = dynamic_cast<WebViewInterface *>(sm_pWebView);
    return prototype ? prototype->cloneObj() : nullptr;
}

NativeWebView::NativeWebView(QWidget *parent)
    : QWidget(parent)
{
    m_pInternal = new NativeWebViewInternal(this);
    m_pWatch = new WebLoadWatch(m_pInternal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pInternal);
}

void NativeWebView::load(const QString &url)
{
    m_pWatch->setHostSetting(m_strHostSetting);
    m_pInternal->load(url);
}

void NativeWebView::loadTranslated(const QString &url, const QString &source, const QString &target)
{
    // The address tried is the translation service's, whatever the page.
    const QString pageSetting = m_strHostSetting;
    // Swapped only around load(), which passes the setting to the watch, then restored so that
    // later plain loads name the page's own setting again.
    m_strHostSetting = QStringLiteral("TranslationServiceUrl");
    load(translationLink(url, source, target));
    m_strHostSetting = pageSetting;
}

void NativeWebView::setHostSetting(const QString &key)
{
    m_strHostSetting = key;
}

QWidget *NativeWebView::cloneObj()
{
    return new NativeWebView(nullptr);
}

void NativeWebView::setPluginsEnabled(bool on)
{
    m_pInternal->settings()->setAttribute(QWebSettings::PluginsEnabled, on);
}

QWidget *NativeWebView::internalView() const
{
    return m_pInternal;
}

NativeWebViewInternal::NativeWebViewInternal(QWidget *parent)
    : QWebView(parent)
{
}

void NativeWebViewInternal::load(const QString &url)
{
    QWebView::load(QUrl(url));
}

} // namespace QVWidgets

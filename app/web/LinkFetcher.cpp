/*
 * Drives an off-screen page through three steps: load, bridge injection and script run. Each new
 * document clears the page's window object, so the bridge is added again every time. Once the load
 * ends, the script runs and finished() reports whether it could. Links come back from the script
 * through the bridge into the fetcher's map.
 */
#include "app/web/LinkFetcher.h"

#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

namespace QVWeb {

LinkFetcherBridge::LinkFetcherBridge(LinkFetcher *fetcher)
    : QObject(fetcher)
    , m_pFetcher(fetcher)
{
}

bool LinkFetcherBridge::event(QEvent *event)
{
    // Swallowing DeferredDelete keeps a page script's deleteLater() call from destroying the
    // bridge. The fetcher, as its parent, still deletes it.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void LinkFetcherBridge::slotAddUrlAndName(const QString &url, const QString &name)
{
    m_pFetcher->slotAddUrlAndName(url, name);
}

LinkFetcher::LinkFetcher(const QString &baseAddress, const QString &script, QObject *parent)
    : QObject(parent)
    , m_strBaseAddress(baseAddress)
    , m_strScript(script)
    , m_pBridge(new LinkFetcherBridge(this))
{
    QWebSettings *settings = m_page.settings();
    // Images, plug-ins and Java stay off, and JavaScript stays on because the link script needs
    // it.
    settings->setAttribute(QWebSettings::AutoLoadImages, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    connect(m_page.mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &LinkFetcher::slotInjectJavaScriptIntoWindowObject);
    connect(&m_page, &QWebPage::loadFinished, this, &LinkFetcher::slotFetchLinks);
}

void LinkFetcher::load(const QString &url)
{
    m_links.clear();
    m_page.mainFrame()->load(QUrl(url));
}

void LinkFetcher::clear()
{
    m_links.clear();
}

void LinkFetcher::slotAddUrlAndName(const QString &url, const QString &name)
{
    // A scheme as the standard for addresses spells it: a letter, then
    // letters, digits, "+", "-" or ".", then a colon.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString address;
    if (scheme.match(url).hasMatch())
        address = url;
    else if (url.startsWith(QLatin1String("//")))
        address = QUrl(m_strBaseAddress).scheme() + QLatin1Char(':') + url;
    else
        address = m_strBaseAddress + url;
    m_links.insert(address, name);
}

void LinkFetcher::slotDebug(const QString &)
{
}

void LinkFetcher::slotInjectJavaScriptIntoWindowObject()
{
    m_page.mainFrame()->addToJavaScriptWindowObject(QStringLiteral("linkFetcher"), m_pBridge);
}

void LinkFetcher::slotFetchLinks(bool ok)
{
    if (!ok) {
        emit finished(false);
        return;
    }
    QString script = m_strScript;
    if (script.endsWith(QLatin1String(".js"))) {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly)) {
            // A script file that cannot be opened ends the fetch as failed, just like a failed
            // load.
            emit finished(false);
            return;
        }
        script = QString::fromUtf8(file.readAll());
    }
    // The script runs to its end before finished(true) is emitted, so the links it reports while
    // running are already in the map.
    m_page.mainFrame()->evaluateJavaScript(script);
    emit finished(true);
}

} // namespace QVWeb

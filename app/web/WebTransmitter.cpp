/*
 * Posts text through the maker's publishing form by loading the page into the view and waiting for
 * it. It then writes m_strTextData into the "mytext" text area and inputValue() into the first
 * text input, and clicks the first submit input from script.
 */
#include "app/web/WebTransmitter.h"

#include "VTools/Delay.h"
#include "data/Informator.h"

#include <QCoreApplication>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace QVWeb {

WebTransmitter::WebTransmitter(QWidget *parent)
    : WebFormDriver(parent)
    , m_strAddress(QVBexorData::Informator::makerSiteUrl() + QStringLiteral("/kwnotes/quindlepub.php"))
{
}

QString WebTransmitter::inputValue() const
{
    // Empty fields keep their separators: with empty propose and parameters the value reads
    // ";name;version;".
    return QStringList{m_strPropose, QCoreApplication::applicationName(),
                       QCoreApplication::applicationVersion(), m_strParameters}
        .join(QLatin1Char(';'));
}

void WebTransmitter::startTransfer()
{
    BlockingCall call(this);
    m_bBusy = true;
    m_bError = false;
    m_pView->load(QUrl(m_strAddress));
    VTools::Delay delay;
    m_nProgress = 0;
    const bool loaded = waitForPage(delay);
    // Busy is cleared whether or not the page loaded, so a failed load never leaves the
    // transmitter marked busy.
    m_bBusy = false;
    // On a failed or timed-out load nothing is filled or clicked.
    if (!loaded)
        return;

    // A selector that finds nothing gives a null element, on which every
    // call below does nothing.
    const QWebElement document = m_pView->page()->mainFrame()->documentElement();
    document.findFirst(QStringLiteral("textarea[id=mytext]")).setPlainText(m_strTextData);
    document.findFirst(QStringLiteral("input[type=text]")).setAttribute(QStringLiteral("value"), inputValue());
    document.findFirst(QStringLiteral("input[type=submit]")).evaluateJavaScript(QStringLiteral("this.click()"));
}

} // namespace QVWeb

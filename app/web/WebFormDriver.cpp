/*
 * Tracks a driven page's load through flags that the subclasses' blocking calls poll. The view's
 * progress and finish signals update the flags, and waitForPage polls them between event-loop
 * turns. The blocking-call counter decides whether a requested deletion happens now or when the
 * outermost call ends.
 */
#include "app/web/WebFormDriver.h"

#include "VTools/Delay.h"
#include "data/RequestPolicy.h"

#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebView>

namespace QVWeb {

Q_LOGGING_CATEGORY(lcWebForm, "orvanta.webform", QtWarningMsg)

WebFormDriver::WebFormDriver(QWidget *parent)
    : QWidget(parent)
    , m_pView(new QWebView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_pView);
    connect(m_pView, &QWebView::loadProgress, this, &WebFormDriver::slotLoadProgress);
    connect(m_pView, &QWebView::loadFinished, this, &WebFormDriver::slotLoadFinished);
}

WebFormDriver::~WebFormDriver()
{
    m_pView->disconnect(this);
}

void WebFormDriver::slotLoadProgress(int percent)
{
    qCDebug(lcWebForm) << "!!!" << percent;
    m_nProgress = percent;
    emit progress(percent);
}

void WebFormDriver::slotLoadFinished(bool ok)
{
    // The abort of a load we stopped ourselves is neither done nor an error.
    if (m_bStopping)
        return;
    // While a blocking call has set busy, the call itself decides when the page counts as done.
    // Otherwise the load's end reports done, and a failed load then also raises error.
    if (!m_bBusy)
        reportDone();
    m_bError = !ok;
    if (!ok) {
        m_bDone = true;
        emit error();
        if (m_bDestroyOnDone)
            requestDeletion();
    }
}

void WebFormDriver::reportDone()
{
    m_bDone = true;
    emit done();
    if (m_bDestroyOnDone)
        requestDeletion();
}

void WebFormDriver::stopLoading()
{
    // The flag covers only the stop() call, so only a loadFinished that the view emits from inside
    // stop() is ignored.
    m_bStopping = true;
    m_pView->stop();
    m_bStopping = false;
}

bool WebFormDriver::waitForPage(VTools::Delay &delay)
{
    for (int step = maxWaitSteps(); step > 0; --step) {
        delay.wait(stepMs);
        if (m_bError)
            return false;
        if (m_nProgress == 100)
            return true;
    }
    failTimedOutLoad();
    return false;
}

void WebFormDriver::failTimedOutLoad()
{
    stopLoading();
    // The stop's own abort was swallowed, so the failure is set and emitted here.
    slotLoadFinished(false);
}

int WebFormDriver::maxWaitSteps()
{
    // With a network time-out of 30000 ms this gives 300 steps of 100 ms each.
    return QVRequest::RequestPolicy::timeoutMs() / stepMs;
}

void WebFormDriver::requestDeletion()
{
    if (m_nBlockingCalls > 0)
        m_bDeletionPending = true;
    else
        deleteLater();
}

WebFormDriver::BlockingCall::BlockingCall(WebFormDriver *driver)
    : m_pDriver(driver)
{
    ++m_pDriver->m_nBlockingCalls;
}

WebFormDriver::BlockingCall::~BlockingCall()
{
    // Only the outermost call, which brings the count to zero, carries out a held-back deletion.
    if (--m_pDriver->m_nBlockingCalls == 0 && m_pDriver->m_bDeletionPending) {
        m_pDriver->m_bDeletionPending = false;
        m_pDriver->deleteLater();
    }
}

} // namespace QVWeb

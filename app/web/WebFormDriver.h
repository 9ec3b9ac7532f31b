// The common ground of the components that drive a web page without a user
// (the portal login and the form transmitter): a web view, the load progress
// it reports, the busy/done/error flags and the optional self-deletion once
// done or error has been reported.
//
// The drivers block their caller while a page loads, turning the event loop
// in steps of 100 ms. A deletion asked for while such a blocking call runs is
// held back until the call has returned, so the object never disappears
// under its own stack frame.
#pragma once

#include <QString>
#include <QWidget>

class QWebView;

namespace VTools {
class Delay;
}

namespace QVWeb {

class WebFormDriver : public QWidget
{
    Q_OBJECT

public:
    explicit WebFormDriver(QWidget *parent = nullptr);
    // The view, a child, outlives this part of the object and ends a running
    // load as it goes; that end must not reach a driver being destroyed.
    ~WebFormDriver() override;

    void setPropose(const QString &propose) { m_strPropose = propose; }
    void setTextData(const QString &textData) { m_strTextData = textData; }
    void setParameters(const QString &parameters) { m_strParameters = parameters; }
    void setDestroyOnDone(bool destroy) { m_bDestroyOnDone = destroy; }
    bool isError() const { return m_bError; }
    bool isDone() const { return m_bDone; }

    // The view the pages are loaded in; the caller decides whether it is shown.
    QWebView *view() const { return m_pView; }

signals:
    void done();
    void progress(int percent);
    void error();

public slots:
    void slotLoadProgress(int percent);
    // A load that ends while no blocking call drives the page reports done;
    // a failed load sets the error flag and reports error.
    void slotLoadFinished(bool ok);

protected:
    // Marks the stretch of a blocking call: while one is alive, a deletion
    // requested by done or error waits until the outermost call returns.
    class BlockingCall
    {
    public:
        explicit BlockingCall(WebFormDriver *driver);
        ~BlockingCall();
        BlockingCall(const BlockingCall &) = delete;
        BlockingCall &operator=(const BlockingCall &) = delete;

    private:
        WebFormDriver *m_pDriver;
    };

    // Sets done, emits done() and asks for the deletion when wanted.
    void reportDone();
    // Stops the view's load without counting the abort as a failed load.
    void stopLoading();
    // Waits in steps of `stepMs` until the load the view runs has ended:
    // true once the progress reached 100, false on a load error or when
    // the network time-out passed first.
    bool waitForPage(VTools::Delay &delay);
    // A load that outlasts the network time-out is stopped and fails.
    void failTimedOutLoad();
    // How many 100 ms steps a blocking call waits for a page at most
    // (the setting "NetworkTimeoutSeconds").
    static int maxWaitSteps();

    static constexpr int stepMs = 100;

    QWebView *m_pView = nullptr;
    QString m_strPropose;
    QString m_strTextData;
    QString m_strParameters;
    int m_nProgress = 0;
    bool m_bBusy = false;
    bool m_bDestroyOnDone = false;
    bool m_bDone = false;
    bool m_bError = false;

private:
    void requestDeletion();

    int m_nBlockingCalls = 0;
    bool m_bDeletionPending = false;
    bool m_bStopping = false;
};

} // namespace QVWeb

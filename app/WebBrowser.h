// QVWeb::WebBrowser: one web page under a row of navigation controls.
//
// A QtWebKit view with back, stop, refresh, forward and zoom buttons, an
// address field that reports the loaded page, and a progress bar under the
// page while it loads. A failed load (no answer, or an HTTP error status)
// shows an error page in place of the page: the address tried, the reason
// and, for an address on its host and port, the setting that holds the host
// (the maker's site unless set). With link delegation on, links to other sites are handed to the
// system browser (http, https and mailto only; a refused mail link is
// reported in a box) after the first page has loaded, and the pane stays on
// its page.
#pragma once

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWebView;

namespace QVWidgets {
class WebLoadWatch;
}

namespace QVWeb {

class WebBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit WebBrowser(QWidget *parent = nullptr, bool delegateLinks = false);
    ~WebBrowser() override;

    void hideOperationsPanel();
    void hideAllControlls();

    // Stores the symbol and forgets the navigation history.
    void setSymbol(const QString &symbol);
    QString symbol() const { return m_strSymbol; }

    static QString translationLink(const QString &url, const QString &sourceLanguage,
                                   const QString &targetLanguage);

    // The setting named on the error page for the addresses loaded next.
    void setHostSetting(const QString &key);

    QWebView *view() const { return m_pView; }
    QLineEdit *addressField() const { return m_pAddress; }
    QProgressBar *progressBar() const { return m_pProgress; }
    QPushButton *backButton() const { return m_pBack; }
    QPushButton *forwardButton() const { return m_pForward; }

public slots:
    void slotReload();
    void slotSetHtml(const QString &html);
    void slotGo(const QString &url);
    void slotGoTranslated(const QString &url, const QString &sourceLanguage,
                          const QString &targetLanguage);
    void slotFinished(bool ok);
    void slotBack();
    void slotForward();
    void slotUrlChanged(const QUrl &url);
    void slotZoomIn();
    void slotZoomOut();

signals:
    void loadFinished(bool ok);
    void urlChanged();

private:
    QPushButton *smallButton(const QString &objectName, const QString &toolTip);

    QLineEdit *m_pAddress = nullptr;
    QWebView *m_pView = nullptr;
    QPushButton *m_pBack = nullptr;
    QPushButton *m_pForward = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QPushButton *m_pGo = nullptr;
    QPushButton *m_pStop = nullptr;
    QPushButton *m_pRefresh = nullptr;
    QPushButton *m_pZoomIn = nullptr;
    QPushButton *m_pZoomOut = nullptr;
    QVWidgets::WebLoadWatch *m_pWatch = nullptr;
    QString m_strHostSetting = QStringLiteral("MakerSiteUrl");
    QString m_strSymbol;
    bool m_bDelegateLinks = false;
    bool m_bShowingError = false;
};

} // namespace QVWeb

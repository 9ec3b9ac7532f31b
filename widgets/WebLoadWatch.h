// QVWidgets::WebLoadWatch: notices when a web view's page could not be
// loaded and puts a readable page of our own in its place.
//
// A failed load is one that ends without a page (no connection, a refused
// port, a host not found, no answer within the network time-out) or whose
// main document came with an HTTP error status (404 and the like): the
// engine would show the server's own short error text, which says nothing
// about where the address came from. The page put in its place names the
// address tried, the reason, and the setting that holds the address's host,
// so the user knows what to change; an address on another host or port
// than the setting's (a link followed to another site) names no setting.
//
// Two ends of a load are not failures and leave the page shown alone: a
// load cut short by a newer one or by Stop, and a mail link (mailto:),
// which the engine cannot load and which is handed, through
// SystemBrowser's gate, to the user's mail program instead. The watch is a
// child of its view and lives as long as it; sub-resources (pictures,
// scripts) that fail leave the page alone.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;
class QWebView;

namespace QVWidgets {

class WebLoadWatch : public QObject
{
    Q_OBJECT

public:
    // With `showPage` the watch replaces a failed page itself; without, the
    // owner asks failure() at the end of the load and shows failurePage().
    explicit WebLoadWatch(QWebView *view, bool showPage = true);

    // The setting whose value is the host of the addresses loaded next, such
    // as "MakerSiteUrl"; named on the failure page.
    void setHostSetting(const QString &key) { m_strSetting = key; }
    QString hostSetting() const { return m_strSetting; }

    // Why the last load failed, in words; empty when it did not fail.
    QString failure() const { return m_strFailure; }
    QUrl failedAddress() const { return m_address; }
    // True when the last load ended without a page but is no failure: it
    // was cut short, or it was a mail link handed to the mail program.
    bool endedQuietly() const { return m_bQuiet; }

    // The page that stands for a failed load. It names `setting` only when
    // `address` lies on the host and port the setting holds: a link
    // followed to another site is no fault of the setting.
    // `lead` is HTML put above the page's heading.
    static QString failurePage(const QUrl &address, const QString &reason, const QString &setting,
                               const QString &lead = QString());
    // Puts failurePage() for the last failure into the view.
    void showFailurePage();

signals:
    void loadFailed(const QUrl &address, const QString &reason);

private slots:
    void slotStarted();
    void slotReply(QNetworkReply *reply);
    void slotFinished(bool ok);
    void slotTimedOut();

private:
    QWebView *m_pView;
    QTimer *m_pTimer;
    bool m_bShowPage;
    bool m_bShowingPage = false;
    bool m_bQuiet = false;
    QString m_strSetting;
    QString m_strFailure;
    QUrl m_address;
};

} // namespace QVWidgets

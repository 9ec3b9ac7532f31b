// A framed web view for pages that embed native widgets: a raised box around
// one QWebView, optionally on a page the caller supplies (a WebPage, whose
// plug-in objects become real widgets). slotLoad completes a bare host name
// into an address.
#pragma once

#include <QFrame>
#include <QUrl>

class QWebPage;
class QWebView;

namespace QVWeb {

class WebArea : public QFrame
{
    Q_OBJECT

public:
    // With `page`, the view shows that page; its ownership stays as
    // QWebView::setPage leaves it.
    explicit WebArea(QWidget *parent = nullptr, QWebPage *page = nullptr);

    QString toHtml() const;
    QString toPlainText() const;
    QWebView *view() const { return m_pView; }

public slots:
    // Loads `url`; a text without "://" is taken as a host name and loaded
    // over "http://". An empty text loads nothing.
    void slotLoad(const QString &url);
    void slotUrlChange(const QUrl &url);
    void slotLoadFinish(bool ok);

private:
    QWebView *m_pView;
};

} // namespace QVWeb

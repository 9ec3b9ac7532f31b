// QVBexorView::WebStockView: one page of the web information pane.
//
// A web view from the program's web-view factory, filling the page, and the
// symbol the page was last loaded for, so the pane loads a page again only
// when the symbol changed. Plug-ins are switched off in the view: the pages
// come from outside sites and have no business running anything beyond
// their scripts. Without a factory prototype the page stays empty and
// loading does nothing.
#pragma once

#include <QFrame>
#include <QString>

namespace QVWidgets {
class WebViewInterface;
}

namespace QVBexorView {

class WebStockView : public QFrame
{
    Q_OBJECT

public:
    explicit WebStockView(QWidget *parent = nullptr);

    void load(const QString &url);
    void loadTranslated(const QString &url, const QString &sourceLanguage, const QString &targetLanguage);
    // The setting that holds the host of the next page, for the page shown
    // when it cannot be loaded.
    void setHostSetting(const QString &key);

    const QString &symbol() const { return m_strSymbol; }
    void setSymbol(const QString &symbol) { m_strSymbol = symbol; }

    // The factory's view, or null without a prototype.
    QWidget *webView() const { return m_pWebView; }

private:
    QString m_strSymbol;
    QWidget *m_pWebView = nullptr;
    QVWidgets::WebViewInterface *m_pWebViewInterface = nullptr;
};

} // namespace QVBexorView

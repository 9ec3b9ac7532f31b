// QVBexorBrowser::DukascopyWidget: a tool window showing one web tool page.
//
// Economic calendar, currency converters, market news and dividends
// calendar are pages of the maker's web site; each setter loads one into the
// window's web view (a clone from the web-view factory) and fixes the
// window's size and title. The main window calls exactly one setter.
#pragma once

#include <QWidget>

namespace QVWidgets {
class WebViewInterface;
}

namespace QVBexorBrowser {

class DukascopyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DukascopyWidget(QWidget *parent = nullptr);

    void setEconomicCalendar();
    void setRTCurrencyConveter();
    void setCurrencyConveter();
    void setMarketNews();
    void setDividendsCalendar();

    QWidget *webView() const { return m_pWebView; }
    // The address last handed to the web view; empty when none was loaded.
    QString loadedUrl() const { return m_strUrl; }

private:
    void setPage(const QString &path, const QSize &size, const QString &title);

    QWidget *m_pWebView = nullptr;
    QVWidgets::WebViewInterface *m_pInterface = nullptr;
    QString m_strUrl;
};

} // namespace QVBexorBrowser

// QVBexorView::WebInfoWidget: finance web pages about the shown symbol, one
// tab per site, laid over the chart by the work area.
//
// Only the page on view loads, and only when the pane's symbol differs from
// the one that page last loaded: setting a symbol, showing the pane and
// switching tabs each load at most the current page, and a page keeps what
// the user browsed to until the symbol changes. An empty symbol loads
// nothing. A page whose site speaks another language than the user's is
// shown through the translation service.
//
// Addresses: each site's base address is a setting ("WebInfoSites/...Url",
// our loopback service when unset), followed by the site's path with the
// symbol in the site's form. The symbol is percent-encoded in every address,
// so a symbol holding "&", "#", "+" or a blank stays one value instead of
// splitting the query or cutting the address at a fragment.
#pragma once

#include <QFrame>
#include <QString>
#include <QVector>

class QTabWidget;

namespace QVBexorView {

class WebStockView;

class WebInfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit WebInfoWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    const QString &symbol() const { return m_strSymbol; }

    // Adds a page with `label`; the second argument is not used.
    WebStockView *addTab(const QString &label, const QString &unused = QString());

    QTabWidget *tabWidget() const { return m_pTabs; }
    int siteCount() const;
    WebStockView *page(int index) const { return m_pages.value(index); }
    // The address tab `index` shows for `symbol`, and the language of its site.
    static QString address(int index, const QString &symbol);
    static QString siteLanguage(int index);
    // The setting that holds the host of tab `index`, "WebInfoSites/<name>".
    static QString hostSetting(int index);

public slots:
    void slotSetSymbol(const QString &symbol);
    // Loads the page on view when its symbol is not the pane's.
    void slotUpdateBrowsers();
    // Opacity 1.3 - v / 100, as the other translucent windows take it.
    void slotSetOpacity(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_pTabs = nullptr;
    QVector<WebStockView *> m_pages;
    QString m_strSymbol;
};

} // namespace QVBexorView

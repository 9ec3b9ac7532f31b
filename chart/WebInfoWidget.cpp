// The web information pane; see WebInfoWidget.h.

#include "chart/WebInfoWidget.h"

#include "chart/WebStockView.h"

#include "data/Informator.h"
#include "widgets/App.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

// Debug messages of this category are off unless switched on, since the threshold is QtWarningMsg;
// slotUpdateBrowsers writes the address of one tab to it.
Q_LOGGING_CATEGORY(lcWebInfo, "orvanta.chart.webinfo", QtWarningMsg)

namespace QVBexorView {

namespace {

using QVBexorData::Informator;

// The form for sites whose address takes the symbol exactly as the program holds it.
QString asStored(const QString &symbol)
{
    return symbol;
}

// The search type of the journal's quote search: its German exchange for a
// symbol ending in ".de" (lower case only, as the site's own links write
// it), nothing for any other suffix, US stocks otherwise.
QString journalTypeWord(const QString &symbol)
{
    if (symbol.endsWith(QLatin1String(".de")))
        return QStringLiteral("dexetra");
    if (symbol.contains(QLatin1Char('.')))
        return QString();
    return QStringLiteral("usstock");
}

// One tab: its label, the setting key of its host (hostSetting puts "WebInfoSites/" in front), its
// path, the function that turns the symbol into the site's form, and the site's language, which is
// compared with the user's to choose translation.
struct Site
{
    const char *label;
    const char *hostKey;
    const char *path;
    QString (*form)(const QString &);
    const char *language;
};

// The tabs in their order. A path with "%1" takes the symbol there,
// any other path ends with it.
const Site Sites[] = {
    {"Quotes Portal", "QuotesPortalUrl", "/q?s=%1", asStored, "en"},
    {"Google", "GoogleUrl", "/finance?q=", Informator::convertYahooSymbolToGoogle, "en"},
    {"MSN", "MsnUrl", "/detail/stock_quote?Symbol=", Informator::convertYahooSymbolToMSN, "en"},
    {"CNBC", "CnbcUrl", "/quotes/", Informator::convertYahooSymbolToCNBC, "en"},
    {"WikiInvest", "WikiInvestUrl", "/stock/", Informator::convertYahooSymbolToWikiInvest, "en"},
    {"Fidelity", "FidelityUrl", "/eresearch/goto/evaluate/news/basicNews.jhtml?symbols=%1", asStored, "en"},
    {"CNN", "CnnUrl", "/quote/quote.html?symb=%1", asStored, "en"},
    {"Bloomberg", "BloombergUrl", "/apps/quote?ticker=%1", Informator::skipSymbolExtension, "en"},
    {"CBSMarketWatch", "MarketWatchUrl", "/quotes/%1", asStored, "en"},
    {"WSJ", "WsjUrl", "/quotes/main.html?symbol_or_name=%1&type=", Informator::skipSymbolExtension, "en"},
    {"Aktienportal", "AktienportalUrl", "/suchergebnis.asp?frmAktiensucheTextfeld=%1",
     Informator::skipSymbolExtension, "de"},
};
// Derived from the table, so a row added to Sites adds a tab without touching the count.
constexpr int SiteCount = int(sizeof(Sites) / sizeof(Sites[0]));
// The row at index 9 has a path ending in "&type=", which address completes with journalTypeWord's
// result; reordering Sites must move this index along.
constexpr int JournalTab = 9;
constexpr int LoggedTab = 2;

} // namespace

WebInfoWidget::WebInfoWidget(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setFixedHeight(22);
    m_pTabs = new QTabWidget;
    m_pTabs->setMovable(true);
    m_pTabs->setUsesScrollButtons(true);
    m_pTabs->setElideMode(Qt::ElideRight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);

    // m_pages is filled in Sites order and never reordered, so m_pages index i stays Sites index i
    // even after the user drags tabs to new positions.
    for (const Site &site : Sites)
        m_pages.append(addTab(QLatin1String(site.label)));
    // Switching tabs runs the update, which loads the page on view if it has not shown the current
    // symbol yet.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &WebInfoWidget::slotUpdateBrowsers);
}

WebStockView *WebInfoWidget::addTab(const QString &label, const QString &)
{
    auto *page = new WebStockView(m_pTabs);
    m_pTabs->addTab(page, label);
    return page;
}

int WebInfoWidget::siteCount() const
{
    return SiteCount;
}

QString WebInfoWidget::address(int index, const QString &symbol)
{
    // An index outside the table gives an empty address, as hostSetting and siteLanguage give an
    // empty string there.
    if (index < 0 || index >= SiteCount)
        return QString();
    const Site &site = Sites[index];
    QString path = QLatin1String(site.path);
    // For "AAPL" the journal path becomes
    // "...symbol_or_name=%1&type=usstock&submit=Go&sym_name_switch=symbol"; the "%1" is filled
    // below like any other.
    if (index == JournalTab)
        path += journalTypeWord(symbol) + QStringLiteral("&submit=Go&sym_name_switch=symbol");
    // The site's form is encoded, not the stored symbol, and encoding happens before the value is
    // put into the path.
    const QString value = Informator::encodeQueryValue(site.form(symbol));
    const QString host = Informator::baseUrl(hostSetting(index));
    // QString::arg fills the lowest-numbered marker of the path, so the "%" signs of the encoded
    // value are not taken for markers; a path without "%1", such as "/quotes/", gets the value
    // appended.
    return host + (path.contains(QLatin1String("%1")) ? path.arg(value, 0, QLatin1Char(' ')) : path + value);
}

QString WebInfoWidget::hostSetting(int index)
{
    return index >= 0 && index < SiteCount ? QStringLiteral("WebInfoSites/") + QLatin1String(Sites[index].hostKey)
                                           : QString();
}

QString WebInfoWidget::siteLanguage(int index)
{
    return index >= 0 && index < SiteCount ? QString::fromLatin1(Sites[index].language) : QString();
}

void WebInfoWidget::slotSetSymbol(const QString &symbol)
{
    m_strSymbol = symbol;
    slotUpdateBrowsers();
}

void WebInfoWidget::slotUpdateBrowsers()
{
    const QString language = QVWidgets::App::theApp()->currentLanguage();
    for (int i = 0; i < m_pages.size(); ++i) {
        WebStockView *page = m_pages.at(i);
        // Hidden pages and pages already showing this symbol are skipped; a new page's symbol is
        // empty, so an empty pane symbol matches it and loads nothing.
        if (!page->isVisible() || page->symbol() == m_strSymbol)
            continue;
        // The symbol is recorded before loading, so a later call for the same symbol leaves the
        // page on whatever the user browsed to.
        page->setSymbol(m_strSymbol);
        page->setHostSetting(hostSetting(i));
        const QString url = address(i, m_strSymbol);
        if (i == LoggedTab)
            qCDebug(lcWebInfo) << "XXXXXXXXXXXXX:" << url;
        const QString siteLang = siteLanguage(i);
        // The site's language is the source and the user's the target, e.g. "de" to "en" for the
        // Aktienportal tab.
        if (language != siteLang)
            page->loadTranslated(url, siteLang, language);
        else
            page->load(url);
    }
}

void WebInfoWidget::slotSetOpacity(int value)
{
    // A value of 50 gives 0.8, a value of 30 gives 1.0.
    setWindowOpacity(1.3f - float(value) / 100.0f);
}

void WebInfoWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A brush made from a pixmap tiles it over the whole widget; the painter is ended before the
    // base handler paints.
    painter.fillRect(rect(), QBrush(QPixmap(QStringLiteral(":/OVStyle/Background_15.png"))));
    painter.end();
    QWidget::paintEvent(event);
}

void WebInfoWidget::showEvent(QShowEvent *event)
{
    // A symbol set while the pane was hidden was skipped then; updating on show loads it.
    slotUpdateBrowsers();
    QFrame::showEvent(event);
}

} // namespace QVBexorView

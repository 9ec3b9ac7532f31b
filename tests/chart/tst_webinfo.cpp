// The web information pane: the address of every tab for a few kinds of
// symbol, which page loads when, the percent-encoded symbol and the
// plug-ins of its web views. Pages go to a recording web view, never to a
// site; the real engine is only built, never pointed anywhere.

#include "widgets/App.h"

#include "chart/MoveFilter.h"
#include "chart/WebInfoWidget.h"
#include "chart/WebStockView.h"

#include "data/Informator.h"
#include "widgets/WebView.h"

#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include "data/Downloader.h"

#include "VTools/SettingsStore.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QUrlQuery>
#include <QWebSettings>
#include <QWebView>

using QVBexorView::WebInfoWidget;
using QVBexorView::WebStockView;

namespace {

// One load as a web view received it.
struct Load
{
    const QWidget *view;
    QString url;
    QString source; // empty for a direct load
    QString target;
};

// Every RecordingWebView appends here. init and showOn clear it, so each check sees only the loads
// made since the pane was shown.
QList<Load> loads;

// Registered as the prototype through WebViewCreator::setWebView in init. The tests cast each
// page's view to this type, so every page records its loads into the shared list.
class RecordingWebView : public QWidget, public QVWidgets::WebViewInterface
{
public:
    // Starts true, so pluginsAreOff passes only if the pane itself calls setPluginsEnabled(false)
    // on each view.
    bool pluginsEnabled = true;

    void load(const QString &url) override { loads.append({this, url, QString(), QString()}); }
    void loadTranslated(const QString &url, const QString &source, const QString &target) override
    {
        loads.append({this, url, source, target});
    }
    // The clone starts fresh, with plug-ins on and nothing taken over from the prototype.
    QWidget *cloneObj() override { return new RecordingWebView; }
    void setPluginsEnabled(bool on) override { pluginsEnabled = on; }
};

// Where the test main points every site: nothing listens there.
const QString Base = TestSupport::closedPortUrl();

} // namespace

class TestWebInfo : public QObject
{
    Q_OBJECT

private:
    // Outlives every test. cleanup unregisters it, so no pointer to it stays with WebViewCreator
    // after a test.
    RecordingWebView m_prototype;

    // A shown pane on `tab`, nothing loaded yet.
    void showOn(WebInfoWidget &pane, int tab)
    {
        // The fixed size and show() put the pane in a visible state. A hidden pane defers its
        // loads, as onlyTheCurrentTabLoadsOncePerSymbol checks.
        pane.setFixedSize(400, 300);
        pane.tabWidget()->setCurrentIndex(tab);
        pane.show();
        // Cleared after show(), so anything that showing triggered is not counted.
        loads.clear();
    }

private slots:
    void init()
    {
        // The recording prototype goes in before each test. English is the user's language, so in
        // addresses only the German site on tab 10 gets a translation.
        QVWidgets::WebViewCreator::setWebView(&m_prototype);
        QVWidgets::App::theApp()->setCurrentLanguage("en");
        loads.clear();
    }

    void cleanup() { QVWidgets::WebViewCreator::setWebView(nullptr); }

    void addresses_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("address");

        // Indexed by tab. Tabs 3 and 8 share the same path, so only the symbol form or host tells
        // them apart.
        const char *const paths[11] = {"/q?s=",
                                       "/finance?q=",
                                       "/detail/stock_quote?Symbol=",
                                       "/quotes/",
                                       "/stock/",
                                       "/eresearch/goto/evaluate/news/basicNews.jhtml?symbols=",
                                       "/quote/quote.html?symb=",
                                       "/apps/quote?ticker=",
                                       "/quotes/",
                                       "/quotes/main.html?symbol_or_name=",
                                       "/suchergebnis.asp?frmAktiensucheTextfeld="};
        // Each row gives one symbol form per tab, in tab order. Some sites take an exchange prefix
        // with the colon percent-encoded as %3A, for example ADS.DE on tab 1 becomes ETR%3AADS.
        // The type column is used only on tab 9.
        const struct
        {
            const char *symbol;
            const char *forms[11];
            const char *type;
        } rows[] = {
            {"AAPL",
             {"AAPL", "NASDAQ%3AAAPL", "AAPL", "AAPL", "AAPL", "AAPL", "AAPL", "AAPL", "AAPL", "AAPL", "AAPL"},
             "usstock"},
            {"ADS.DE",
             {"ADS.DE", "ETR%3AADS", "DE%3AADS", "ADS.DE", "ETR%3AADS", "ADS.DE", "ADS.DE", "ADS", "ADS.DE",
              "ADS", "ADS"},
             ""},
            {"ads.de",
             {"ads.de", "ETR%3AADS", "DE%3AADS", "ADS.DE", "ETR%3AADS", "ads.de", "ads.de", "ads", "ads.de",
              "ads", "ads"},
             "dexetra"},
            {"MYDATA.IMP",
             {"MYDATA.IMP", "MYDATA.IMP", "MYDATA.IMP", "MYDATA.IMP", "MYDATA.IMP", "MYDATA.IMP", "MYDATA.IMP",
              "MYDATA", "MYDATA.IMP", "MYDATA", "MYDATA"},
             ""},
        };
        // Makes four symbols times eleven tabs, 44 rows. For example, AAPL on tab 9 gives Base +
        // "/quotes/main.html?symbol_or_name=AAPL&type=usstock&submit=Go&sym_name_switch=symbol".
        for (const auto &row : rows) {
            for (int tab = 0; tab < 11; ++tab) {
                QString address = Base + paths[tab] + row.forms[tab];
                if (tab == 9)
                    address += QStringLiteral("&type=%1&submit=Go&sym_name_switch=symbol").arg(row.type);
                // Row names count tabs from 1, while the fetched tab value counts from 0.
                QTest::addRow("%s tab %d", row.symbol, tab + 1) << row.symbol << tab << address;
            }
        }
    }

    void addresses()
    {
        QFETCH(QString, symbol);
        QFETCH(int, tab);
        QFETCH(QString, address);
        WebInfoWidget pane;
        // The tables above assume exactly eleven tabs.
        QCOMPARE(pane.tabWidget()->count(), 11);
        showOn(pane, tab);
        // The pane is already shown on the tab, so setting the symbol must cause exactly one load,
        // in that tab's view.
        pane.slotSetSymbol(symbol);
        QCOMPARE(loads.size(), 1);
        QCOMPARE(loads.at(0).view, pane.page(tab)->webView());
        QCOMPARE(loads.at(0).url, address);
        // With English as the user's language only the German site is translated.
        QCOMPARE(loads.at(0).source, tab == 10 ? QStringLiteral("de") : QString());
        QCOMPARE(loads.at(0).target, tab == 10 ? QStringLiteral("en") : QString());
    }

    void siteHostsComeFromTheSettings()
    {
        // The value carries a trailing slash and a blank. The expected prefix shows that both are
        // dropped before the path is joined, with no doubled slash.
        VTools::SettingsStore::setValue("WebInfoSites/WsjUrl", "http://127.0.0.1:9001/ ");
        const QString address = WebInfoWidget::address(9, "AAPL");
        // Restored before any check, so a failing QVERIFY leaves no custom host behind for later
        // tests.
        VTools::SettingsStore::setValue("WebInfoSites/WsjUrl", Base);
        QVERIFY2(address.startsWith("http://127.0.0.1:9001/quotes/main.html?"), qPrintable(address));
        // With the setting back, the same call gives the Base host again, so address reads the
        // setting on each call.
        QVERIFY(WebInfoWidget::address(9, "AAPL").startsWith(Base + "/quotes/"));
    }

    // Every tab's page, on the loopback service: a company page from its
    // sample data, whatever form of the symbol the tab's site takes; and
    // each tab names the setting that holds its host.
    void loopbackServiceAnswersEveryTab_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("company");
        QTest::newRow("AAPL") << "AAPL" << "Apple Inc.";
        QTest::newRow("^OV5") << "^OV5" << "Orvanta Sample Five";
    }
    void loopbackServiceAnswersEveryTab()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, company);
        TestSupport::LoopbackService service;
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        // The pane is used only for siteCount here; the addresses come from the static address().
        WebInfoWidget pane(nullptr, {});
        for (int i = 0; i < pane.siteCount(); ++i) {
            const QString setting = WebInfoWidget::hostSetting(i);
            QVERIFY2(setting.startsWith(QLatin1String("WebInfoSites/")), qPrintable(setting));
            // Each tab's host setting points at the loopback service only while its address is
            // built.
            VTools::SettingsStore::setValue(setting, service.baseUrl());
            const QString address = WebInfoWidget::address(i, symbol);
            // Removed before the download, so a failed check below leaves no override in the
            // settings.
            VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey(setting));
            QVRequest::Downloader downloader;
            // The status must be 200, and the body must name the company. That shows the service
            // understood whatever symbol form this tab's site uses.
            const QByteArray page = downloader.get(address);
            QVERIFY2(downloader.httpStatus() == 200,
                     qPrintable(QStringLiteral("tab %1: %2 answered %3").arg(QString::number(i), address,
                                                                                  QString::number(downloader.httpStatus()))));
            QVERIFY2(page.contains(company.toUtf8()), qPrintable(address + ": " + page.left(200)));
        }
    }

    void germanUserTranslatesTheOthers()
    {
        // For a German user the German site on tab 10 loads untranslated, and the English sites
        // are translated from en to de.
        QVWidgets::App::theApp()->setCurrentLanguage("de");
        WebInfoWidget pane;
        showOn(pane, 10);
        pane.slotSetSymbol("ADS.DE");
        // Switching tabs loads the newly current page with the symbol already set, which gives the
        // second load.
        pane.tabWidget()->setCurrentIndex(3);
        QCOMPARE(loads.size(), 2);
        QCOMPARE(loads.at(0).source, QString());
        QCOMPARE(loads.at(1).source, QStringLiteral("en"));
        QCOMPARE(loads.at(1).target, QStringLiteral("de"));
    }

    void symbolIsOneValueInEveryAddress_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::newRow("ampersand") << "AT&T";
        QTest::newRow("hash") << "X#1";
        QTest::newRow("blank") << "BRK B";
        QTest::newRow("plus and equals") << "A+B=C";
        QTest::newRow("caret") << "^GDAXI";
        QTest::newRow("percent") << "50%";
    }

    void symbolIsOneValueInEveryAddress()
    {
        QFETCH(QString, symbol);
        // Tab, the query key holding the symbol (empty: the path ends with it), its form.
        const struct
        {
            int tab;
            const char *key;
            QString form;
        } checks[] = {
            {0, "s", symbol},
            {3, "", QVBexorData::Informator::convertYahooSymbolToCNBC(symbol)},
            {5, "symbols", symbol},
            {6, "symb", symbol},
            {8, "", symbol},
            {9, "symbol_or_name", symbol},
        };
        for (const auto &check : checks) {
            const QString text = WebInfoWidget::address(check.tab, symbol);
            // StrictMode rejects a raw blank, a bare '%' or another character not allowed in a
            // URL. So a symbol such as "BRK B" or "50%" must arrive percent-encoded.
            const QUrl url(text, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(text));
            // An unencoded '#', as in "X#1", would start a fragment and cut the symbol short.
            QVERIFY2(!url.hasFragment(), qPrintable(text));
            if (*check.key) {
                const QUrlQuery query(url);
                // Exactly one value, equal to the expected form. So '&' in AT&T does not split the
                // item, and '+' and '=' survive decoding.
                QCOMPARE(query.allQueryItemValues(check.key, QUrl::FullyDecoded), QStringList(check.form));
                if (check.tab == 9)
                    QCOMPARE(query.queryItemValue("submit"), QStringLiteral("Go"));
            } else {
                QVERIFY2(!url.hasQuery(), qPrintable(text));
                // For "/quotes/AAPL" the sections are "", "quotes" and "AAPL". Section 2 onward
                // gives "AAPL", and it would also keep any later '/'.
                QCOMPARE(url.path(QUrl::FullyDecoded).section('/', 2), check.form);
            }
        }
    }

    void onlyTheCurrentTabLoadsOncePerSymbol()
    {
        WebInfoWidget pane;
        showOn(pane, 0);
        QVERIFY(loads.isEmpty()); // no symbol yet
        // True only when there is exactly one load and it came from the given tab's view.
        auto loadedBy = [&](int tab) { return loads.size() == 1 && loads.at(0).view == pane.page(tab)->webView(); };

        pane.slotSetSymbol("AAPL");
        QVERIFY(loadedBy(0));
        loads.clear();
        // Setting the same symbol again loads nothing.
        pane.slotSetSymbol("AAPL");
        QVERIFY(loads.isEmpty());

        pane.tabWidget()->setCurrentIndex(3);
        QVERIFY(loadedBy(3));
        QVERIFY(loads.at(0).url.endsWith("/quotes/AAPL"));
        loads.clear();
        // Tab 0 already shows AAPL, so returning to it loads nothing.
        pane.tabWidget()->setCurrentIndex(0);
        QVERIFY(loads.isEmpty()); // still on AAPL

        pane.slotSetSymbol("MSFT");
        QVERIFY(loadedBy(0));
        loads.clear();
        pane.tabWidget()->setCurrentIndex(3);
        QVERIFY(loadedBy(3));
        QVERIFY(loads.at(0).url.endsWith("/quotes/MSFT"));
        loads.clear();

        // While hidden, a new symbol loads nothing. On show, only the current tab 3 loads IBM.
        pane.hide();
        pane.slotSetSymbol("IBM");
        QVERIFY(loads.isEmpty());
        pane.show();
        QVERIFY(loadedBy(3));
        QVERIFY(loads.at(0).url.endsWith("/quotes/IBM"));
        loads.clear();
        // Showing again with an unchanged symbol does not reload.
        pane.hide();
        pane.show();
        QVERIFY(loads.isEmpty());
    }

    void withoutAWebViewPagesStayEmpty()
    {
        // With no prototype the pages get no view, yet the current page still keeps the symbol.
        // Page 0 is not current, so it keeps none.
        QVWidgets::WebViewCreator::setWebView(nullptr);
        WebInfoWidget pane;
        showOn(pane, 2);
        pane.slotSetSymbol("AAPL");
        QCOMPARE(pane.page(2)->webView(), nullptr);
        QCOMPARE(pane.page(2)->symbol(), QStringLiteral("AAPL"));
        QCOMPARE(pane.page(0)->symbol(), QString());
    }

    void pluginsAreOff()
    {
        {
            // Scoped so this pane and its recording views are gone before the engine's own view
            // becomes the prototype.
            WebInfoWidget pane;
            for (int tab = 0; tab < 11; ++tab)
                QVERIFY(!static_cast<RecordingWebView *>(pane.page(tab)->webView())->pluginsEnabled);
        }
        // The engine's own view, with plug-ins switched on for everyone else.
        QWebSettings::globalSettings()->setAttribute(QWebSettings::PluginsEnabled, true);
        // Plug-ins are switched on globally first. So this check proves each page view turns them
        // off for itself, rather than relying on the global default.
        QVWidgets::NativeWebView engine;
        QVWidgets::WebViewCreator::setWebView(&engine);
        WebInfoWidget pane;
        for (int tab = 0; tab < 11; ++tab) {
            auto *view = static_cast<QVWidgets::NativeWebView *>(pane.page(tab)->webView());
            auto *web = qobject_cast<QWebView *>(view->internalView());
            QVERIFY(web);
            QVERIFY(!web->settings()->testAttribute(QWebSettings::PluginsEnabled));
        }
        // Puts the global attribute back for the tests that follow.
        QWebSettings::globalSettings()->setAttribute(QWebSettings::PluginsEnabled, false);
    }

    void moveFilterReportsMovesAndPassesThemOn()
    {
        // Counts the move events that reach the window itself, to show the filter passes them on.
        class Window : public QWidget
        {
        public:
            int moves = 0;

        protected:
            void moveEvent(QMoveEvent *) override { ++moves; }
        } window;
        QVBexorView::MoveFilter filter;
        window.installEventFilter(&filter);
        QSignalSpy moved(&filter, &QVBexorView::MoveFilter::positionChanged);
        // A resize goes first; the filter must not report events that are not moves.
        QResizeEvent resize(QSize(10, 10), QSize(5, 5));
        QCoreApplication::sendEvent(&window, &resize);
        QCOMPARE(moved.count(), 0);
        QMoveEvent move(QPoint(40, 30), QPoint(0, 0));
        // sendEvent delivers at once. One signal and one move on the window show the event was
        // reported and not swallowed.
        QCoreApplication::sendEvent(&window, &move);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(window.moves, 1);
    }

    void opacity()
    {
        WebInfoWidget pane;
        // The test expects 35 to give an opacity of 0.95, and 10 to give a fully opaque window.
        pane.slotSetOpacity(35);
        // The toolkit keeps a window opacity in 256 steps.
        QVERIFY(qAbs(pane.windowOpacity() - 0.95) <= 1.0 / 255);
        pane.slotSetOpacity(10);
        QCOMPARE(pane.windowOpacity(), 1.0);
    }
};

ORVANTA_APP_TEST_MAIN(TestWebInfo)

#include "tst_webinfo.moc"

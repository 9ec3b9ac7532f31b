// The web panes: the browser pane's controls, zoom, error page and link
// delegation (to the system browser, web and mail addresses only), the web
// dialog and the feedback button's links, and the engine's own web view.

#include "widgets/App.h"

#include "app/ExternalLinks.h"
#include "app/OVWebView.h"
#include "app/StartUp.h"
#include "app/WebBrowser.h"
#include "app/WebDialog.h"

#include "widgets/CommunityButton.h"
#include "widgets/MessageBox.h"
#include "widgets/SystemBrowser.h"
#include "widgets/TopWidget.h"

#include "support/DialogAnswers.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

using QVWeb::FeedbackButton;
using QVWeb::WebBrowser;
using QVWeb::WebDialog;

// Each test builds its own pane or dialog. Every address the code hands to the system is routed to
// m_catcher instead of an outside program.
class TestWebPanes : public QObject
{
    Q_OBJECT

private:
    // Collects the addresses passed to QDesktopServices::openUrl for the schemes below, once
    // initTestCase has registered it as their handler.
    TestSupport::UrlCatcher m_catcher;
    // Schemes that must be refused are intercepted too, so if one were wrongly opened it would
    // show up in the catcher instead of starting a program.
    const QStringList m_schemes = {"http", "https", "mailto", "file", "ftp", "javascript"};

    // The share links the program hands to the application object, and the
    // pages the main window's community entries open, by entry name.
    QMap<QString, QString> shareAndCommunityPages()
    {
        // The share links come straight from Shell, while the community pages only show up as
        // addresses the triggered actions send to the system.
        QMap<QString, QString> pages;
        pages.insert("share FaceBook", Shell::faceBookShareLink());
        pages.insert("share Twitter", Shell::twitterShareLink());
        QVWidgets::CommunityButton community;
        Shell::setCommunityPages(&community);
        for (QAction *action : community.menu()->actions()) {
            // Separators and the "Share" entry open no page of their own.
            if (action->isSeparator() || action->text() == "Share")
                continue;
            // The catcher is cleared before each trigger, so first() belongs to this action alone.
            m_catcher.urls.clear();
            action->trigger();
            // Twitter has no page of the maker's.
            if (!m_catcher.urls.isEmpty())
                pages.insert(action->text(), m_catcher.urls.first().toString());
        }
        return pages;
    }

private slots:
    void initTestCase()
    {
        // QDesktopServices then calls m_catcher's open(QUrl) slot for every address with one of
        // these schemes.
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }

    void cleanupTestCase()
    {
        // Removes the handlers before the test object, and the catcher it owns, is destroyed.
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void controlsAtConstruction()
    {
        WebBrowser pane;
        // With nothing loaded there is no history, so both navigation buttons start disabled.
        QVERIFY(!pane.backButton()->isEnabled());
        QVERIFY(!pane.forwardButton()->isEnabled());
        QVERIFY(pane.progressBar()->isHidden());
        for (const char *name : {"WebBrowserBack", "WebBrowserStop", "WebBrowserRefresh",
                                 "WebBrowserForward", "WebBrowserZI", "WebBrowserZO"}) {
            auto *button = pane.findChild<QPushButton *>(name);
            QVERIFY2(button, name);
            QVERIFY(button->isFlat());
            QCOMPARE(button->width(), 40);
            QVERIFY(button->maximumHeight() <= 15);
            QVERIFY(!button->toolTip().isEmpty());
        }
    }

    void hidingControls()
    {
        WebBrowser pane;
        pane.show();
        // isVisible() on a child is true only once its window is shown, so the checks below need
        // the pane exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Hiding the operations panel removes the address field but keeps the navigation buttons;
        // hideAllControlls() then hides every push button and leaves the view.
        pane.hideOperationsPanel();
        QVERIFY(!pane.addressField()->isVisible());
        QVERIFY(pane.findChild<QPushButton *>("WebBrowserBack")->isVisible());
        pane.hideAllControlls();
        for (QPushButton *button : pane.findChildren<QPushButton *>())
            QVERIFY(!button->isVisible());
        QVERIFY(pane.view()->isVisible());
    }

    void zoom()
    {
        WebBrowser pane;
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(pane.findChild<QPushButton *>("WebBrowserZI"), Qt::LeftButton);
        // Each zoom-in step multiplies the factor by 1.1, so three clicks give 1.1 × 1.1 × 1.1 =
        // 1.331. The comparison allows for floating-point error.
        QVERIFY(qAbs(pane.view()->zoomFactor() - 1.331) < 1e-6);
        pane.slotZoomOut();
        pane.slotZoomOut();
        pane.slotZoomOut();
        // Three zoom-out steps bring the factor back to 1.0.
        QVERIFY(qAbs(pane.view()->zoomFactor() - 1.0) < 1e-6);
    }

    void finishedLoadUpdatesTheControls()
    {
        WebBrowser pane;
        QSignalSpy finished(&pane, &WebBrowser::loadFinished);
        // Nothing listens on port 1. The bar shows while the load runs, and that load's finished()
        // is counted and then cleared.
        pane.slotGo("http://127.0.0.1:1/a");
        QVERIFY(pane.progressBar()->isVisibleTo(&pane));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        finished.clear();
        pane.slotSetHtml("<p>one</p>");
        QTRY_COMPARE(finished.count(), 1);
        // setHtml reports a successful finish, hides the bar, and leaves nothing to go back or
        // forward to.
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(pane.progressBar()->isHidden());
        QVERIFY(!pane.backButton()->isEnabled());
        QVERIFY(!pane.forwardButton()->isEnabled());
    }

    // The error page names the maker's site setting for an address on its
    // host and port only.
    void failedLoadShowsTheErrorText_data()
    {
        QTest::addColumn<QByteArray>("status"); // empty: nothing listens
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("onTheSite");
        QTest::newRow("nothing listens") << QByteArray() << "refused" << true;
        QTest::newRow("not found") << QByteArray("404 Not Found") << "404" << true;
        // The setting points to another port, so the error page must leave the setting's name out.
        QTest::newRow("not found on another port") << QByteArray("404 Not Found") << "404" << false;
    }
    void failedLoadShowsTheErrorText()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, reason);
        QFETCH(bool, onTheSite);
        // The server answers every request with the row's status. In the first row its address is
        // replaced, so it is never asked.
        TestSupport::ReplyServer server([status](QTcpSocket *socket, const QByteArray &) {
            TestSupport::ReplyServer::reply(socket, status, "Not found", "text/plain");
        });
        QString base = server.baseUrl();
        // The probe is destroyed at the end of this block, which frees the port again so that
        // loading there is refused.
        if (status.isEmpty()) {
            // A port that was free a moment ago: nothing answers there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        const QString page = base + QStringLiteral("/nothing.html");
        QVWidgets::App *app = QVWidgets::App::theApp();
        // The setting is saved so it can be restored before any check can end the test early.
        const QVariant maker = app->settingsValue("MakerSiteUrl");
        app->setSettingsValue("MakerSiteUrl", onTheSite ? base : QStringLiteral("http://127.0.0.1:1"));
        WebBrowser pane;
        QSignalSpy finished(&pane, &WebBrowser::loadFinished);
        pane.slotGo(page);
        // qWaitFor is used instead of QTRY so the setting is restored whether or not the load
        // finishes in time.
        const bool done = QTest::qWaitFor([&finished] { return finished.count() == 1; }, 10000);
        app->setSettingsValue("MakerSiteUrl", maker);
        QVERIFY(done);
        QCOMPARE(finished.first().at(0).toBool(), false);
        const QString text = pane.view()->page()->mainFrame()->toPlainText();
        QVERIFY2(text.contains("An error while loading of the web page is occurred"), qPrintable(text));
        QVERIFY2(text.contains(page), qPrintable(text));
        QVERIFY2(text.contains(reason, Qt::CaseInsensitive), qPrintable(text));
        // The setting's name appears in the page text exactly when the failed address lies on the
        // configured site.
        QCOMPARE(text.contains("MakerSiteUrl"), onTheSite);
    }

    // A mail link on the pane's page goes to the mail program; the page
    // stays as it was, with no error page and no bar left running.
    void mailLinkOnThePageGoesToTheMailProgram()
    {
        WebBrowser pane;
        QSignalSpy finished(&pane, &WebBrowser::loadFinished);
        pane.slotSetHtml("<p>Company page</p><a id='mail' href='mailto:info@127.0.0.1?subject=AAPL'>mail</a>");
        QTRY_COMPARE(finished.count(), 1);
        m_catcher.urls.clear();
        // The click is made from script, so it goes through the page's own link handling.
        pane.view()->page()->mainFrame()->evaluateJavaScript("document.getElementById('mail').click()");
        QTRY_COMPARE(m_catcher.urls.size(), 1);
        // Gives any second hand-off, error page or late load time to show up before the checks
        // that follow.
        QTest::qWait(200);
        QCOMPARE(m_catcher.urls.first(), QUrl("mailto:info@127.0.0.1?subject=AAPL"));
        const QString text = pane.view()->page()->mainFrame()->toPlainText();
        QVERIFY2(text.startsWith("Company page") && !text.contains("error"), qPrintable(text));
        QVERIFY(pane.progressBar()->isHidden());
    }

    void setSymbolForgetsTheHistory()
    {
        WebBrowser pane;
        QSignalSpy finished(&pane, &WebBrowser::loadFinished);
        pane.slotSetHtml("<p>one</p>");
        QTRY_COMPARE(finished.count(), 1);
        // Setting a symbol drops the history built by the earlier setHtml load.
        pane.setSymbol("AAPL");
        QCOMPARE(pane.symbol(), QStringLiteral("AAPL"));
        QCOMPARE(pane.view()->history()->count(), 0);
    }

    void linkDelegation_data()
    {
        QTest::addColumn<bool>("delegate");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void linkDelegation()
    {
        QFETCH(bool, delegate);
        // The second argument turns on delegation of external links.
        WebBrowser pane(nullptr, delegate);
        QSignalSpy finished(&pane, &WebBrowser::loadFinished);
        pane.slotSetHtml("<a href='http://127.0.0.1:9/page'>x</a>");
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(pane.view()->page()->linkDelegationPolicy(),
                 delegate ? QWebPage::DelegateExternalLinks : QWebPage::DontDelegateLinks);
        QSignalSpy changed(&pane, &WebBrowser::urlChanged);
        m_catcher.urls.clear();
        // The signal is emitted directly, as the view would emit it for a delegated click. Only a
        // delegating pane reacts, emitting urlChanged and handing the address to the system once.
        emit pane.view()->linkClicked(QUrl("http://127.0.0.1:9/page"));
        QCOMPARE(changed.count(), delegate ? 1 : 0);
        QCOMPARE(m_catcher.urls.size(), delegate ? 1 : 0);
    }

    void onlyWebAndMailAddressesLeaveForTheSystem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://127.0.0.1:8642/a" << true;
        QTest::newRow("https") << "https://127.0.0.1/a" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org" << true;
        // The decoded query here carries a further "-attach=" argument; such a mail address is
        // refused.
        QTest::newRow("mailto asking for a file") << "mailto:someone@example.org?to=x%26-attach=/etc/passwd"
                                                  << false;
        // The scheme is compared without regard to case.
        QTest::newRow("upper-case scheme") << "HTTP://127.0.0.1/a" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/a" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "/etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAndMailAddressesLeaveForTheSystem()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        WebBrowser pane(nullptr, true);
        QSignalSpy changed(&pane, &WebBrowser::urlChanged);
        // Answers any message box with Ok so a refusal does not block the test, and records the
        // texts that were asked.
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        m_catcher.urls.clear();
        pane.slotUrlChanged(QUrl(url));
        QCOMPARE(m_catcher.urls.size(), opened ? 1 : 0);
        // isAllowed() must agree with what slotUrlChanged() actually handed to the system.
        QCOMPARE(QVWidgets::SystemBrowser::isAllowed(QUrl(url)), opened);
        // A refused mail link says so in a box.
        const bool refusedMail = !opened && url.startsWith(QLatin1String("mailto:"));
        QCOMPARE(answers.asked().size(), refusedMail ? 1 : 0);
        if (refusedMail)
            QVERIFY2(answers.asked().first().contains("refused"), qPrintable(answers.asked().first()));
        // The pane stops and reports either way.
        QCOMPARE(changed.count(), 1);
    }

    void translationLinkCarriesItsKeysInOrder()
    {
        // The link has the path "/translate" and four query items in the order hl, u, sl, tl; u
        // carries the page address, which decodes intact.
        const QUrl link(WebBrowser::translationLink("http://127.0.0.1/a", "de", "en"));
        QCOMPARE(link.path(), QStringLiteral("/translate"));
        const QStringList keys = {"hl", "u", "sl", "tl"};
        const QList<QPair<QString, QString>> items = QUrlQuery(link).queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(items.at(i).first, keys.at(i));
        QCOMPARE(items.at(1).second, QStringLiteral("http://127.0.0.1/a"));
    }

    void webDialog()
    {
        WebDialog dialog;
        // The title may be shown in the custom title bar or in the window title; either passes.
        QCOMPARE(dialog.titleBar()->text().contains("Orvanta2 Dialog")
                     || dialog.windowTitle().contains("Orvanta2 Dialog"),
                 true);
        QVERIFY(dialog.findChild<QPushButton *>("TopWidgetMaximize")->isHidden());
        QVERIFY(dialog.findChild<QPushButton *>("TopWidgetMinimize")->isHidden());
        QVERIFY(dialog.browser()->addressField()->isHidden());
        // The Close button ends a running exec().
        QPushButton *close = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == "&Close")
                close = button;
        QVERIFY(close);
        QCOMPARE(close->objectName(), QStringLiteral("PushButton"));
        // The click is queued so that it arrives inside exec()'s event loop; exec() then returns
        // 0, QDialog::Rejected's value, and the dialog is hidden.
        QTimer::singleShot(50, close, &QPushButton::click);
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(!dialog.isVisible());
    }

    void feedbackLinks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("filled");
        // %1 is replaced by a language part that is empty for English and "de/" for German, so
        // "/contact/%1/contact.php" becomes "/contact//contact.php" in English and
        // "/contact/de//contact.php" in German. "en_GB" counts as English as well.
        QTest::newRow("en") << "en" << "http://127.0.0.1:8642/contact/%1/contact.php"
                            << "http://127.0.0.1:8642/contact//contact.php";
        QTest::newRow("en_GB") << "en_GB" << "http://127.0.0.1:8642/%1/weiter.php"
                               << "http://127.0.0.1:8642//weiter.php";
        QTest::newRow("de") << "de" << "http://127.0.0.1:8642/contact/%1/contact.php"
                            << "http://127.0.0.1:8642/contact/de//contact.php";
        // A link without a placeholder is returned unchanged.
        QTest::newRow("no placeholder") << "de" << "http://127.0.0.1:8642/x.php"
                                        << "http://127.0.0.1:8642/x.php";
    }

    void feedbackLinks()
    {
        QFETCH(QString, language);
        QFETCH(QString, link);
        QFETCH(QString, filled);
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const QString result = FeedbackButton::fillLink(link);
        // The language is reset before the comparison so a failing row does not leave German set
        // for later tests.
        QVWidgets::App::theApp()->setCurrentLanguage("en");
        QCOMPARE(result, filled);
    }

    void feedbackMenuEntries()
    {
        FeedbackButton button;
        // A new button has no menu entries until links are set.
        QVERIFY(button.menu()->actions().isEmpty());
        // The dialogs load their pages: at a port where nothing listens.
        const QString closed = TestSupport::closedPortUrl();
        button.setFeedback(closed + "/a/%1");
        button.setFeedback(closed + "/b/%1");
        button.setRecommend(closed + "/%1/weiter.php");
        QStringList texts;
        for (const QAction *action : button.menu()->actions())
            texts << action->text();
        // Each call adds an entry, even when two calls are alike; setRecommend adds the last one.
        QCOMPARE(texts, QStringList({"Feedback", "Feedback", "Tell a Friend"}));
        // Each entry opens one modal dialog, built anew per use.
        TestSupport::DialogAnswers answers({0, 0});
        button.menu()->actions().first()->trigger();
        button.menu()->actions().last()->trigger();
        QCOMPARE(answers.asked(), QStringList({"Orvanta2 Dialog", "Orvanta2 Dialog"}));
    }

    // Every share and community address lies under a host from the
    // settings, one per network, the loopback service by default: the
    // program names no outside host of its own.
    void shareAndCommunityPagesLieUnderTheirSettings()
    {
        // One settings key per network; the share and community addresses are built from these.
        const QStringList networks = {"SocialSiteUrl", "TwitterSiteUrl", "YouTubeSiteUrl", "XingSiteUrl",
                                      "MoiMirSiteUrl"};
        QVWidgets::App *app = QVWidgets::App::theApp();
        QSettings *settings = app->settings();
        QVariantList kept;
        for (const QString &key : networks) {
            kept << app->settingsValue(key);
            // Stored values are removed so that the links below are built from the defaults; the
            // old values are kept in `kept` for restoring.
            settings->remove("Orvanta2/" + key);
        }
        const QStringList unset = shareAndCommunityPages().values();
        // Six pages: two share links and four community entries, because one community entry opens
        // no page.
        QCOMPARE(unset.size(), 6);
        static const QRegularExpression address("[A-Za-z][A-Za-z0-9+.-]*://[^/?#&\\s]+");
        for (const QString &page : unset) {
            auto match = address.globalMatch(page);
            QVERIFY2(match.hasNext(), qPrintable(page));
            while (match.hasNext()) {
                const QUrl url(match.next().captured());
                QVERIFY2(url.host() == "127.0.0.1", qPrintable(page));
            }
        }

        for (const QString &key : networks)
            QVWidgets::App::theApp()->setSettingsValue(key, "http://127.0.0.1:1/" + key.toLower());
        const QString maker = QVWidgets::App::makerSiteUrl();
        const QMap<QString, QString> pages = shareAndCommunityPages();
        // Settings are restored before the checks so a failure cannot leave them changed. An
        // invalid kept value means the key was not set, so it is removed again.
        for (int i = 0; i < networks.size(); ++i) {
            if (kept.at(i).isValid())
                app->setSettingsValue(networks.at(i), kept.at(i));
            else
                settings->remove("Orvanta2/" + networks.at(i));
        }
        // Both share links carry the maker's site address of the application page.
        QVERIFY(pages.value("share FaceBook").startsWith("http://127.0.0.1:1/socialsiteurl/sharer/sharer.php?s=100&p[url]="
                                                        + maker + "/apps/orvanta2.html"));
        QVERIFY(pages.value("share Twitter").startsWith("http://127.0.0.1:1/twittersiteurl/home?status="));
        QVERIFY(pages.value("share Twitter").endsWith(maker + "/apps/orvanta2.html"));
        QCOMPARE(pages.value("FaceBook"), QStringLiteral("http://127.0.0.1:1/socialsiteurl/velmora.orvanta"));
        QCOMPARE(pages.value("YouTube"), QStringLiteral("http://127.0.0.1:1/youtubesiteurl/@velmora"));
        QCOMPARE(pages.value("Xing"), QStringLiteral("http://127.0.0.1:1/xingsiteurl/pages/velmora"));
        QCOMPARE(pages.value("MoiMir"), QStringLiteral("http://127.0.0.1:1/moimirsiteurl/community/velmora"));
    }

    void ovWebViewClonesAreIndependent()
    {
        OVWebView prototype;
        // The clone is a separate view with no parent; the scoped pointer deletes it at the end.
        QScopedPointer<QWidget> clone(prototype.cloneObj());
        auto *view = qobject_cast<OVWebView *>(clone.data());
        QVERIFY(view);
        QVERIFY(!view->parent());
        QSignalSpy loaded(view->view(), &QWebView::loadFinished);
        view->load("http://127.0.0.1:1/a");
        QCOMPARE(view->view()->page()->mainFrame()->requestedUrl(), QUrl("http://127.0.0.1:1/a"));
        // Loading in the clone leaves the prototype's page untouched.
        QVERIFY(prototype.view()->page()->mainFrame()->requestedUrl().isEmpty());
        prototype.loadTranslated("http://127.0.0.1:1/b", "", "de");
        // loadTranslated() requests the translation link, whose path is "/translate".
        QCOMPARE(prototype.view()->page()->mainFrame()->requestedUrl().path(), QStringLiteral("/translate"));
        // Waits for the clone's failed load to finish before the views are destroyed.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
    }

    void ovWebViewSwitchesItsOwnPluginsOff()
    {
        // The global default is turned on so that a new view starts with plugins enabled.
        QWebSettings::globalSettings()->setAttribute(QWebSettings::PluginsEnabled, true);
        OVWebView view;
        QVERIFY(view.view()->settings()->testAttribute(QWebSettings::PluginsEnabled));
        view.setPluginsEnabled(false);
        QVERIFY(!view.view()->settings()->testAttribute(QWebSettings::PluginsEnabled));
        QScopedPointer<QWidget> clone(view.cloneObj());
        // A clone starts from the engine's defaults, like every new view.
        auto *fresh = qobject_cast<OVWebView *>(clone.data());
        // The clone shows the global default, not the prototype's per-view setting.
        QVERIFY(fresh->view()->settings()->testAttribute(QWebSettings::PluginsEnabled));
        // Restores the global setting for the other tests.
        QWebSettings::globalSettings()->setAttribute(QWebSettings::PluginsEnabled, false);
    }
};

ORVANTA_APP_TEST_MAIN(TestWebPanes)
#include "tst_webpanes.moc"

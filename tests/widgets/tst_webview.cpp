// The web-view factory, its clones and the translation address, and the
// page a view shows when its page cannot be loaded.

#include "widgets/App.h"
#include "widgets/MessageBox.h"
#include "widgets/SystemBrowser.h"
#include "widgets/WebLoadWatch.h"
#include "widgets/WebView.h"

#include "data/Informator.h"

#include "support/DialogAnswers.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

using QVWidgets::NativeWebView;
using QVWidgets::WebViewCreator;
using QVWidgets::WebViewInterface;

namespace {

// The address of a port that was free a moment ago: nothing answers there.
QString closedPort()
{
    // The probe listens on a port the system picks, and its destructor closes that port when the
    // function returns, so the address names a loopback port with nothing behind it. When loopback
    // cannot be bound the result is an empty string, and callers then get addresses such as
    // "/first" with no host.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return QString();
    return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
}

// Gives a setting a value for one test and puts the value it had back.
class SettingFor
{
public:
    // The old value is read before the new one is set, so m_old holds what the key had outside the
    // test. It is an invalid QVariant when the key was unset.
    SettingFor(const QString &key, const QVariant &value)
        : m_key(key)
        , m_old(QVWidgets::App::theApp()->settingsValue(key))
    {
        QVWidgets::App::theApp()->setSettingsValue(key, value);
    }
    ~SettingFor()
    {
        // A key that had a value gets it back. A key that had none is removed through the raw
        // settings object, so it is absent again after the test. That object is given the key with
        // the group prefix in front.
        if (m_old.isValid())
            QVWidgets::App::theApp()->setSettingsValue(m_key, m_old);
        else
            QVWidgets::App::theApp()->settings()->remove("Orvanta2/" + m_key);
    }

private:
    QString m_key;
    QVariant m_old;
};

} // namespace

// Each test works on a NativeWebView, or on the static helpers of WebViewInterface, WebViewCreator
// and WebLoadWatch. Settings are changed only through SettingFor, so every test leaves them as it
// found them.
class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover a plain page, a page with its own "&" and "=" that must stay inside the "u"
    // value, and a page with a blank and a fragment that must not become the link's fragment.
    void translationLink_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("plain") << "http://127.0.0.1:8642/news.htm";
        QTest::newRow("own query") << "http://127.0.0.1:8642/q?s=AAPL&f=snl";
        QTest::newRow("blank and hash") << "http://127.0.0.1:8642/a b.htm#top";
    }

    void translationLink()
    {
        QFETCH(QString, page);
        // The first language is the source ("sl") and the second the target, which fills both "hl"
        // and "tl".
        const QString link = WebViewInterface::translationLink(page, "en", "de");
        // The service's host is a setting; the tests point it at a closed port.
        const QString service = QVBexorData::Informator::baseUrl("TranslationServiceUrl");
        // The test environment must already point the service at loopback, so no row can reach a
        // real translation host.
        QVERIFY2(service.startsWith("http://127.0.0.1:"), qPrintable(service));
        QVERIFY(link.startsWith(service + "/translate?hl=de&u="));
        const QUrl url(link);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/translate"));
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // There are exactly four items. For the "own query" row, an unencoded "&f=snl" inside the
        // page address would have added a fifth item "f", and an unencoded "#top" would have set
        // the link's fragment.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0), qMakePair(QString("hl"), QString("de")));
        // FullyDecoded turns the "u" value back into the page address exactly as it was passed in.
        QCOMPARE(items.at(1), qMakePair(QString("u"), page));
        QCOMPARE(items.at(2), qMakePair(QString("sl"), QString("en")));
        QCOMPARE(items.at(3), qMakePair(QString("tl"), QString("de")));
    }

    void translationServiceFromTheSettings()
    {
        SettingFor service("TranslationServiceUrl", "http://127.0.0.1:9000");
        // With "x" for the page and "ru" for the target, the whole expected prefix is fixed. It
        // shows the key order hl, u, sl, tl and that a bare word goes into "u" unchanged.
        QVERIFY(WebViewInterface::translationLink("x", "en", "ru").startsWith("http://127.0.0.1:9000/translate?hl=ru&u=x&sl=en&tl=ru"));
    }

    // A page that does not come, for whatever reason, is replaced by one
    // that names the address tried, the reason and the setting that holds
    // the host; a page that comes is left alone.
    void failedPageSaysWhatAndWhere_data()
    {
        // The status line the ReplyServer answers with. "silent" makes it accept a request and
        // never reply. The reason column holds text that must appear on the failure page, and an
        // empty reason means the served page itself must show.
        QTest::addColumn<QByteArray>("status"); // empty: nothing listens
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("translated");
        QTest::newRow("not found") << QByteArray("404 Not Found") << "404" << false;
        QTest::newRow("server error") << QByteArray("500 Internal Server Error") << "500" << false;
        QTest::newRow("nothing listens") << QByteArray() << "refused" << false;
        // This row fails only through the one-second NetworkTimeoutSeconds set below, well inside
        // the ten-second wait.
        QTest::newRow("no answer") << QByteArray("silent") << "did not answer within a second" << false;
        // For a translated load the failure page must show the translate address and blame
        // TranslationServiceUrl, not the portal setting.
        QTest::newRow("translated page") << QByteArray("404 Not Found") << "404" << true;
        QTest::newRow("found") << QByteArray("200 OK") << "" << false;
    }
    void failedPageSaysWhatAndWhere()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, reason);
        QFETCH(bool, translated);
        // Every request gets the row's status with a body of "Not found", unless the row is
        // "silent".
        TestSupport::ReplyServer server([status](QTcpSocket *socket, const QByteArray &) {
            if (status != "silent")
                TestSupport::ReplyServer::reply(socket, status, "<html><body>Not found</body></html>", "text/html");
        });
        SettingFor timeout("NetworkTimeoutSeconds", 1);
        QString base = server.baseUrl();
        // An empty status swaps the base for a closed port, so the load is refused rather than
        // answered.
        if (status.isEmpty()) {
            // A port that was free a moment ago: nothing answers there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        // Both settings point at the same base, so the failed address sits on the host of
        // whichever setting the page names.
        SettingFor service("TranslationServiceUrl", base);
        SettingFor portal("WebInfoSites/QuotesPortalUrl", base);
        const QString page = base + QStringLiteral("/quote?s=AAPL");

        NativeWebView view;
        view.resize(400, 300);
        auto *engine = qobject_cast<QWebView *>(view.internalView());
        QVERIFY(engine);
        QSignalSpy loaded(engine, &QWebView::loadFinished);
        // This tells the view which setting to name when a page on that setting's host fails.
        view.setHostSetting(QStringLiteral("WebInfoSites/QuotesPortalUrl"));
        if (translated)
            view.loadTranslated(page, "de", "en");
        else
            view.load(page);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        // A short wait and an event pass after the first loadFinished, so the text read below is
        // that of any page put in place after that signal.
        QTest::qWait(50);
        QCoreApplication::processEvents();
        const QString text = engine->page()->mainFrame()->toPlainText();
        if (reason.isEmpty()) {
            // For the "found" row the server's own body must stay untouched.
            QCOMPARE(text.trimmed(), QStringLiteral("Not found"));
            return;
        }
        QVERIFY2(text.contains("could not be loaded"), qPrintable(text));
        // The server's error body must not show through on the failure page.
        QVERIFY2(!text.contains("Not found"), qPrintable(text));
        QVERIFY2(text.contains(translated ? base + "/translate?" : page), qPrintable(text));
        QVERIFY2(text.contains(reason, Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(text.contains(translated ? "TranslationServiceUrl" : "WebInfoSites/QuotesPortalUrl"),
                 qPrintable(text));
    }

    // A load cut short by the next one is no failure: only the page the
    // user ends up on is reported, with its own reason.
    void aLoadCutShortIsNoFailure()
    {
        // Both loads go to the same closed port, so each of them would fail on its own.
        const QString base = closedPort();
        NativeWebView view;
        auto *engine = qobject_cast<QWebView *>(view.internalView());
        QSignalSpy failed(view.loadWatch(), &QVWidgets::WebLoadWatch::loadFailed);
        view.setHostSetting(QStringLiteral("WebInfoSites/QuotesPortalUrl"));
        // The second load starts before the first can fail, so the first is cut short.
        view.load(base + "/first");
        view.load(base + "/second");
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
        // The extra wait gives a late signal for the first load time to arrive, and then exactly
        // one failure must have been counted.
        QTest::qWait(200);
        QCOMPARE(failed.size(), 1);
        // The signal's first argument is the failed URL and its second the reason text.
        QCOMPARE(failed.first().at(0).toUrl(), QUrl(base + "/second"));
        QVERIFY2(failed.first().at(1).toString().contains("refused", Qt::CaseInsensitive),
                 qPrintable(failed.first().at(1).toString()));
        const QString text = engine->page()->mainFrame()->toPlainText();
        QVERIFY2(text.contains(base + "/second") && text.contains("refused", Qt::CaseInsensitive),
                 qPrintable(text));
    }

    // The failure page names a setting only for an address on the host and
    // port that setting holds: changing the setting would not mend a page
    // of another site, or of another service on the same machine.
    void failurePageNamesTheSettingOfItsHostOnly_data()
    {
        // value is the setting's value, address is the URL that failed, and named says whether the
        // page must name the setting.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("named");
        QTest::newRow("same host and port") << "http://127.0.0.1:4711" << "http://127.0.0.1:4711/q?s=AAPL" << true;
        // The setting's path does not take part. In the "no port" row the address has the scheme's
        // port 80, which differs from 4711. In the last row a host that merely ends in the
        // setting's host name does not match.
        QTest::newRow("setting with a path") << "http://127.0.0.1:4711/portal/" << "http://127.0.0.1:4711/x" << true;
        QTest::newRow("host in upper case") << "http://LOCALHOST:4711" << "http://localhost:4711/x" << true;
        QTest::newRow("port the scheme implies") << "http://127.0.0.1" << "http://127.0.0.1:80/x" << true;
        QTest::newRow("another port") << "http://127.0.0.1:4711" << "http://127.0.0.1:4712/x" << false;
        QTest::newRow("no port against a port") << "http://127.0.0.1:4711" << "http://127.0.0.1/x" << false;
        QTest::newRow("another host") << "http://127.0.0.1:4711" << "http://other.example:4711/x" << false;
        QTest::newRow("a host ending alike") << "http://example.org:80" << "http://evil-example.org/x" << false;
    }
    void failurePageNamesTheSettingOfItsHostOnly()
    {
        QFETCH(QString, value);
        QFETCH(QString, address);
        QFETCH(bool, named);
        SettingFor portal("WebInfoSites/CnbcUrl", value);
        // failurePage is called statically, without a view, with the URL, the reason and the
        // setting key.
        const QString page =
            QVWidgets::WebLoadWatch::failurePage(QUrl(address), "The page did not load.", "WebInfoSites/CnbcUrl");
        QVERIFY2(page.contains("could not be loaded"), qPrintable(page));
        QCOMPARE(page.contains("WebInfoSites/CnbcUrl"), named);
    }

    // A link followed inside a page: a failure on another port of the
    // machine names no setting; one on the tab's own site does.
    void aLinkFollowedElsewhereNamesNoSetting_data()
    {
        // elsewhere chooses a link target on a closed port of the same machine instead of a path
        // on the tab's own server.
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("the tab's own site") << false;
        QTest::newRow("another port") << true;
    }
    void aLinkFollowedElsewhereNamesNoSetting()
    {
        QFETCH(bool, elsewhere);
        QString target;
        // target is captured by reference, so the handler reads the value set after the server
        // exists. Quote requests get a page with the link, and every other request gets a 404.
        TestSupport::ReplyServer server([&target](QTcpSocket *socket, const QByteArray &request) {
            if (request.startsWith("GET /q?"))
                TestSupport::ReplyServer::reply(
                    socket, "200 OK",
                    QStringLiteral("<p>Quote page</p><a id='go' href='%1'>Elsewhere</a>").arg(target).toUtf8(),
                    "text/html");
            else
                TestSupport::ReplyServer::reply(socket, "404 Not Found", "<p>Not found</p>", "text/html");
        });
        // On the tab's own site the target gets the server's 404, so both rows fail, but only one
        // of them on the setting's host.
        target = (elsewhere ? closedPort() : server.baseUrl()) + QStringLiteral("/elsewhere.htm");
        SettingFor portal("WebInfoSites/QuotesPortalUrl", server.baseUrl());
        NativeWebView view;
        view.setHostSetting(QStringLiteral("WebInfoSites/QuotesPortalUrl"));
        auto *engine = qobject_cast<QWebView *>(view.internalView());
        QSignalSpy loaded(engine, &QWebView::loadFinished);
        view.load(server.baseUrl() + QStringLiteral("/q?s=AAPL"));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QVERIFY2(engine->page()->mainFrame()->toPlainText().startsWith("Quote page"),
                 qPrintable(engine->page()->mainFrame()->toPlainText()));
        // The spy is created after the quote page has loaded, so it counts only failures from the
        // clicked link.
        QSignalSpy failed(view.loadWatch(), &QVWidgets::WebLoadWatch::loadFailed);
        engine->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('go').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->page()->mainFrame()->toPlainText().contains("could not be loaded"), 10000);
        const QString text = engine->page()->mainFrame()->toPlainText();
        QVERIFY2(text.contains(target), qPrintable(text));
        // Only a failure on the setting's host names the setting and the settings file.
        QCOMPARE(text.contains("WebInfoSites/QuotesPortalUrl"), !elsewhere);
        QCOMPARE(text.contains("settings.plist"), !elsewhere);
    }

    // A mail link on a web page goes, through the browser's gate, to the
    // mail program; the page stays, and no setting is blamed. With no mail
    // program the user is told which address did not go out; a link the
    // gate refuses is not dropped silently either: a box says so.
    void mailLinksGoToTheMailProgram_data()
    {
        // link is the href on the page. handedOn says whether the launcher may receive it, or
        // whether the view must refuse it and say so in a box.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("handedOn");
        QTest::newRow("plain") << "mailto:info@127.0.0.1?subject=AAPL" << true;
        QTest::newRow("upper-case scheme") << "MAILTO:info@127.0.0.1" << true;
        // The last three rows carry an "attach" key, the same key hidden behind a percent-encoded
        // "&+", and an encoded CR LF that would start a new "Bcc" header line.
        QTest::newRow("asks for a file") << "mailto:info@127.0.0.1?attach=/etc/passwd" << false;
        QTest::newRow("asks for a file behind a sign") << "mailto:info@127.0.0.1?to=x%26%2Battach=/etc/passwd"
                                                       << false;
        QTest::newRow("adds a header") << "mailto:info@127.0.0.1?subject=hi%0D%0ABcc:%20spy@127.0.0.1" << false;
    }
    void mailLinksGoToTheMailProgram()
    {
        QFETCH(QString, link);
        QFETCH(bool, handedOn);
        QList<QUrl> offered;
        // The launcher records each URL offered and returns false, as if no mail program took it.
        // This is what makes the view show its box for the handed-on rows.
        QVWidgets::SystemBrowser::setLauncher([&offered](const QUrl &url) {
            offered << url;
            return false;
        });
        // Each box is answered with Ok and its text is recorded. The test waits until the first
        // box has been asked.
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        NativeWebView view;
        view.setHostSetting(QStringLiteral("WebInfoSites/QuotesPortalUrl"));
        auto *engine = qobject_cast<QWebView *>(view.internalView());
        QSignalSpy failed(view.loadWatch(), &QVWidgets::WebLoadWatch::loadFailed);
        QSignalSpy loaded(engine, &QWebView::loadFinished);
        engine->setHtml(QStringLiteral("<p>Company page</p><a id='mail' href='%1'>Write to us</a>").arg(link));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        engine->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('mail').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(!answers.asked().isEmpty(), 10000);
        // The wait lets a second box or a late failure signal show up before the counts are
        // checked. The launcher is then set back to empty so later tests are not affected.
        QTest::qWait(200);
        QVWidgets::SystemBrowser::setLauncher({});

        const QString text = engine->page()->mainFrame()->toPlainText();
        QVERIFY2(text.startsWith("Company page"), qPrintable(text));
        // The page must stay as it was: it is not replaced by a failure page naming a setting or
        // an "unknown" reason.
        QVERIFY2(!text.contains("WebInfoSites") && !text.contains("unknown"), qPrintable(text));
        QVERIFY(failed.isEmpty());
        QCOMPARE(offered.size(), handedOn ? 1 : 0);
        QCOMPARE(answers.asked().size(), 1);
        const QString asked = answers.asked().first();
        if (handedOn) {
            QCOMPARE(offered.first(), QUrl(link));
            QVERIFY2(asked.startsWith("No mail program answered"), qPrintable(asked));
            // The box's last line is the link in fully encoded form, so the user sees exactly
            // which address did not go out.
            QVERIFY(asked.endsWith("\n" + QUrl(link).toString(QUrl::FullyEncoded)));
        } else {
            QVERIFY2(asked.contains("refused"), qPrintable(asked));
        }
    }

    void factoryWithoutAWebView()
    {
        // Without a registered prototype no view is made. A prototype that is a plain QWidget
        // rather than a web view also gives nullptr.
        QCOMPARE(WebViewCreator::createWebView(), nullptr);
        QWidget plain;
        WebViewCreator::setWebView(&plain);
        QCOMPARE(WebViewCreator::createWebView(), nullptr);
        // The prototype is cleared so no later test sees this widget.
        WebViewCreator::setWebView(nullptr);
    }

    // The clones must be new, separate, unparented NativeWebViews. WA_Resized is unset on them
    // even though the prototype was sized to 300x200, so the prototype's size is not carried over.
    void clonesAreFreshAndIndependent()
    {
        NativeWebView prototype;
        prototype.resize(300, 200);
        WebViewCreator::setWebView(&prototype);
        std::unique_ptr<QWidget> first(WebViewCreator::createWebView());
        std::unique_ptr<QWidget> second(WebViewCreator::createWebView());
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        QVERIFY(qobject_cast<NativeWebView *>(first.get()));
        QCOMPARE(first->parent(), nullptr);
        QVERIFY(!first->testAttribute(Qt::WA_Resized));

        // The page is written to the current folder and loaded as a file URL, so no server is
        // needed.
        QVERIFY(TestSupport::writeFile("page.html", "<html><body><h1>Quotes</h1></body></html>"));
        const QString address = QUrl::fromLocalFile(QDir::currentPath() + "/page.html").toString();
        auto *view = dynamic_cast<WebViewInterface *>(first.get());
        QWidget *engine = static_cast<NativeWebView *>(first.get())->internalView();
        // The engine is only known here as a QWidget, so the signal is named by its string form.
        QSignalSpy loaded(engine, SIGNAL(loadFinished(bool)));
        view->load(address);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(engine->property("url").toUrl().toString(), address);
        // After the load, only the loading clone holds a URL. The second clone and the prototype
        // still hold an empty QUrl, so no page state is shared.
        QCOMPARE(static_cast<NativeWebView *>(second.get())->internalView()->property("url").toUrl(), QUrl());
        QCOMPARE(prototype.internalView()->property("url").toUrl(), QUrl());
        // The prototype is cleared before it goes out of scope.
        WebViewCreator::setWebView(nullptr);
    }

    void theEngineFillsTheView()
    {
        NativeWebView view;
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Once shown, the engine covers the whole view from its top-left corner.
        QCOMPARE(view.internalView()->geometry(), QRect(0, 0, 320, 240));
        view.resize(500, 100);
        // QTRY_COMPARE waits for the new geometry, which arrives through the event loop after the
        // resize.
        QTRY_COMPARE(view.internalView()->geometry(), QRect(0, 0, 500, 100));
    }
};

ORVANTA_APP_TEST_MAIN(TestWebView)
#include "tst_webview.moc"

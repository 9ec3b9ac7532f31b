// The portal login on pages served by a loopback fixture server: finding
// the form, filling and submitting it, success and failure, done and error
// reports, self-deletion, and the element dump.

#include "app/web/WebPortalFacebook.h"
#include "app/web/WebPortalMailRu.h"

#include "VTools/SettingsStore.h"
#include "WebFixtureServer.h"
#include "support/MessageLog.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>
#include <memory>

using QVWeb::WebPortalBase;
using QVWeb::WebPortalFacebook;
using QVWeb::WebPortalMailRu;

namespace {

// A login page of the mail portal; `extra` goes inside the form.
QByteArray mailPage(const QByteArray &submitClass = "mailbox__submit__button wide",
                    const QByteArray &extra = QByteArray())
{
    // The decoy input carries the login class but not as its first class. The real login input's
    // class list begins with it, and the formNotFound rows show that this first position is
    // required.
    return "<html><body><form action=\"/welcome\" method=\"get\">"
           "<input class=\"other mailbox__login__field\" name=\"decoy\">"
           "<input class=\"mailbox__login__field big\" name=\"login\">"
           "<input type=\"password\" class=\"mailbox__password__field\" name=\"password\">" +
           extra + "<input type=\"submit\" class=\"" + submitClass + "\" value=\"Go\">" +
           "</form></body></html>";
}

const QByteArray socialPage =
    "<html><body><form action=\"/welcome\" method=\"get\">"
    "<input class=\"field\" name=\"email\"><input class=\"field\" type=\"password\" name=\"pass\">"
    "<button class=\"button\" type=\"submit\">Log in</button></form></body></html>";

const QByteArray welcomePage = "<html><body>Welcome</body></html>";

// Any kind other than "social" gives the mail portal.
std::unique_ptr<WebPortalBase> makePortal(const QString &kind)
{
    if (kind == QLatin1String("social"))
        return std::make_unique<WebPortalFacebook>();
    return std::make_unique<WebPortalMailRu>();
}

} // namespace

class TestWebPortal : public QObject
{
    Q_OBJECT

private:
    // Created in init() and deleted in cleanup(), so each test starts with a fresh server, no
    // pages and no recorded requests.
    WebFixtureServer *m_pServer = nullptr;

    void serve(const QByteArray &loginPage)
    {
        // The login form submits to "/welcome", so each submission is recorded there with its
        // query.
        m_pServer->setPage("/", loginPage);
        m_pServer->setPage("/welcome", welcomePage);
    }

private slots:
    void init()
    {
        m_pServer = new WebFixtureServer;
        QVERIFY(m_pServer->isListening());
        // The portals read their addresses from the settings. The mail address has no trailing
        // slash and the social one has one, yet pageLink() gives base + "/" for both.
        VTools::SettingsStore::setValue("MailPortalUrl", m_pServer->baseUrl());
        VTools::SettingsStore::setValue("SocialSiteUrl", m_pServer->baseUrl() + "/");
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 5);
    }

    void cleanup()
    {
        delete m_pServer;
        m_pServer = nullptr;
    }

    void pageAddresses()
    {
        WebPortalMailRu mail;
        QCOMPARE(mail.pageLink(), m_pServer->baseUrl() + "/");
        QCOMPARE(mail.profileLink(), m_pServer->baseUrl() + "/my/userinfo");
        QCOMPARE(mail.contactsLink(), m_pServer->baseUrl() + "/cgi-bin/addressbook");
        WebPortalFacebook social;
        QCOMPARE(social.pageLink(), m_pServer->baseUrl() + "/");
        QCOMPARE(social.profileLink(), social.pageLink());
        QCOMPARE(social.contactsLink(), m_pServer->baseUrl() + "/friends");

        mail.gotoContacts();
        // gotoContacts() loads the contacts path, and that is the only request made.
        QTRY_COMPARE(m_pServer->requests(), QStringList{"/cgi-bin/addressbook"});
    }

    // A portal closed while its page still loads: the view's end of the load
    // comes while the portal is being destroyed, and must not reach it.
    void closedWhileLoadingReportsNothing()
    {
        // The contacts request gets no answer, so the load is still running when the portal is
        // destroyed.
        m_pServer->setSilent("/cgi-bin/addressbook");
        auto mail = std::make_unique<WebPortalMailRu>();
        QSignalSpy done(mail.get(), &WebPortalBase::done);
        QSignalSpy error(mail.get(), &WebPortalBase::error);
        mail->gotoContacts();
        QTRY_COMPARE(m_pServer->requests(), QStringList{"/cgi-bin/addressbook"});
        // Destroys the portal mid-load; neither spy may see a signal.
        mail.reset();
        QCOMPARE(done.count(), 0);
        QCOMPARE(error.count(), 0);
    }

    void login_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("sent");

        // The recorded query shows which fields were filled: the decoy stays empty, the login gets
        // "ann" and the password "s@cret", percent-encoded as "s%40cret".
        QTest::newRow("mail, found by first class") << "mail" << mailPage() << true
                                                    << "/welcome?decoy=&login=ann&password=s%40cret";
        // A page whose form also submits "fail=1" counts as a rejected login.
        QTest::newRow("mail, rejected with fail=")
            << "mail" << mailPage("mailbox__submit__button", "<input type=\"hidden\" name=\"fail\" value=\"1\">")
            << false << "/welcome?decoy=&login=ann&password=s%40cret&fail=1";
        // With two password fields, only the later one is filled and the first is sent empty.
        QTest::newRow("mail, later password field wins")
            << "mail"
            << mailPage("mailbox__submit__button",
                        "<input type=\"password\" class=\"mailbox__password__field\" name=\"second\">")
            << true << "/welcome?decoy=&login=ann&password=&second=s%40cret";
        QTest::newRow("social") << "social" << socialPage << true << "/welcome?email=ann&pass=s%40cret";
    }

    // done() comes when the form has been found, before anything is filled
    // in or sent; the answer page then decides the result.
    void login()
    {
        QFETCH(QString, portal);
        QFETCH(QByteArray, page);
        QFETCH(bool, loggedIn);
        QFETCH(QString, sent);
        serve(page);

        auto driver = makePortal(portal);
        driver->setUserName("ann");
        driver->setPassword("s@cret");
        QSignalSpy errors(driver.get(), &WebPortalBase::error);
        QStringList requestsAtFirstDone;
        QString userFieldAtFirstDone = "<not reported>";
        // Records state only at the first done(). The sentinel tells "never reported" apart from
        // an empty field value.
        connect(driver.get(), &WebPortalBase::done, this, [&]() {
            if (userFieldAtFirstDone != "<not reported>")
                return;
            requestsAtFirstDone = m_pServer->requests();
            const QWebElement form = driver->view()->page()->mainFrame()->findFirstElement("form");
            userFieldAtFirstDone = form.findFirst("input[name=login], input[name=email]").attribute("value");
        });

        TestSupport::MessageLog log;
        // login() returns only once the answer page has decided the result.
        QCOMPARE(driver->login(), loggedIn);
        // The login's and the page load's diagnostics are off unless turned on.
        QCOMPARE(log.texts(QtDebugMsg), QStringList());
        // At the first done() only the login page had been requested, and the login field was
        // still empty.
        QCOMPARE(requestsAtFirstDone, QStringList{"/"});
        QCOMPARE(userFieldAtFirstDone, QString());
        QVERIFY(driver->isDone());
        QCOMPARE(m_pServer->requestsFor("/welcome"), QStringList{sent});
        QCOMPARE(driver->isLoginFailed(), !loggedIn);
        QCOMPARE(errors.count(), 0);
    }

    void formNotFound_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QByteArray>("page");
        // Each row lacks one piece the portal needs: the submit button's class, the login class in
        // first position, the social form, or any form at all.
        QTest::newRow("submit button without class") << "mail" << mailPage("").replace(" class=\"\"", "");
        QTest::newRow("login field's class not first")
            << "mail" << QByteArray(mailPage()).replace("mailbox__login__field big", "big mailbox__login__field");
        QTest::newRow("mail page for the social site") << "social" << mailPage();
        QTest::newRow("page without a form") << "mail" << welcomePage;
    }

    // Once the page has loaded without the three elements, login gives up
    // without touching the page.
    void formNotFound()
    {
        QFETCH(QString, portal);
        QFETCH(QByteArray, page);
        serve(page);
        auto driver = makePortal(portal);
        driver->setUserName("ann");
        driver->setPassword("s@cret");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!driver->login());
        // Giving up must come well before the 5-second network timeout set in init().
        QVERIFY(clock.elapsed() < 4000);
        QVERIFY(m_pServer->requestsFor("/welcome").isEmpty());
        QVERIFY(!driver->isError());
    }

    void failedPageLoadReportsError()
    {
        // The port is reserved and then closed, so nothing listens there and the page load fails.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        VTools::SettingsStore::setValue("MailPortalUrl", QString("http://127.0.0.1:%1").arg(port));

        // The QPointer becomes null once the self-deleting portal is destroyed.
        QPointer<WebPortalMailRu> driver = new WebPortalMailRu;
        driver->setDestroyOnDone(true);
        QSignalSpy errors(driver.data(), &WebPortalBase::error);
        QVERIFY(!driver->login());
        // The portal is still alive when login() returns, and it is deleted only later, once the
        // event loop runs.
        QVERIFY(driver);
        QCOMPARE(errors.count(), 1);
        QVERIFY(driver->isError());
        QTRY_VERIFY(driver.isNull());
    }

    // The answer page reports done while login still waits on it: the
    // deletion waits until login has returned.
    void destroyOnDoneWaitsForLogin()
    {
        serve(mailPage());
        QPointer<WebPortalMailRu> driver = new WebPortalMailRu;
        driver->setDestroyOnDone(true);
        driver->setUserName("ann");
        driver->setPassword("pw");
        QSignalSpy done(driver.data(), &WebPortalBase::done);
        // Slow down the check after the answer, so that more than one wait
        // runs after the answer page has reported done.
        connect(driver.data(), &WebPortalBase::done, this, []() { QTest::qWait(50); });
        QVERIFY(driver->login());
        QVERIFY(driver);
        // done() comes twice: once when the form is found and once from the answer page.
        QCOMPARE(done.count(), 2);
        QTRY_VERIFY(driver.isNull());
    }

    // Stopping a page that is still loading reports done once, and no error.
    void forceFinishWhileLoading()
    {
        m_pServer->setSilent("/");
        WebPortalMailRu driver;
        QSignalSpy done(&driver, &WebPortalBase::done);
        QSignalSpy errors(&driver, &WebPortalBase::error);
        QSignalSpy progress(&driver, &WebPortalBase::progress);
        // Loads the page through the view directly, without login().
        driver.view()->load(QUrl(driver.pageLink()));
        QTRY_VERIFY(!m_pServer->requests().isEmpty());
        driver.forceFinish();
        // Gives a stopped load time to send any late done() or error() before the counts are
        // checked.
        QTest::qWait(200);
        QCOMPARE(done.count(), 1);
        QCOMPARE(errors.count(), 0);
        QVERIFY(driver.isDone());
        QVERIFY(!driver.isError());
    }

    void loginPageThatNeverLoadsTimesOut()
    {
        m_pServer->setSilent("/");
        // With a one-second timeout, login() must fail with a single error well within four
        // seconds.
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 1);
        WebPortalMailRu driver;
        QSignalSpy errors(&driver, &WebPortalBase::error);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!driver.login());
        QVERIFY(clock.elapsed() < 4000);
        QCOMPARE(errors.count(), 1);
    }

    void dumpMasksPasswords()
    {
        WebPortalMailRu driver;
        driver.setPassword("filled-in");
        QSignalSpy loaded(driver.view(), &QWebView::loadFinished);
        // The password turns up as a field with the password class but type text, as an uppercase
        // PASSWORD type with a preset value, and as a value typed in by script.
        driver.view()->setHtml(
            "<form><input class=\"mailbox__password__field\" type=\"text\" value=\"filled-in\">"
            "<input type=\"PASSWORD\" value=\"pre&amp;set\"><input type=\"password\" id=\"typed\">"
            "<input type=\"text\" value=\"visible\"></form>");
        QVERIFY(loaded.count() || loaded.wait(5000));
        driver.view()->page()->mainFrame()->evaluateJavaScript(
            "document.getElementById('typed').value = 'typed-in'; document.getElementById('typed').setAttribute('value', 'typed-in');");

        {
            // Nothing without the category turned on.
            TestSupport::MessageLog quiet;
            // With the logging category off, the dump writes nothing.
            driver.dumpElements();
            QVERIFY(quiet.messages().isEmpty());
        }
        // Turns on the portal's debug category for the rest of the test.
        TestSupport::LoggingRules rules("orvanta.webportal.debug=true");
        TestSupport::MessageLog log;
        driver.dumpElements();
        QCOMPARE(log.categories(), QStringList{"orvanta.webportal"});
        const QStringList messages = log.texts(QtDebugMsg);
        const QString dump = messages.join('\n');
        QVERIFY(dump.contains("!!!ToOuterXml: <input type=\"text\" value=\"visible\">"));
        QVERIFY(dump.contains("!!!LocalName: form"));
        QVERIFY(dump.contains("!!!AttrNames: class type value"));
        // None of the secrets may appear, neither entity-encoded nor decoded.
        for (const char *secret : {"filled-in", "pre&amp;set", "pre&set", "typed-in"})
            QVERIFY2(!dump.contains(secret), secret);
        // Each of the four inputs gives its own LocalName line.
        QCOMPARE(messages.count("!!!LocalName: input"), 4);
    }
};

ORVANTA_GUI_TEST_MAIN(TestWebPortal)
#include "tst_webportal.moc"

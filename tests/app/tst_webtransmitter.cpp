// The web transmitter against a form page on a loopback fixture server.

#include "app/web/WebTransmitter.h"

#include "VTools/SettingsStore.h"
#include "WebFixtureServer.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QUrlQuery>

using QVWeb::WebTransmitter;

namespace {

// The form holds two textareas and two text inputs, and only the second textarea (name "text") and
// the first input (name "info") are expected to carry values. A transmitter that filled fields by
// the wrong place or name would leave "other" or "second" non-empty. With method "get", the fields
// reach the fixture as the query of the request for /kwnotes/answer.
const QByteArray formPage =
    "<html><body><form action=\"/kwnotes/answer\" method=\"get\">"
    "<textarea id=\"other\" name=\"other\"></textarea>"
    "<textarea id=\"mytext\" name=\"text\"></textarea>"
    "<input type=\"text\" name=\"info\"><input type=\"text\" name=\"second\">"
    "<input type=\"submit\" value=\"Send\"></form></body></html>";

// The page the transmitter loads first. Its address is built from the MakerSiteUrl setting written
// in init.
const char formPath[] = "/kwnotes/quindlepub.php";

} // namespace

class TestWebTransmitter : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so each test sees only its own pages and recorded
    // requests.
    std::unique_ptr<WebFixtureServer> m_server;

private slots:
    void init()
    {
        m_server = std::make_unique<WebFixtureServer>();
        QVERIFY(m_server->isListening());
        m_server->setPage(formPath, formPage);
        m_server->setPage("/kwnotes/answer", "<html><body>Thanks</body></html>");
        // The base URL ends in "/" while the form path starts with one. The address check in the
        // first test shows they are joined with a single slash.
        VTools::SettingsStore::setValue("MakerSiteUrl", m_server->baseUrl() + "/");
        // Five seconds, matching the 5000 ms waits of the tests; the silent-page row lowers it to
        // one.
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 5);
    }

    void cleanup() { m_server.reset(); }

    void sendsTheTextThroughTheForm()
    {
        WebTransmitter transmitter;
        // The address is the base URL plus the form path, with no second slash, though the setting
        // ends in "/" and the path starts with one.
        QCOMPARE(transmitter.address(), m_server->baseUrl() + formPath);
        transmitter.setPropose("idea");
        // The newline and the "&" check that the text survives form encoding.
        transmitter.setTextData("Line one\nline two & more");
        transmitter.setParameters("k=v");
        QSignalSpy done(&transmitter, &WebTransmitter::done);
        QSignalSpy errors(&transmitter, &WebTransmitter::error);
        QSignalSpy progress(&transmitter, &WebTransmitter::progress);

        transmitter.startTransfer();
        // The form page's own end is not reported: only the answer's.
        QCOMPARE(done.count(), 0);
        // Waits in the event loop for the submitted answer page to load, at most 5000 ms.
        QVERIFY(done.wait(5000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(errors.count(), 0);
        QVERIFY(transmitter.isDone());
        QVERIFY(!progress.isEmpty());
        // The last progress report is 100 once the answer has loaded.
        QCOMPARE(progress.last().first().toInt(), 100);

        const QStringList answers = m_server->requestsFor("/kwnotes/answer");
        QCOMPARE(answers.size(), 1);
        const QUrlQuery query(QUrl(answers.first()).query());
        // FullyDecoded leaves "+" as it is, and form encoding writes spaces as "+". The lambda
        // turns them back, so "Line one" compares equal.
        auto value = [&query](const QString &key) {
            return query.queryItemValue(key, QUrl::FullyDecoded).replace('+', ' ');
        };
        QCOMPARE(value("other"), QString());
        // The "\n" arrives as "\r\n", the line ending a form submission gives textarea text.
        QCOMPARE(value("text"), QString("Line one\r\nline two & more"));
        QCOMPARE(value("info"), transmitter.inputValue());
        QCOMPARE(value("second"), QString());
        // The info field holds the propose text first and the parameters last, separated by ";".
        QVERIFY(transmitter.inputValue().startsWith("idea;"));
        QVERIFY(transmitter.inputValue().endsWith(";k=v"));
    }

    void destroyOnDoneAfterTheAnswer()
    {
        // QPointer turns null when the object deletes itself, which is what the later checks watch
        // for.
        QPointer<WebTransmitter> transmitter = new WebTransmitter;
        transmitter->setDestroyOnDone(true);
        transmitter->startTransfer();
        // Deletion on done is deferred: the object still exists right after startTransfer returns.
        QVERIFY(transmitter);
        // Polls while running the event loop, so the answer can load and the deferred delete can
        // run.
        QTRY_VERIFY_WITH_TIMEOUT(transmitter.isNull(), 5000);
        QCOMPARE(m_server->requestsFor("/kwnotes/answer").size(), 1);
    }

    void formPageFailsOrNeverLoads_data()
    {
        QTest::addColumn<bool>("silent");
        // "refused" points the site at a port nothing listens on; "never answers" keeps the
        // fixture silent on the form path.
        QTest::newRow("refused") << false;
        QTest::newRow("never answers") << true;
    }

    // Nothing is sent; error() is reported once, and a transmitter that
    // deletes itself does so only after startTransfer has returned.
    void formPageFailsOrNeverLoads()
    {
        QFETCH(bool, silent);
        if (silent) {
            m_server->setSilent(formPath);
            // One second, so the timeout error falls well inside the 4000 ms limit checked below.
            VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 1);
        } else {
            // `closed` is destroyed at the end of this block, so the port it received is free
            // again and a connection to it is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            VTools::SettingsStore::setValue("MakerSiteUrl", QString("http://127.0.0.1:%1").arg(closed.serverPort()));
        }
        QPointer<WebTransmitter> transmitter = new WebTransmitter;
        transmitter->setDestroyOnDone(true);
        transmitter->setTextData("text");
        QSignalSpy errors(transmitter.data(), &WebTransmitter::error);
        QElapsedTimer clock;
        clock.start();
        transmitter->startTransfer();
        // startTransfer returns only after the form page has failed. In both rows that must happen
        // within 4000 ms.
        QVERIFY(clock.elapsed() < 4000);
        QVERIFY(transmitter);
        QVERIFY(transmitter->isError());
        QCOMPARE(errors.count(), 1);
        // Runs the event loop until the deferred deletion has happened.
        QTRY_VERIFY(transmitter.isNull());
        // The extra wait lets any second error() surface before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(errors.count(), 1);
        QVERIFY(m_server->requestsFor("/kwnotes/answer").isEmpty());
    }

    void pageWithoutTheFormSendsNothing()
    {
        m_server->setPage(formPath, "<html><body>Closed for today</body></html>");
        WebTransmitter transmitter;
        transmitter.setTextData("text");
        transmitter.startTransfer();
        // Gives a stray submission time to reach the fixture before the request list is read.
        QTest::qWait(300);
        // Only the form page was requested, and a page without the form is not treated as an
        // error.
        QCOMPARE(m_server->requests(), QStringList{formPath});
        QVERIFY(!transmitter.isError());
    }
};

ORVANTA_GUI_TEST_MAIN(TestWebTransmitter)
#include "tst_webtransmitter.moc"

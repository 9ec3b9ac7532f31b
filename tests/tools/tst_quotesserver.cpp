// The loopback quotes service: every path it answers, from the bundled
// sample data and from a data folder changed while it runs; its request
// log; and its refusal of a port already taken.

#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include "data/Downloader.h"

using QVRequest::Downloader;
using TestSupport::LoopbackService;

namespace {

// Every history reply starts with this line; a range without bars yields just this line, and
// servesChangedData writes it ahead of its rows.
const char header[] = "Date,Open,High,Low,Close,Volume,Adj Close\n";

} // namespace

// Most slots share m_service, started once in initTestCase, so its request log also holds earlier
// slots' requests.
class TestQuotesServer : public QObject
{
    Q_OBJECT

private:
    LoopbackService m_service;

private slots:
    // If start fails, QtTest skips every remaining slot, and the message carries the service's own
    // error text.
    void initTestCase() { QVERIFY2(m_service.start(), qPrintable(m_service.errorString())); }

    // Each row gives a target and the expected status; paths() compares the whole body when one is
    // given or no parts are, otherwise it checks each part.
    void paths_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");     // the whole body, when not empty
        QTest::addColumn<QByteArrayList>("parts"); // texts the body holds

        QTest::newRow("today's quote")
            << "/d/quotes.csv?s=AAPL&f=l1d1t1ohgv&e=.csv" << 200
            << QByteArray("169.23,\"12/29/2017\",\"4:00pm\",170.52,170.59,169.22,25643711\r\n")
            << QByteArrayList();
        // Symbols arrive lower-case and percent-encoded (%5E is ^) and come back upper-case, one
        // line each in request order; an unknown one gets N/A fields, still with 200.
        QTest::newRow("several symbols, one unknown")
            << "/d/quotes.csv?s=aapl+%5EOV5+NOPE&f=snx&e=.csv" << 200
            << QByteArray("\"AAPL\",\"Apple Inc.\",\"NasdaqNM\"\r\n"
                          "\"^OV5\",\"Orvanta Sample Five\",\"DJI\"\r\n"
                          "\"NOPE\",\"N/A\",\"N/A\"\r\n")
            << QByteArrayList();
        QTest::newRow("running board fields")
            << "/d/quotes.csv?s=TSLA&f=ncl1&e=.csv" << 200
            << QByteArray("\"Tesla Inc.\",\"-4.01 - -1.27%\",311.35\r\n") << QByteArrayList();
        QTest::newRow("fundamentals")
            << "/d/quotes.csv?s=GOOGL&f=nxe7e8e9j1j4rr5yb4dep5p6qr1r6s7c4&e=.csv" << 200
            << QByteArray() << QByteArrayList{"\"Alphabet Inc. Class A\",\"NasdaqNM\",36.10,",
                                              ",\"USD\"\r\n"};
        // An empty symbol list is answered 200 with an empty body, while a request with no s and f
        // keys at all gets 400.
        QTest::newRow("no symbol") << "/d/quotes.csv?s=&f=snx&e=.csv" << 200 << QByteArray()
                                   << QByteArrayList();
        QTest::newRow("quotes without keys") << "/d/quotes.csv?e=.csv" << 400 << QByteArray()
                                             << QByteArrayList();
        // Start a=1, b=1 and end d=1, e=3 give the first three days of the second month: months
        // count from zero, days from one, rows newest first.
        QTest::newRow("history range")
            << "/table.csv?s=%5Eov5&e=3&d=1&f=2017&g=d&b=1&a=1&c=2017&ignore=.csv" << 200
            << QByteArray(header)
                   + "2017-02-03,1448.06,1454.62,1441.56,1446.85,28240140,1446.85\n"
                     "2017-02-02,1434.63,1451.56,1430.52,1442.59,37914000,1442.59\n"
                     "2017-02-01,1449.14,1452.98,1430.13,1436.04,118222323,1436.04\n"
            << QByteArrayList();
        // A range that starts after the last bar still answers 200, with the header alone.
        QTest::newRow("history after the last bar")
            << "/table.csv?s=AAPL&e=14&d=11&f=2026&g=d&b=30&a=11&c=2017&ignore=.csv" << 200
            << QByteArray(header) << QByteArrayList();
        // A start long before the data and an inclusive end on day 2 of month 0 return the single
        // bar lying on that end day.
        QTest::newRow("history from the start")
            << "/table.csv?s=YHOO&e=2&d=0&f=2015&g=d&b=1&a=0&c=2000&ignore=.csv" << 200
            << QByteArray(header) + "2015-01-02,50.66,50.78,49.47,50.17,11924473,50.17\n"
            << QByteArrayList();
        QTest::newRow("history of an unknown symbol") << "/table.csv?s=NOPE&g=d" << 404
                                                      << QByteArray() << QByteArrayList();
        // e=31 with d=1 names day 31 of the second month, which does not exist, so the request is
        // refused with 400.
        QTest::newRow("history with a bad date") << "/table.csv?s=AAPL&e=31&d=1&f=2017" << 400
                                                 << QByteArray() << QByteArrayList();
        QTest::newRow("suggestions")
            << "/autoc?query=tes&callback=YAHOO.Finance.SymbolSuggest.ssCallback" << 200
            << QByteArray("YAHOO.Finance.SymbolSuggest.ssCallback({\"ResultSet\":{\"Query\":"
                          "\"tes\",\"Result\":[{\"symbol\":\"TSLA\",\"name\": \"Tesla Inc.\","
                          "\"exch\": \"NMS\",\"type\": \"S\",\"exchDisp\":\"NASDAQ\","
                          "\"typeDisp\":\"Equity\"}]}});")
            << QByteArrayList();
        // Without a callback parameter the row checks only parts: a caret query finds the index
        // symbol, typed as an index.
        QTest::newRow("suggestions of an index") << "/autoc?query=%5Eov" << 200 << QByteArray()
                                                 << QByteArrayList{"\"symbol\":\"^OV5\"",
                                                                   "\"typeDisp\":\"Index\""};
        QTest::newRow("no suggestions") << "/autoc?query=&callback=cb" << 200
                                        << QByteArray("cb({\"ResultSet\":{\"Query\":\"\",\"Result\":[]}});")
                                        << QByteArrayList();
        QTest::newRow("index members") << "/ov/index/_ov5.csv" << 200 << QByteArray()
                                       << QByteArrayList{"AAPL,Apple Inc.\n", "YHOO,Yahoo! Inc.\n"};
        QTest::newRow("unknown index") << "/ov/index/_dji.csv" << 404 << QByteArray()
                                       << QByteArrayList();
        // %2F decodes to a slash, so this asks for a file beside the index folder; the service
        // answers 404 instead of serving it.
        QTest::newRow("index outside its folder") << "/ov/index/..%2Ffundamentals.csv" << 404
                                                  << QByteArray() << QByteArrayList();
        QTest::newRow("updates page") << "/updates.htm" << 200 << QByteArray()
                                      << QByteArrayList{"\nOV:1.1.01.12.2026\n"};
        QTest::newRow("home page") << "/" << 200 << QByteArray() << QByteArrayList{"<html>"};
        QTest::newRow("unknown page") << "/tool001.html" << 404 << QByteArray()
                                      << QByteArrayList();
        // The web information tabs' pages: a company page from the sample
        // data, whatever form of the symbol the tab writes.
        const QByteArrayList apple = {"<h1>Apple Inc.</h1>", "NasdaqNM", "169.23 (2017-12-29)"};
        // Each tab row writes the symbol in its own form (query key, path segment, lower case, an
        // exchange prefix before %3A) and expects the same company page.
        QTest::newRow("quotes portal tab") << "/q?s=AAPL" << 200 << QByteArray() << apple;
        QTest::newRow("finance search tab") << "/finance?q=NASDAQ%3AAAPL" << 200 << QByteArray() << apple;
        QTest::newRow("stock quote tab") << "/detail/stock_quote?Symbol=aapl" << 200 << QByteArray() << apple;
        QTest::newRow("quote data tab") << "/quotes/AAPL" << 200 << QByteArray() << apple;
        QTest::newRow("stock page tab") << "/stock/AAPL" << 200 << QByteArray() << apple;
        QTest::newRow("news tab") << "/eresearch/goto/evaluate/news/basicNews.jhtml?symbols=AAPL" << 200
                                  << QByteArray() << apple;
        QTest::newRow("quote tab") << "/quote/quote.html?symb=AAPL" << 200 << QByteArray() << apple;
        QTest::newRow("ticker tab") << "/apps/quote?ticker=AAPL" << 200 << QByteArray() << apple;
        QTest::newRow("quote search tab")
            << "/quotes/main.html?symbol_or_name=AAPL&type=usstock&submit=Go&sym_name_switch=symbol" << 200
            << QByteArray() << apple;
        QTest::newRow("share search tab") << "/suchergebnis.asp?frmAktiensucheTextfeld=AAPL" << 200
                                          << QByteArray() << apple;
        QTest::newRow("symbol without its extension") << "/apps/quote?ticker=%5EOV5" << 200 << QByteArray()
                                                      << QByteArrayList{"Orvanta Sample Five", "DJI"};
        // The page address sits percent-encoded in u=; a known page inside it gives the company
        // page, an unknown one (next row) gives 404.
        QTest::newRow("translated tab")
            << "/translate?hl=en&u=http%3A%2F%2F127.0.0.1%3A8642%2Fsuchergebnis.asp%3FfrmAktiensucheTextfeld%3DAAPL"
               "&sl=de&tl=en"
            << 200 << QByteArray() << apple;
        QTest::newRow("translated unknown page") << "/translate?hl=en&u=http%3A%2F%2Fx%2Ftool001.html" << 404
                                                 << QByteArray() << QByteArrayList();
        // %3Cb%3E decodes to <b>; markup given as a symbol is answered 404.
        QTest::newRow("unknown company") << "/q?s=%3Cb%3E" << 404 << QByteArray() << QByteArrayList();
    }

    void paths()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArrayList, parts);
        Downloader downloader;
        const QByteArray reply = downloader.get(m_service.baseUrl() + target);
        QCOMPARE(downloader.httpStatus(), status);
        // With both columns empty, as in "no symbol", the reply must be exactly empty; a row with
        // parts and no body skips the exact comparison.
        if (!body.isEmpty() || parts.isEmpty())
            QCOMPARE(reply, body);
        for (const QByteArray &part : parts)
            QVERIFY2(reply.contains(part), reply.left(300).constData());
    }

    void logsEachRequestLine()
    {
        // Clears what earlier slots logged on the shared service.
        m_service.clearRequests();
        Downloader downloader;
        downloader.get(m_service.baseUrl() + "/d/quotes.csv?s=%5EOV5&f=n&e=.csv");
        downloader.get(m_service.baseUrl() + "/missing");
        // Waits for two logged lines; the 404 request is logged like any other, its target kept
        // percent-encoded as sent.
        QVERIFY(m_service.waitForRequests(2));
        QCOMPARE(m_service.requests(),
                 QStringList({"GET /d/quotes.csv?s=%5EOV5&f=n&e=.csv HTTP/1.1",
                              "GET /missing HTTP/1.1"}));
    }

    // The data folder is read on every request: a test may change it.
    void servesChangedData()
    {
        // A service of its own, so writing into its data folder leaves the shared service's data
        // alone.
        QTemporaryDir folder;
        LoopbackService service(folder.path());
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        Downloader downloader;
        const QString url = service.baseUrl() + "/table.csv?s=NEW&g=d";
        // Before the file exists the symbol is unknown: empty body and 404.
        QCOMPARE(downloader.get(url), QByteArray());
        QCOMPARE(downloader.httpStatus(), 404);
        const QByteArray rows = "2024-03-08,2,3,1,2.5,100,2.5\n2024-03-07,1,2,1,1.5,90,1.5\n";
        QVERIFY(TestSupport::writeFile(folder.path() + "/history/NEW.csv", header + rows));
        // The same running service now serves the file written after it started.
        QCOMPARE(downloader.get(url), header + rows);
        // A file that is not a price file is the service's fault.
        QVERIFY(TestSupport::writeFile(folder.path() + "/history/NEW.csv", "no header\n"));
        // A file without the header is answered 500 with an empty body.
        QCOMPARE(downloader.get(url), QByteArray());
        QCOMPARE(downloader.httpStatus(), 500);
    }

    void refusesATakenPort()
    {
        // Starts the server program on the shared service's port; it must exit within ten seconds
        // with code 1 and "cannot listen", leaving the first service running.
        QProcess second;
        second.start(LoopbackService::serverPath(),
                     {"--port", QString::number(m_service.port())});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("cannot listen"));
        QVERIFY(m_service.isRunning());
    }
};

ORVANTA_TEST_MAIN(TestQuotesServer)
#include "tst_quotesserver.moc"

// Quotes-service queries: the exact requests they send, what they make of
// the replies of the loopback service, and failures.

#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "data/Informator.h"

#include "VTools/SettingsStore.h"

#include <QTcpSocket>

using QVBexorData::Informator;
using QVBexorData::Quote;
using TestSupport::LoopbackService;

namespace {

// Answers every request with one fixed body: for reply forms the loopback
// service never sends.
class FixedReplyServer : public TestSupport::ReplyServer
{
public:
    // The lambda captures the body by value and ignores the request bytes it is handed, so every
    // request on any path gets the same 200 reply.
    explicit FixedReplyServer(const QByteArray &body)
        : ReplyServer([body](QTcpSocket *socket, const QByteArray &) { reply(socket, "200 OK", body); })
    {
    }
};

// Points later Informator queries at another base URL. Tests call it before constructing the
// Informator that should use it, and init puts the loopback service back before the next test.
void useService(const QString &url)
{
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), url);
}

// Builds plain symbols that need no percent-encoding. For example, count 3 gives S0, S1 and S2,
// and a count of zero gives an empty list.
QStringList numbered(int count)
{
    QStringList symbols;
    for (int i = 0; i < count; ++i)
        symbols << QStringLiteral("S%1").arg(i);
    return symbols;
}

// The caller passes s already encoded, as in "%5EGDAXI". The two-argument arg fills %1 and %2 in
// one pass, so a "%5" inside an inserted symbol is never read as a placeholder.
QString quotesLine(const QString &s, const QString &f)
{
    return QStringLiteral("GET /d/quotes.csv?s=%1&f=%2&e=.csv HTTP/1.1").arg(s, f);
}

// The request lines of getSymbolsData over `count` numbered symbols, cut
// into the given batch sizes (the last one holding what is left).
QStringList batchLines(int count, const QList<int> &sizes)
{
    // Example: batchLines(250, {102, 101, 47}) gives three lines holding S0..S101, S102..S202 and
    // S203..S249. A trailing size of 0 takes mid past the end, so the join is empty and the line
    // reads "s=&f=snx", the empty request expected after an exactly full batch.
    const QStringList symbols = numbered(count);
    QStringList lines;
    int start = 0;
    for (const int size : sizes) {
        lines << quotesLine(symbols.mid(start, size).join('+'), "snx");
        start += size;
    }
    return lines;
}

} // namespace

class TestInformator : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase, after the data folder is filled, and shared by every test.
    std::unique_ptr<LoopbackService> m_service;
    // Holds the copied sample data the service reads. It is removed when the test object is
    // destroyed.
    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        // The three copied files are the ones the reply tests query: the fundamentals record,
        // AAPL's history and ^OV5's history.
        const QString sample = LoopbackService::sampleDataFolder();
        const QString folder = m_data.path();
        for (const char *file : {"fundamentals.csv", "history/AAPL.csv", "history/^OV5.csv"})
            QVERIFY(TestSupport::writeFile(folder + '/' + file,
                                           TestSupport::readFile(sample + '/' + file)));
        // BROKEN is a history file the service cannot read as prices. The failures table's "500"
        // row queries it.
        QVERIFY(TestSupport::writeFile(folder + "/history/BROKEN.csv", "not a price file\n"));
        m_service = std::make_unique<LoopbackService>(folder);
        // A failure in initTestCase stops all the test functions, so no test runs without a
        // started service.
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    }

    void init()
    {
        // Runs before every test function and data row. parse, failures and baseUrls point the
        // settings elsewhere, and clearing the recorded requests lets requestLines compare only
        // its own.
        m_service->useAsService();
        m_service->clearRequests();
    }

    // Each row fixes the encoding rules: '^' becomes %5E, '=' %3D, '&' %26, '#' %23, a space %20,
    // and '+' inside a symbol %2B, while the '+' between symbols stays literal. The first batch
    // holds up to 102 symbols and later ones up to 101. A batch that is exactly full is followed
    // by one empty request, so 203 symbols send 102, 101 and then none.
    void requestLines_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("today's quote") << "currentDayQuote" << QStringList{"AAPL"} << ""
                                       << QStringList{quotesLine("AAPL", "l1d1t1ohgv")};
        QTest::newRow("index symbol") << "currentDayQuote" << QStringList{"^GDAXI"} << ""
                                      << QStringList{quotesLine("%5EGDAXI", "l1d1t1ohgv")};
        QTest::newRow("name") << "symbolToName" << QStringList{"ADS.DE"} << ""
                              << QStringList{quotesLine("ADS.DE", "n")};
        QTest::newRow("fields") << "getSymbolData" << QStringList{"EURUSD=X"} << "ncl1"
                                << QStringList{quotesLine("EURUSD%3DX", "ncl1")};
        QTest::newRow("symbol cannot add a key")
            << "getSymbolData" << QStringList{"A&f=x"} << "n"
            << QStringList{quotesLine("A%26f%3Dx", "n")};
        QTest::newRow("symbol cannot cut the request")
            << "getSymbolData" << QStringList{"A#B C"} << "n"
            << QStringList{quotesLine("A%23B%20C", "n")};
        QTest::newRow("plus inside a symbol") << "getSymbolsData" << QStringList{"A+B", "^C"}
                                              << "snx" << QStringList{quotesLine("A%2BB+%5EC", "snx")};
        QTest::newRow("no symbols") << "getSymbolsData" << QStringList() << "snx"
                                    << QStringList{quotesLine("", "snx")};
        QTest::newRow("one symbol") << "getSymbolsData" << numbered(1) << "snx"
                                    << batchLines(1, {1});
        QTest::newRow("first batch short") << "getSymbolsData" << numbered(101) << "snx"
                                           << batchLines(101, {101});
        QTest::newRow("first batch full") << "getSymbolsData" << numbered(102) << "snx"
                                          << batchLines(102, {102, 0});
        QTest::newRow("one over") << "getSymbolsData" << numbered(103) << "snx"
                                  << batchLines(103, {102, 1});
        QTest::newRow("two full batches") << "getSymbolsData" << numbered(203) << "snx"
                                          << batchLines(203, {102, 101, 0});
        QTest::newRow("three batches") << "getSymbolsData" << numbered(250) << "snx"
                                       << batchLines(250, {102, 101, 47});
    }

    // Single-symbol queries use only symbols.first(), so their rows carry exactly one symbol. The
    // query's return value is ignored; only the request lines matter here.
    void requestLines()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, symbols);
        QFETCH(QString, fields);
        QFETCH(QStringList, lines);
        Informator informator;
        if (query == "currentDayQuote")
            informator.currentDayQuote(symbols.first());
        else if (query == "symbolToName")
            informator.symbolToName(symbols.first());
        else if (query == "getSymbolData")
            informator.getSymbolData(symbols.first(), fields);
        else
            informator.getSymbolsData(symbols, fields);
        // Waits for the expected count before comparing. Even the "no symbols" row expects one
        // request.
        QVERIFY(m_service->waitForRequests(lines.size()));
        QCOMPARE(m_service->requests(), lines);
    }

    // The expected values are those of the copied sample data.
    void replies()
    {
        Informator informator;
        const Quote today = informator.currentDayQuote("AAPL");
        QCOMPARE(today.datetime(), QDateTime(QDate(2017, 12, 29), QTime(16, 0), Qt::LocalTime));
        QCOMPARE(today.close(), 169.23f);
        QCOMPARE(today.open(), 170.52f);
        QCOMPARE(today.high(), 170.59f);
        QCOMPARE(today.low(), 169.22f);
        QCOMPARE(today.volume(), qint64(25643711));
        QVERIFY(today.isValid());

        // The single-value queries hand back the raw reply line, quotes and CR LF included. The
        // list queries strip both and give one entry per symbol; an unknown symbol like XYZ still
        // yields a row of N/A.
        QCOMPARE(informator.symbolToName("AAPL"), QString("\"Apple Inc.\"\r\n"));
        // The lowercase query still gets the AAPL row.
        QCOMPARE(informator.getSymbolData("aapl", "snl1"), QString("\"AAPL\",\"Apple Inc.\",169.23\r\n"));
        QCOMPARE(informator.getSymbolsData({"AAPL", "^OV5", "XYZ"}, "snx"),
                 QStringList({"AAPL,Apple Inc.,NasdaqNM", "^OV5,Orvanta Sample Five,DJI",
                              "XYZ,N/A,N/A"}));
        QCOMPARE(informator.symbolsToNames({"AAPL"}), QStringList({"Apple Inc."}));
        // The fundamentals record's twenty fields, in one line.
        const QString fundamentals =
            informator.getSymbolData("AAPL", "nxe7e8e9j1j4rr5yb4dep5p6qr1r6s7c4");
        QVERIFY(fundamentals.endsWith("\r\n"));
        // The count of 20 holds only because no field value contains a comma.
        QCOMPARE(fundamentals.trimmed().split(',').size(), 20);
    }

    // Under a German locale the trade date and the "4:00pm" time still read:
    // the service's forms are not the user's. Run by CTest a second time
    // with LC_ALL=de_DE.UTF-8, so that the system locale is German as well.
    void currentDayQuoteUnderGermanLocale()
    {
        // On the German run this proves the system locale really changed, so the run does not
        // quietly repeat the default case.
        if (qgetenv("LC_ALL").startsWith("de"))
            QCOMPARE(QLocale::system().language(), QLocale::German);
        // The default locale is restored before the checks, because a failing QCOMPARE returns at
        // once and would leave German as the default for later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Quote today = Informator().currentDayQuote("AAPL");
        QLocale::setDefault(previous);
        QCOMPARE(today.datetime(), QDateTime(QDate(2017, 12, 29), QTime(16, 0), Qt::LocalTime));
        QCOMPARE(today.close(), 169.23f);
        QCOMPARE(today.volume(), qint64(25643711));
    }

    // Replies in forms the loopback service does not send.
    void parse_data()
    {
        // close and volume of -1 with an invalid datetime mean no quote was made. The lines column
        // shows that getSymbolsData lists a rejected row anyway, with its quotes removed.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QDateTime>("datetime");
        QTest::addColumn<float>("close");
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<QStringList>("lines"); // of getSymbolsData over the same reply

        // The replies write this day month-first, as 3/8/2024.
        const QDate day(2024, 3, 8);
        // The 12-hour times map as follows: 9:35am to 09:35, 12:00pm to 12:00, 12:10am to 00:10
        // and 4:00pm to 16:00.
        QTest::newRow("morning") << QByteArray("1.5,\"3/8/2024\",\"9:35am\",1,2,1,700\r\n")
                                 << QDateTime(day, QTime(9, 35)) << 1.5f << qint64(700)
                                 << QStringList{"1.5,3/8/2024,9:35am,1,2,1,700"};
        QTest::newRow("noon") << QByteArray("1.5,\"3/8/2024\",\"12:00pm\",1,2,1,700\r\n")
                              << QDateTime(day, QTime(12, 0)) << 1.5f << qint64(700)
                              << QStringList{"1.5,3/8/2024,12:00pm,1,2,1,700"};
        QTest::newRow("midnight") << QByteArray("1.5,\"3/8/2024\",\"12:10am\",1,2,1,700\r\n")
                                  << QDateTime(day, QTime(0, 10)) << 1.5f << qint64(700)
                                  << QStringList{"1.5,3/8/2024,12:10am,1,2,1,700"};
        QTest::newRow("last line without line end")
            << QByteArray("2,\"3/8/2024\",\"4:00pm\",1,2,1,5")
            << QDateTime(day, QTime(16, 0)) << 2.0f << qint64(5)
            << QStringList{"2,3/8/2024,4:00pm,1,2,1,5"};
        // All-N/A fields still make a quote, with a null date and time and zero close and volume,
        // unlike the rejected rows below.
        QTest::newRow("not a number") << QByteArray("N/A,\"N/A\",\"N/A\",N/A,N/A,N/A,N/A\r\n")
                                      << QDateTime(QDate(), QTime(), Qt::LocalTime) << 0.0f
                                      << qint64(0) << QStringList{"N/A,N/A,N/A,N/A,N/A,N/A,N/A"};
        // A row missing its volume field is rejected as a whole.
        QTest::newRow("six fields") << QByteArray("1,\"3/8/2024\",\"4:00pm\",1,2,1\r\n")
                                    << QDateTime() << -1.0f << qint64(-1)
                                    << QStringList{"1,3/8/2024,4:00pm,1,2,1"};
        // An empty reply gives neither a quote nor any line.
        QTest::newRow("empty") << QByteArray() << QDateTime() << -1.0f << qint64(-1)
                               << QStringList();
        // Prices no market has are no quote: the row is still listed.
        QTest::newRow("infinite close") << QByteArray("inf,\"3/8/2024\",\"4:00pm\",1,2,1,5\r\n")
                                        << QDateTime() << -1.0f << qint64(-1)
                                        << QStringList{"inf,3/8/2024,4:00pm,1,2,1,5"};
        QTest::newRow("negative open") << QByteArray("2,\"3/8/2024\",\"4:00pm\",-5,2,1,5\r\n")
                                       << QDateTime() << -1.0f << qint64(-1)
                                       << QStringList{"2,3/8/2024,4:00pm,-5,2,1,5"};
        QTest::newRow("close above any market") << QByteArray("2e9,\"3/8/2024\",\"4:00pm\",1,2,1,5\r\n")
                                                << QDateTime() << -1.0f << qint64(-1)
                                                << QStringList{"2e9,3/8/2024,4:00pm,1,2,1,5"};
        // Other services and proxies end lines with LF alone; a reply of
        // two rows answers with its first.
        QTest::newRow("LF line end") << QByteArray("1.5,\"3/8/2024\",\"9:35am\",1,2,1,700\n")
                                     << QDateTime(day, QTime(9, 35)) << 1.5f << qint64(700)
                                     << QStringList{"1.5,3/8/2024,9:35am,1,2,1,700"};
        QTest::newRow("two rows, LF")
            << QByteArray("1.5,\"3/8/2024\",\"9:35am\",1,2,1,700\n2,\"3/7/2024\",\"4:00pm\",1,2,1,5\n")
            << QDateTime(day, QTime(9, 35)) << 1.5f << qint64(700)
            << QStringList{"1.5,3/8/2024,9:35am,1,2,1,700", "2,3/7/2024,4:00pm,1,2,1,5"};
        QTest::newRow("two rows, CR LF")
            << QByteArray("1.5,\"3/8/2024\",\"9:35am\",1,2,1,700\r\n2,\"3/7/2024\",\"4:00pm\",1,2,1,5\r\n")
            << QDateTime(day, QTime(9, 35)) << 1.5f << qint64(700)
            << QStringList{"1.5,3/8/2024,9:35am,1,2,1,700", "2,3/7/2024,4:00pm,1,2,1,5"};
        QTest::newRow("two rows, mixed line ends, the last without one")
            << QByteArray("1.5,\"3/8/2024\",\"9:35am\",1,2,1,700\n2,\"3/7/2024\",\"4:00pm\",1,2,1,5")
            << QDateTime(day, QTime(9, 35)) << 1.5f << qint64(700)
            << QStringList{"1.5,3/8/2024,9:35am,1,2,1,700", "2,3/7/2024,4:00pm,1,2,1,5"};
    }

    // The server lives until the function returns and answers both queries with the same reply.
    // init restores the loopback URL for the next row.
    void parse()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QDateTime, datetime);
        QFETCH(float, close);
        QFETCH(qint64, volume);
        QFETCH(QStringList, lines);
        FixedReplyServer server(reply);
        useService(server.baseUrl());
        Informator informator;
        const Quote quote = informator.currentDayQuote("X");
        QCOMPARE(quote.datetime(), datetime);
        QCOMPARE(quote.close(), close);
        QCOMPARE(quote.volume(), volume);
        QCOMPARE(informator.getSymbolsData({"X"}, "l1d1t1ohgv"), lines);
    }

    // A reply that is not a 200 is no data: every query comes back empty.
    void failures_data()
    {
        // The "%service" placeholder is replaced in failures with the loopback service's base URL.
        QTest::addColumn<QString>("base"); // %service: the loopback service
        QTest::addColumn<QString>("symbol");
        QTest::newRow("404") << "%service/no/such/prefix" << "AAPL";
        QTest::newRow("500") << "%service" << "BROKEN";
        // Port 1 on the loopback address is expected to refuse the connection, so no HTTP reply
        // arrives at all.
        QTest::newRow("refused") << "http://127.0.0.1:1" << "AAPL";
    }

    void failures()
    {
        QFETCH(QString, base);
        QFETCH(QString, symbol);
        // replace edits the fetched copy in place before it becomes the setting.
        useService(base.replace("%service", m_service->baseUrl()));
        Informator informator;
        const Quote quote = informator.currentDayQuote(symbol);
        QVERIFY(!quote.isValid());
        QCOMPARE(quote.close(), -1.0f);
        QCOMPARE(informator.symbolToName(symbol), QString());
        QCOMPARE(informator.getSymbolData(symbol, "ncl1"), QString());
        // Even two symbols give an empty list rather than one empty entry per symbol.
        QCOMPARE(informator.getSymbolsData({symbol, symbol}, "snx"), QStringList());
    }

    // An unset or empty setting falls back to port 8642. Surrounding spaces and trailing slashes
    // are trimmed, and a path is kept.
    void baseUrls_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("url");
        QTest::newRow("not set") << QVariant() << "http://127.0.0.1:8642";
        QTest::newRow("empty") << QVariant("") << "http://127.0.0.1:8642";
        QTest::newRow("trailing slashes") << QVariant(" http://127.0.0.1:9000// ")
                                          << "http://127.0.0.1:9000";
        QTest::newRow("with a path") << QVariant("http://127.0.0.1:9000/svc")
                                     << "http://127.0.0.1:9000/svc";
    }

    void baseUrls()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, url);
        // Both keys are cleared first so the "not set" row does not see the previous row's value.
        // Both are then set alike because both getters are compared against one url. Removal needs
        // fullKey, while setValue takes the short key.
        for (const QString key : {"QuotesServiceUrl", "MakerSiteUrl"}) {
            VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey(key));
            if (setting.isValid())
                VTools::SettingsStore::setValue(key, setting);
        }
        QCOMPARE(Informator::quotesServiceUrl(), url);
        QCOMPARE(Informator::makerSiteUrl(), url);
    }

    // QStringList comparison is ordered, so the order of the defaults is checked too.
    void defaultSymbols()
    {
        QCOMPARE(Informator::defaultSymbols(),
                 QStringList({"ADS.DE", "MAN.DE", "AAPL", "MSFT", "UTX"}));
    }
};

ORVANTA_TEST_MAIN(TestInformator)
#include "tst_informator.moc"

// Fundamentals database: the file's schema, the first meeting of a symbol
// (download and store) and every later one (read back), values that carry
// quotes or try to change a statement, the service's reply forms, failed
// downloads, imported series, the refresh, and a worker thread's connection.

#include "support/LoopbackService.h"
#include "support/MessageLog.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "ServiceData.h"

#include "data/FundamentalsQueue.h"
#include "data/Informator.h"
#include "data/MetaData.h"

#include "VTools/SettingsStore.h"

#include <QProcess>
#include <QElapsedTimer>
#include <QUrlQuery>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTcpSocket>
#include <QTimer>

using QVBexorData::Informator;
using QVBexorData::MetaData;
using TestSupport::FakeService;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

namespace {

// Read once from MetaData itself, so the expected request lines below follow the field list the
// class really sends rather than a copy kept here.
const QString kFields = MetaData::serviceFields();

// Builds the exact first line of the request that a fundamentals download makes for one symbol;
// the tests pass the symbol in capitals, because setSymbol("abc") is expected to ask for ABC.
QString quotesLine(const QString &symbol)
{
    // The pair fills %1 with the symbol and %2 with the field list, in that order; the symbol is
    // put in as it is, without URL encoding.
    return QStringLiteral("GET /d/quotes.csv?s=%1&f=%2&e=.csv HTTP/1.1").arg(symbol, kFields);
}

// Runs the sqlite3 shell on the database file: an outside look at what the
// program wrote.
QString sqlite(const QString &command)
{
    // Run with the database file as first argument and the statement as second, so the shell reads
    // the same file the program uses, including after setStoragePath points it at another folder.
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {MetaData::databaseFile(), command});
    // On a time-out after 10 s or a non-zero exit, the returned text starts with "sqlite3 failed:
    // " and carries stderr; it matches no expected output, so the comparing test fails and shows
    // why.
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") + shell.errorString()
               + QString::fromLocal8Bit(shell.readAllStandardError());
    // The shell's default list mode joins columns with '|' and ends each row with '\n', e.g.
    // "ABC|ABC Corp|18.42|USD|03 Feb 2014\n"; a statement with no result, such as DELETE, gives an
    // empty string.
    return QString::fromUtf8(shell.readAllStandardOutput());
}

// A whole HTTP answer with `status` and `body`, as a service sends it.
QByteArray answer(int status, const QByteArray &body)
{
    // Content-Length is the body's own size, e.g. 9 for "Not Found", so a client reads exactly the
    // body; the reason phrase is "Status" for every code, so only the number tells codes apart.
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Takes the list by value and sorts the copy, so results of lockalSymbols and allLockalSymbols can
// be compared without depending on the order the database returns.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Replies with a 200 and 20 or more commas that are no fundamentals row: an
// error in JSON or in words, a page behind a byte-order mark, a row of
// nothing (what the service sends for a symbol it does not know), a price
// row, and a row whose figures are words.
QList<QPair<const char *, QByteArray>> hostileReplies()
{
    // Twenty N/A fields, quoted at indexes 0, 1, 16, 17 and 19 and bare elsewhere, so the row
    // mixes both spellings in one reply.
    QByteArrayList na;
    for (int i = 0; i < 20; ++i)
        na << (i < 2 || i == 16 || i == 17 || i == 19 ? "\"N/A\"" : "N/A");
    // Twenty plausible fields: a quoted name, a quoted exchange and "1.5" for the rest; `huge` is
    // copied before index 8 becomes a word, so its only fault is the oversized P/E.
    QByteArrayList words;
    for (int i = 0; i < 20; ++i)
        words << "1.5";
    words[0] = "\"Acme\"";
    words[1] = "\"NYSE\"";
    QByteArrayList huge = words;
    words[8] = "\"see our website\"";
    // A P/E of 1e309, and of 1e39: too large for a double, too large for a
    // float, which is what the filters read.
    huge[7] = "1" + QByteArray(309, '0');
    QByteArrayList beyondFloat = huge;
    // 1e39 fits a double but not a float, whose largest finite value is about 3.4e38.
    beyondFloat[7] = "1" + QByteArray(39, '0');
    // Every entry here is meant to be refused: replyFields expects parseReply to reject each body,
    // and refusedReplyKeepsTheStoredRecord sends each one with status 200.
    return {
        {"JSON error", "{\"error\":{\"code\":503,\"message\":\"Service Unavailable\",\"retry\":"
                       "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21]}}\r\n"},
        {"rate limit error", "Error: rate limit exceeded" + QByteArray(24, ',') + "\r\n"},
        {"byte-order mark before a page",
         "\xEF\xBB\xBF<html><head><title>Maintenance</title></head><body>"
             + QByteArray(22, ',') + "</body></html>\r\n"},
        {"20 empty fields", QByteArray(19, ',') + "\r\n"},
        {"20 times N/A", na.join(',') + "\r\n"},
        {"20 times N/A, unquoted", QByteArray("N/A,").repeated(19) + "N/A\r\n"},
        {"price row with a US date",
         "12/29/2017,170.52,170.59,169.22,169.23,25999900,169.23,170.52,170.59,169.22,169.23,"
         "25999900,169.23,170.52,170.59,169.22,169.23,25999900,169.23,170.52\r\n"},
        {"a figure that is a word", words.join(',') + "\r\n"},
        {"a name and 19 times N/A", "\"Apple Inc.\"," + QByteArray("N/A,").repeated(18) + "N/A\r\n"},
        {"a quota message and 19 times N/A",
         "\"Quota exceeded\"," + QByteArray("N/A,").repeated(18) + "N/A\r\n"},
        {"a name and 19 empty fields", "\"Apple Inc.\"" + QByteArray(19, ',') + "\r\n"},
        // An exchange or currency that says the service does not know it.
        // The exchange fix-up makes any exchange with N/A in it N/A.
        {"a name, an exchange with N/A in it and 18 times N/A",
         "\"Apple Inc.\",\"N/A (unlisted)\"," + QByteArray("N/A,").repeated(17) + "N/A\r\n"},
        {"a name, exchange none, 17 times N/A and currency null",
         "\"Apple Inc.\",\"none\"," + QByteArray("N/A,").repeated(17) + "null\r\n"},
        {"a name, exchange --, 17 empty fields and currency n/a",
         "\"Apple Inc.\",\"--\"" + QByteArray(18, ',') + "\"n/a\"\r\n"},
        {"a name, dividend dates - and none, every other field N/A",
         "\"Apple Inc.\"," + QByteArray("N/A,").repeated(14) + "\"-\",\"none\",N/A,N/A,N/A\r\n"},
        {"a figure too large for a double", huge.join(',') + "\r\n"},
        {"a figure too large for a float", beyondFloat.join(',') + "\r\n"},
    };
}

} // namespace

// One database file and one loopback service serve all slots, and QtTest runs the slots in the
// order they are declared, with init() before each; rows stored by one test stay in the file for
// the ones after it.
class TestMetaData : public QObject
{
    Q_OBJECT

    ServiceData m_data;
    // Created in initTestCase and deleted in cleanupTestCase; it is the default service each test
    // starts from.
    LoopbackService *m_service = nullptr;
    // The "03 Feb 2014" stamps expected in the lastupdate column below match this fixed date.
    TestSupport::FixedClock m_clock{QDateTime(QDate(2014, 2, 3), QTime(12, 0))};

private slots:
    void initTestCase()
    {
        // The service data holds symbols in capitals, the form in which setSymbol asks for them
        // and MetaData stores them.
        m_data.addCompany("ABC", "ABC Corp", "NYSE");
        m_data.addCompany("NAS", "Nas Inc.", "NasdaqNM");
        m_data.addCompany("O'REILLY", "O'Reilly Media", "NasdaqNM");
        m_data.addCompany("SLOW", "Slow Ltd.", "NYSE");
        m_service = new LoopbackService(m_data.path());
        // If the loopback service cannot listen, the whole case stops here with its error text.
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        // Also done in init() before every test, because several tests point the QuotesServiceUrl
        // setting at a fake server or a closed address and do not set it back.
        m_service->useAsService();
        // Opens, or creates, the shared database in the Informator folder; schemaOfANewDatabase
        // checks the file this produces.
        MetaData::setStoragePath(Informator::storagePath());
    }

    void cleanupTestCase() { delete m_service; }

    void init() { m_service->useAsService(); }

    void schemaOfANewDatabase()
    {
        // The file name is appended to the storage path as it stands, with no separator added.
        QCOMPARE(MetaData::databaseFile(), Informator::storagePath() + "_meta.tdb");
        // The columns after symbol, name through lastupdate, are the order of Record::m_strFields:
        // replyFields reads the name at 0, the exchange at 1, the currency at 19 and the stamp at
        // 20.
        QCOMPARE(sqlite(".schema"),
                 QStringLiteral(
                     "CREATE TABLE metadata ( symbol VARCHAR(16) PRIMARY KEY NOT NULL, "
                     "name VARCHAR(32), exchange VARCHAR(16), epsecy VARCHAR(16), "
                     "epseny VARCHAR(16), epsexq VARCHAR(16), marktkap VARCHAR(16), "
                     "ebitda VARCHAR(16), pe VARCHAR(16), peg VARCHAR(16), dy VARCHAR(16), "
                     "bookvalue VARCHAR(16), dividendsshare VARCHAR(16), "
                     "earningshare VARCHAR(16), pricesales VARCHAR(16), pricebook VARCHAR(16), "
                     "exdividenddate VARCHAR(16), dividenpaydate VARCHAR(16), "
                     "pepsecy VARCHAR(16), shortratio VARCHAR(16), currency VARCHAR(16), "
                     "lastupdate VARCHAR(16) );\n"
                     "CREATE TABLE version ( id INTEGER );\n"));
        // A new database gets a single version row with id 0.
        QCOMPARE(sqlite("SELECT id FROM version;"), QStringLiteral("0\n"));

        // The same folder again opens nothing new and adds no version row.
        MetaData::setStoragePath(Informator::storagePath());
        // Setting the same folder again must not add a second version row.
        QCOMPARE(sqlite("SELECT count(*) FROM version;"), QStringLiteral("1\n"));
    }

    // An empty database file, as an interrupted first start leaves it, gets
    // its tables too; a folder whose file has them gets no second set.
    void emptyDatabaseFileGetsItsTables()
    {
        // The temporary folder and its file are removed when this object leaves scope at the end
        // of the test.
        QTemporaryDir folder;
        // A zero-byte file, so the open finds a file that exists but holds no tables.
        QVERIFY(TestSupport::writeFile(folder.filePath("_meta.tdb"), QByteArray()));
        MetaData::setStoragePath(folder.path());
        // This is the sqlite3 shell's own layout for .tables: names padded and then a newline.
        QCOMPARE(sqlite(".tables"), QStringLiteral("metadata  version \n"));
        QCOMPARE(sqlite("SELECT count(*) FROM version;"), QStringLiteral("1\n"));
        // Opening it again, as a later start does, adds nothing.
        MetaData::setStoragePath(Informator::storagePath());
        MetaData::setStoragePath(folder.path());
        QCOMPARE(sqlite("SELECT count(*) FROM version;"), QStringLiteral("1\n"));
        // Needed before leaving: sqlite() reads MetaData::databaseFile(), which would otherwise
        // still point into the removed temporary folder for every later test.
        MetaData::setStoragePath(Informator::storagePath());
    }

    // The first meeting downloads and stores; every later one reads back.
    void firstMeetingDownloadsThenReads()
    {
        MetaData meta;
        // Only this test's requests are counted from here on.
        m_service->clearRequests();
        meta.setSymbol("abc");
        // One request only, sent with the symbol in capitals although it was set in lower case.
        QCOMPARE(m_service->requests(), QStringList{quotesLine("ABC")});
        // currentSymbol is static: one current record serves every MetaData instance.
        QCOMPARE(MetaData::currentSymbol(), QStringLiteral("ABC"));
        QCOMPARE(meta.name(), QStringLiteral("ABC Corp"));
        QCOMPARE(meta.exchange(), QStringLiteral("NYSE"));
        QCOMPARE(meta.pe(), QStringLiteral("18.42"));
        // The market value is kept as the text the service gave, scale letter included.
        QCOMPARE(meta.marketKapitalization(), QStringLiteral("868.9B"));
        QCOMPARE(meta.exDividendDate(), QStringLiteral("Nov 10"));
        QCOMPARE(meta.currency(), QStringLiteral("USD"));
        QCOMPARE(meta.lastUpdate(), QStringLiteral("03 Feb 2014"));
        // The first meeting has written the row with the fixed clock's date as its stamp.
        QCOMPARE(sqlite("SELECT symbol, name, pe, currency, lastupdate FROM metadata "
                        "WHERE symbol = 'ABC';"),
                 QStringLiteral("ABC|ABC Corp|18.42|USD|03 Feb 2014\n"));

        // Another symbol and back, in another letter case: read, not fetched.
        meta.setSymbol("NAS");
        // A second instance choosing ABC makes ABC current for all instances, so meta.name() below
        // gives ABC Corp although meta last chose NAS.
        MetaData other;
        other.setSymbol("Abc");
        QCOMPARE(meta.name(), QStringLiteral("ABC Corp"));
        // Two requests in all: NAS was fetched on its first meeting, while ABC in another letter
        // case was read back from its row.
        QCOMPARE(m_service->requests(), (QStringList{quotesLine("ABC"), quotesLine("NAS")}));

        // The current symbol again costs nothing, even with its row gone.
        QCOMPARE(sqlite("DELETE FROM metadata WHERE symbol = 'ABC';"), QString());
        // Same symbol as the current one, in any letter case: the in-memory record answers, so the
        // missing row is not noticed and nothing is fetched.
        meta.setSymbol("aBc");
        QCOMPARE(meta.name(), QStringLiteral("ABC Corp"));
        QCOMPARE(m_service->requests().size(), 2);
        // NAS is read from its row; ABC is then no longer current and has no row, so it is
        // downloaded again, the third request.
        meta.setSymbol("NAS");
        meta.setSymbol("ABC");
        QCOMPARE(m_service->requests().size(), 3);
    }

    void valuesWithQuotesRoundTrip()
    {
        MetaData meta;
        // First meeting: the quote inside the symbol goes into the request and into the row.
        meta.setSymbol("O'Reilly");
        QCOMPARE(meta.name(), QStringLiteral("O'Reilly Media"));
        meta.setSymbol("ABC");
        m_service->clearRequests();
        // Back to the symbol in lower case: read from its row, so the request list stays empty.
        meta.setSymbol("o'reilly");
        QCOMPARE(meta.name(), QStringLiteral("O'Reilly Media"));
        QCOMPARE(meta.exchange(), QStringLiteral("NasdaqNM"));
        QVERIFY(m_service->requests().isEmpty());
        // The stored key is the upper-cased symbol with its quote kept as it was.
        QVERIFY(MetaData::lockalSymbols({"NasdaqNM"}).contains("O'REILLY"));
    }

    void injectionChangesNothing()
    {
        MetaData meta;
        meta.setSymbol("ABC");
        meta.setSymbol("NAS");
        // Snapshot of every row before any hostile text reaches the database.
        const QString before = sqlite("SELECT * FROM metadata ORDER BY symbol;");
        QVERIFY(!before.isEmpty());

        // Exchange names shaped like SQL fragments match no stored exchange and return empty
        // lists.
        QCOMPARE(MetaData::lockalSymbols({"x' OR '1'='1"}), QStringList());
        QCOMPARE(MetaData::lockalSymbols({"NYSE' OR exchange <> '"}), QStringList());
        QCOMPARE(MetaData::lockalSymbols({"'); DELETE FROM metadata; --"}), QStringList());

        // A hostile symbol is only a symbol: it gets a row of its own and
        // touches no other.
        const QString hostile = "Z'); DELETE FROM METADATA; --";
        // The service data must know the symbol in capitals, the form in which it will be asked
        // for.
        m_data.addCompany(hostile.toUpper(), "Hostile Ltd.", "Elsewhere");
        meta.setSymbol(hostile);
        // The current symbol is the whole hostile text in capitals, kept as given.
        QCOMPARE(MetaData::currentSymbol(), hostile.toUpper());
        QCOMPARE(meta.exchange(), QStringLiteral("Elsewhere"));
        // The test's own query doubles each quote to write the symbol as an SQL literal, and
        // compares every other row with the snapshot, so no row was deleted or changed.
        QCOMPARE(sqlite("SELECT * FROM metadata WHERE symbol <> '" + hostile.toUpper().replace("'", "''")
                        + "' ORDER BY symbol;"),
                 before);
        QVERIFY(MetaData::allLockalSymbols().contains(hostile.toUpper()));
    }

    void lockalSymbols_data()
    {
        QTest::addColumn<QStringList>("exchanges");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("no exchange") << QStringList() << QStringList();
        QTest::newRow("one") << QStringList{"NYSE"} << QStringList{"ABC"};
        QTest::newRow("two") << QStringList{"NYSE", "NasdaqNM"}
                             << QStringList{"ABC", "NAS", "O'REILLY"};
        // Exchange matching keeps letter case: "nyse" finds nothing although NYSE rows exist.
        QTest::newRow("letter case counts") << QStringList{"nyse"} << QStringList();
        QTest::newRow("unknown") << QStringList{"Nowhere"} << QStringList();
    }

    void lockalSymbols()
    {
        QFETCH(QStringList, exchanges);
        QFETCH(QStringList, symbols);
        MetaData meta;
        // Each row of data first meets the three symbols, fetching them or reading them back, so
        // the expected lists do not depend on earlier tests.
        for (const char *symbol : {"ABC", "NAS", "O'REILLY"})
            meta.setSymbol(symbol);
        QCOMPARE(sorted(MetaData::lockalSymbols(exchanges)), symbols);
        // At least three, not exactly three, because earlier tests leave further rows in the
        // shared file.
        QVERIFY(MetaData::allLockalSymbols().size() >= 3);
    }

    void replyFields_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QString>("currency");

        // Fields "1" to "20" with a quoted name, exchange and currency, so index 2 holds "3",
        // which replyFields checks.
        QStringList twenty;
        for (int i = 1; i <= 20; ++i)
            twenty << QString::number(i);
        twenty[0] = "\"Acme\"";
        twenty[1] = "\"NYSE\"";
        twenty[19] = "\"EUR\"";
        QTest::newRow("20 fields") << twenty.join(',') + "\r\n" << true << "Acme" << "NYSE" << "EUR";
        // One field more than needed is accepted, and the extra one is dropped.
        QTest::newRow("21 fields: the last ignored")
            << (twenty + QStringList{"\"extra\""}).join(',') + "\r\n" << true << "Acme" << "NYSE"
            << "EUR";
        // One field short is refused.
        QTest::newRow("19 fields") << twenty.mid(0, 19).join(',') + "\r\n" << false << "" << ""
                                   << "";
        QStringList comma = twenty;
        comma[0] = "\"Acme, Inc.\"";
        // The quoted comma does not split the field, and the expected name comes back as "Acme
        // Inc." without it.
        QTest::newRow("comma in a quoted name")
            << comma.join(',') + "\r\n" << true << "Acme Inc." << "NYSE" << "EUR";
        QTest::newRow("empty reply") << "" << false << "" << "" << "";
        QTest::newRow("error page") << "<html><body>Not found</body></html>" << false << "" << ""
                                    << "";
        QTest::newRow("LF line end") << twenty.join(',') + "\n" << true << "Acme" << "NYSE" << "EUR";
        QTest::newRow("no line end") << twenty.join(',') << true << "Acme" << "NYSE" << "EUR";
        // Replies with enough commas that are not one fundamentals row.
        const QString history = "Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                                "2014-01-31,9.0,10.0,8.0,9.5,900,9.5\r\n"
                                "2014-01-30,8.0,9.0,7.0,8.5,800,8.5\r\n"
                                "2014-01-29,7.0,8.0,6.0,7.5,700,7.5\r\n";
        QTest::newRow("price history") << history << false << "" << "" << "";
        QTest::newRow("price history, LF")
            << QString(history).replace("\r\n", "\n") << false << "" << "" << "";
        QTest::newRow("price rows without header")
            << history.mid(history.indexOf('\n') + 1) << false << "" << "" << "";
        // Three groups of seven values make 21 fields, as many as the accepted row above, yet this
        // is refused: the field count alone does not decide.
        QTest::newRow("price table on one line")
            << "Date,Open,High,Low,Close,Volume,Adj Close,2014-01-31,9.0,10.0,8.0,9.5,900,9.5,"
               "2014-01-30,8.0,9.0,7.0,8.5,800,8.5"
            << false << "" << "" << "";
        // Two valid rows in one reply are refused rather than taking the first.
        QTest::newRow("rows of two symbols") << twenty.join(',') + "\r\n" + twenty.join(',') + "\r\n"
                                             << false << "" << "" << "";
        // A single line of 26 fields that is markup.
        QTest::newRow("one-line page with many commas")
            << "<p>" + QString(",").repeated(25) + "</p>" << false << "" << "" << "";
        for (const auto &hostile : hostileReplies())
            QTest::newRow(hostile.first) << QString::fromLatin1(hostile.second) << false << "" << ""
                                         << "";
        // A company the service knows by name only is still a record.
        QTest::newRow("name only, every figure N/A")
            << "\"Acme\",\"NYSE\"," + QString("N/A,").repeated(17) + "\"EUR\"\r\n" << true
            << "Acme" << "NYSE" << "EUR";
        // The largest figures a float holds, with and without a scale.
        QStringList large = twenty;
        // Thirty-nine digits, 3.4e38, just below a float's largest finite value of about
        // 3.4028e38.
        large[7] = "340000000000000000000000000000000000000";
        QTest::newRow("a figure just inside a float")
            << large.join(',') + "\r\n" << true << "Acme" << "NYSE" << "EUR";
        // Twenty-seven digits, 3.4e26, followed by the scale letter; 3.5e26 with the same letter
        // at 348 is refused.
        large[7] = "340000000000000000000000000T";
        QTest::newRow("a scaled figure just inside a float")
            << large.join(',') + "\r\n" << true << "Acme" << "NYSE" << "EUR";
        large[7] = "350000000000000000000000000T";
        QTest::newRow("a scaled figure beyond a float")
            << large.join(',') + "\r\n" << false << "" << "" << "";
        // A byte-order mark before a real row is passed over, while one before a page, among the
        // hostile replies, is refused.
        QTest::newRow("byte-order mark before a row")
            << QString::fromLatin1("\xEF\xBB\xBF") + twenty.join(',') + "\r\n" << true << "Acme"
            << "NYSE" << "EUR";
    }

    void replyFields()
    {
        QFETCH(QString, reply);
        QFETCH(bool, taken);
        // Field 0 is seeded so a refusal can be seen to leave the record as it was.
        MetaData::Record record;
        record.m_strFields[0] = "untouched";
        QString reason;
        // Refusals must set the reason string, which the refused branch checks.
        QCOMPARE(MetaData::parseReply("ACME", reply, &record, &reason), taken);
        if (!taken) {
            QCOMPARE(record.m_strFields[0], QStringLiteral("untouched"));
            QVERIFY(!reason.isEmpty());
            return;
        }
        QTEST(record.m_strFields[0], "name");
        QTEST(record.m_strFields[1], "exchange");
        QTEST(record.m_strFields[19], "currency");
        // The name-only row has N/A at index 2; every other accepted row of data has "3" there.
        if (record.m_strFields[2] != "N/A")
            QCOMPARE(record.m_strFields[2], QStringLiteral("3"));
        // Index 20 is the stamp, set from the fixed clock, not from the reply.
        QCOMPARE(record.m_strFields[20], QStringLiteral("03 Feb 2014"));
        // The record takes the symbol passed to parseReply, not anything in the reply.
        QCOMPARE(record.m_strSymbol, QStringLiteral("ACME"));
    }

    void exchangeFixUps_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("exchange");
        // The suffix decides the exchange in either letter case; a suffix with no entry, such as
        // .L, leaves N/A.
        QTest::newRow(".MA") << "TEF.MA" << "N/A" << "Madrid";
        QTest::newRow("lower-case .ma") << "tef.ma" << "N/A" << "Madrid";
        QTest::newRow(".OB") << "ABCD.OB" << "N/A" << "OTC BBM";
        QTest::newRow(".PK") << "ABCD.PK" << "N/A" << "Pink Sheets";
        QTest::newRow(".BC") << "ABC.BC" << "N/A" << "Barcelona";
        QTest::newRow(".L stays N/A") << "VOD.L" << "N/A" << "N/A";
        // Any reported exchange containing N/A is replaced as a whole, not only the N/A part.
        QTest::newRow("containing N/A is replaced whole") << "TEF.MA" << "x N/A y" << "Madrid";
        QTest::newRow("known exchange kept") << "TEF.MA" << "MCE" << "MCE";
    }

    void exchangeFixUps()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, reported);
        // Plain unquoted fields, so only the exchange at index 1 varies between rows of data.
        QStringList fields;
        for (int i = 0; i < 20; ++i)
            fields << "1";
        fields[0] = "Acme";
        fields[1] = reported;
        MetaData::Record record;
        // Called without the reason argument; the call must still accept the reply.
        QVERIFY(MetaData::parseReply(symbol, fields.join(','), &record));
        QTEST(record.m_strFields[1], "exchange");
    }

    // Reply forms the loopback service never sends, through the whole road.
    void shortAndLongReplies()
    {
        MetaData meta;
        // Name and exchange plus 17 figures from the loop below make 19 fields, one short.
        QStringList fields{"\"Short & Long\"", "\"NYSE\""};
        for (int i = 2; i < 19; ++i)
            fields << "1";
        {
            // Each fake service lives only inside its braces and stops serving when it is
            // destroyed.
            FakeService fake(fields.join(',').toLatin1() + "\r\n");
            fake.useAsService();
            meta.setSymbol("SHORT");
            // A refused reply is not asked for again: exactly one request.
            QCOMPARE(fake.requests().size(), 1);
        }
        // After a refusal there is no current record at all, and no row is written.
        QCOMPARE(MetaData::currentSymbol(), QString());
        QCOMPARE(meta.name(), QString());
        QCOMPARE(sqlite("SELECT count(*) FROM metadata WHERE symbol = 'SHORT';"), QStringLiteral("0\n"));

        // Currency plus one extra field make 21 fields, which is accepted with the extra dropped.
        fields << "\"USD\"" << "\"twenty-first\"";
        {
            FakeService fake(fields.join(',').toLatin1() + "\r\n");
            fake.useAsService();
            meta.setSymbol("LONG");
        }
        QCOMPARE(MetaData::currentSymbol(), QStringLiteral("LONG"));
        QCOMPARE(meta.currency(), QStringLiteral("USD"));
        QCOMPARE(sqlite("SELECT currency, lastupdate FROM metadata WHERE symbol = 'LONG';"),
                 QStringLiteral("USD|03 Feb 2014\n"));

        // A price history answered to the fundamentals query never becomes
        // the record: the next meeting asks again.
        {
            // A price history with LF line ends, with more than 20 commas in all.
            FakeService fake("Date,Open,High,Low,Close,Volume,Adj Close\n"
                             "2014-01-31,9.0,10.0,8.0,9.5,900,9.5\n"
                             "2014-01-30,8.0,9.0,7.0,8.5,800,8.5\n"
                             "2014-01-29,7.0,8.0,6.0,7.5,700,7.5\n");
            fake.useAsService();
            // TABLE is refused, LONG is read from its row without a request, and TABLE is asked
            // for again: two requests to this fake.
            meta.setSymbol("TABLE");
            meta.setSymbol("LONG");
            meta.setSymbol("TABLE");
            QCOMPARE(fake.requests().size(), 2);
        }
        QCOMPARE(MetaData::currentSymbol(), QString());
        QCOMPARE(sqlite("SELECT count(*) FROM metadata WHERE symbol = 'TABLE';"), QStringLiteral("0\n"));
    }

    // A reply that is no record, or a fetch that failed: a stored record
    // stays exactly as it was, the refresh names the cause, and a symbol
    // met for the first time gets no row.
    void refusedReplyKeepsTheStoredRecord_data()
    {
        // The whole answer is sent as raw bytes, so broken framing can be tested as well as
        // statuses.
        QTest::addColumn<QByteArray>("answer"); // the whole HTTP answer
        QTest::addColumn<bool>("hold");         // the connection stays open after it
        QTest::addColumn<QString>("cause");     // of the refresh's failure; empty: any
        for (const auto &hostile : hostileReplies())
            QTest::newRow(hostile.first) << answer(200, hostile.second) << false << QString();

        // Name, exchange, 17 figures and a currency: a valid 20-field row, sent behind error
        // statuses to show the status alone decides.
        const QByteArray record = "\"Keep & Sons\",\"NYSE\"," + QByteArray("1.5,").repeated(17)
                                  + "\"USD\"\r\n";
        // A head without Content-Length, so each row below adds its own length and connection
        // headers.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\n";
        QTest::newRow("HTTP 500") << answer(500, record) << false
                                  << "the quotes service answered with the error status 500";
        QTest::newRow("HTTP 404") << answer(404, "Not Found") << false
                                  << "the quotes service answered with the error status 404";
        QTest::newRow("redirect")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/d/quotes.csv\r\n"
                          "Content-Length: 0\r\nConnection: close\r\n\r\n")
            << false << "the quotes service answered with the error status 302";
        // Announces 5000 bytes, sends far fewer and closes.
        QTest::newRow("cut short")
            << head + "Content-Length: 5000\r\nConnection: close\r\n\r\n" + record << false
            << "the quotes service sent a reply that could not be used: the connection closed "
               "before the whole reply arrived";
        // Same short body but the connection is held open, so only the 1 s time-out set below ends
        // the wait.
        QTest::newRow("time-out") << head + "Content-Length: 5000\r\n\r\n" + record << true
                                  << "the quotes service sent a reply that could not be used: no "
                                     "complete reply within 1 s";
        // The limit in the message, 33554432, is 32 × 1024 × 1024 bytes.
        QTest::newRow("too large")
            << head + "Content-Length: 4000000000\r\nConnection: close\r\n\r\n" + record
            << false
            << "the quotes service sent a reply that could not be used: the reply is too large: "
               "it announces 4000000000 bytes, more than 33554432";
        QTest::newRow("random bytes")
            << answer(200, QByteArray("\x8f\x13\xa7Zq\x04\xd2\x7f,\x1b\xee\x02\x91\n\x05\xc4!\x17"
                                      "\xb9,\x0e\x83\r\x1f\xfa\x06"))
            << false << "the quotes service sent bytes that are not text";
        QTest::newRow("web page of several lines")
            << answer(200, "<html>\r\n<head><title>Down</title></head>\r\n<body>"
                           + QByteArray(22, ',') + "</body>\r\n</html>\r\n")
            << false << "the quotes service sent a web page or an error message";
    }

    void refusedReplyKeepsTheStoredRecord()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hold);
        QFETCH(QString, cause);
        // Added in each row of data; later rows find KEEP already stored.
        m_data.addCompany("KEEP", "Keep & Sons", "NYSE");
        MetaData meta;
        // Stored from the loopback service, which init() made the service again.
        meta.setSymbol("KEEP");
        QCOMPARE(meta.name(), QStringLiteral("Keep & Sons"));
        // Snapshot of the whole row, to compare byte for byte after the failed refresh.
        const QString stored = sqlite("SELECT * FROM metadata WHERE symbol = 'KEEP';");
        QVERIFY(stored.startsWith("KEEP|Keep & Sons|NYSE|"));

        int requests = 0;
        TestSupport::ReplyServer fake([&](QTcpSocket *socket, const QByteArray &) {
            // Counts each request the fake receives; two are expected, one for the refresh and one
            // for FIRSTMEET.
            ++requests;
            // Answered at once, the answer could arrive before the client's
            // network thread has seen its request written: it then leaves
            // the answer unread, takes the close for a lost connection and
            // sends the request again by itself, and the count is off by one.
            QTimer::singleShot(100, socket, [socket, answer, hold] {
                socket->write(answer);
                // With hold set the connection stays open after the answer, leaving the client to
                // time out.
                if (!hold)
                    socket->disconnectFromHost();
            });
        });
        VTools::SettingsStore::setValue("QuotesServiceUrl", fake.baseUrl());
        // One second keeps the time-out row short and matches the "within 1 s" text in its
        // expected cause.
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 1);
        const bool updated = meta.updateData();
        const QString error = meta.errorString();
        // The first meeting of a symbol goes to the same failing fake.
        meta.setSymbol("FIRSTMEET");
        const QString firstError = meta.errorString();
        // Set back before any check, because a failing QVERIFY returns at once and would leave 1 s
        // for all later tests; the service URL is restored by init() instead.
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 15);

        QVERIFY(!updated);
        // Exactly two: neither the refresh nor the first meeting asks again after its failure.
        QCOMPARE(requests, 2);
        QVERIFY2(error.startsWith("The fundamentals of KEEP were not updated: "), qPrintable(error));
        if (!cause.isEmpty()) {
            // The refresh and the first meeting report the same cause, each naming its own symbol.
            QCOMPARE(error, "The fundamentals of KEEP were not updated: " + cause + '.');
            QCOMPARE(firstError, "The fundamentals of FIRSTMEET were not updated: " + cause + '.');
        }
        QCOMPARE(sqlite("SELECT * FROM metadata WHERE symbol = 'KEEP';"), stored);
        // KEEP is no longer current after FIRSTMEET, so this reads the untouched row back from the
        // file.
        meta.setSymbol("KEEP");
        QCOMPARE(meta.name(), QStringLiteral("Keep & Sons"));
        QCOMPARE(meta.exchange(), QStringLiteral("NYSE"));
        // Still one row for KEEP under NYSE: the failure added no second row.
        QCOMPARE(MetaData::lockalSymbols({"NYSE"}).count("KEEP"), 1);

        QVERIFY(!firstError.isEmpty());
        QCOMPARE(sqlite("SELECT count(*) FROM metadata WHERE symbol = 'FIRSTMEET';"),
                 QStringLiteral("0\n"));
    }

    // A refresh whose reply does not know the exchange or the currency
    // keeps the real ones stored; the figures follow the reply, "N/A"
    // included.
    void unknownExchangeOrCurrencyKeepsTheStoredOne_data()
    {
        QTest::addColumn<QString>("exchange"); // in the reply
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("pe");
        // Name, exchange, P/E and currency joined with '|' as sqlite() prints them, compared with
        // both the stored row and the in-memory record.
        QTest::addColumn<QString>("row");      // name, exchange, pe, currency afterwards
        QTest::newRow("exchange N/A") << "\"N/A\"" << "\"USD\"" << "30.5"
                                      << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("exchange empty") << "" << "\"USD\"" << "30.5"
                                        << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("currency N/A") << "\"NasdaqGS\"" << "\"N/A\"" << "30.5"
                                      << "Apple Inc.|NasdaqGS|30.5|USD\n";
        QTest::newRow("exchange -") << "\"-\"" << "\"USD\"" << "30.5"
                                    << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("exchange - between blanks") << "\" - \"" << "\"USD\"" << "30.5"
                                                   << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("currency -, unquoted") << "\"NasdaqGS\"" << "-" << "30.5"
                                              << "Apple Inc.|NasdaqGS|30.5|USD\n";
        QTest::newRow("both N/A, P/E N/A") << "\"N/A\"" << "N/A" << "N/A"
                                           << "Apple Inc.|NasdaqNM|N/A|USD\n";
        QTest::newRow("both known") << "\"NYSE\"" << "\"EUR\"" << "30.5"
                                    << "Apple Inc.|NYSE|30.5|EUR\n";
        // Other ways of saying "not known", in any letter case.
        QTest::newRow("both n/a") << "\"n/a\"" << "\"n/a\"" << "30.5"
                                  << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("both NA") << "\"NA\"" << "NA" << "30.5" << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("both null") << "\"null\"" << "null" << "30.5"
                                   << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("both NULL between blanks") << "\" NULL \"" << " NULL" << "30.5"
                                                  << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("both --") << "\"--\"" << "--" << "30.5" << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("exchange ---, currency None") << "\"---\"" << "\"None\"" << "30.5"
                                                     << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("exchange Na, currency none") << "\"Na\"" << "none" << "30.5"
                                                    << "Apple Inc.|NasdaqNM|30.5|USD\n";
        QTest::newRow("exchange n/A, currency -- between blanks") << "\"n/A\"" << "\" -- \"" << "30.5"
                                                        << "Apple Inc.|NasdaqNM|30.5|USD\n";
        // Real values that only look alike still replace the stored ones.
        QTest::newRow("exchange NAS, currency NAD") << "\"NAS\"" << "\"NAD\"" << "30.5"
                                                    << "Apple Inc.|NAS|30.5|NAD\n";
        QTest::newRow("exchange NasdaqGS-A, currency EUR") << "\"NasdaqGS-A\"" << "\"EUR\"" << "30.5"
                                                           << "Apple Inc.|NasdaqGS-A|30.5|EUR\n";
        // The letters n/a in a longer name are no placeholder; "N/A" itself
        // in one still is.
        QTest::newRow("exchange London/AIM") << "\"London/AIM\"" << "\"GBP\"" << "30.5"
                                             << "Apple Inc.|London/AIM|30.5|GBP\n";
        QTest::newRow("exchange Wien/Austria, currency n/a")
            << "\"Wien/Austria\"" << "\"n/a\"" << "30.5" << "Apple Inc.|Wien/Austria|30.5|USD\n";
        QTest::newRow("exchange with N/A in it") << "\"Other N/A\"" << "\"EUR\"" << "30.5"
                                                 << "Apple Inc.|NasdaqNM|30.5|EUR\n";
    }

    void unknownExchangeOrCurrencyKeepsTheStoredOne()
    {
        QFETCH(QString, exchange);
        QFETCH(QString, currency);
        QFETCH(QString, pe);
        m_data.addCompany("AAPL", "Apple Inc.", "NasdaqNM");
        // Each row of data starts from the loopback record, which has NasdaqNM and USD, so an
        // earlier row's reply cannot leak into this one.
        sqlite("DELETE FROM metadata WHERE symbol = 'AAPL';");
        MetaData meta;
        // Needed because choosing the symbol that is already current costs nothing; going through
        // ABC forces AAPL to be downloaded again after its row was deleted.
        meta.setSymbol("ABC");
        meta.setSymbol("AAPL");
        QCOMPARE(sqlite("SELECT name, exchange, currency FROM metadata WHERE symbol = 'AAPL';"),
                 QStringLiteral("Apple Inc.|NasdaqNM|USD\n"));

        // Twenty fields: name, the tested exchange, 17 figures with the P/E at index 7, and the
        // tested currency last.
        QStringList fields{"\"Apple Inc.\"", exchange};
        for (int i = 2; i < 19; ++i)
            fields << (i == 7 ? pe : QStringLiteral("1.5"));
        fields << currency;
        FakeService fake(fields.join(',').toLatin1() + "\r\n");
        fake.useAsService();
        // The refresh must succeed; only the exchange and currency placeholders are replaced by
        // the stored values, while the P/E is taken as sent, even N/A.
        QVERIFY2(meta.updateData(), qPrintable(meta.errorString()));
        QTEST(sqlite("SELECT name, exchange, pe, currency FROM metadata WHERE symbol = 'AAPL';"),
              "row");
        QTEST(meta.name() + '|' + meta.exchange() + '|' + meta.pe() + '|' + meta.currency() + '\n',
              "row");
        // Listing by the resulting exchange finds AAPL once, so the row was rewritten and not
        // duplicated.
        QCOMPARE(MetaData::lockalSymbols({meta.exchange()}).count("AAPL"), 1);
    }

    // What the refresh tells its caller is not printed again, unless the
    // fundamentals are traced.
    void refusalsAreQuietByDefault_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traced");
        QTest::newRow("by default") << "" << false;
        // A logging rule that turns on debug output for the fundamentals category; the empty rule
        // leaves the defaults.
        QTest::newRow("traced") << "orvanta.data.fundamentals.debug=true" << true;
    }

    void refusalsAreQuietByDefault()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traced);
        MetaData meta;
        // ABC is stored and current first, so each refresh below has a record to keep.
        meta.setSymbol("ABC");
        // Captures every message from here to the end of the test.
        TestSupport::MessageLog log;
        {
            // The rule applies only inside these braces; both fakes are destroyed at the same
            // point.
            TestSupport::LoggingRules switched(rules);
            // The first hostile reply, sent with status 200, is refused as content.
            FakeService fake(hostileReplies().first().second);
            fake.useAsService();
            QVERIFY(!meta.updateData());
            // An empty body with status 500 fails on the status.
            FakeService failing("", 500);
            failing.useAsService();
            QVERIFY(!meta.updateData());
        }
        const QStringList texts = log.texts(QtDebugMsg);
        // Debug messages appear only when the category is turned on.
        QCOMPARE(!texts.isEmpty(), traced);
        if (traced) {
            // All debug output comes from the one fundamentals category.
            QCOMPARE(log.categories(), QStringList{"orvanta.data.fundamentals"});
            QVERIFY2(texts.join('\n').contains("refused"), qPrintable(texts.join('\n')));
        }
    }

    // A failed download stores nothing and leaves no current record, so the
    // next meeting tries again.
    void failedDownloadIsRetried()
    {
        MetaData meta;
        // An address where no service listens, so the download fails.
        VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedServiceUrl());
        meta.setSymbol("LATE");
        // A failed first meeting leaves no current record and no row.
        QCOMPARE(MetaData::currentSymbol(), QString());
        QCOMPARE(meta.exchange(), QString());
        QVERIFY(!MetaData::allLockalSymbols().contains("LATE"));

        // Now the loopback service knows LATE, and the same setSymbol downloads it because nothing
        // was stored the first time.
        m_data.addCompany("LATE", "Late Corp", "NYSE");
        m_service->useAsService();
        meta.setSymbol("LATE");
        QCOMPARE(meta.name(), QStringLiteral("Late Corp"));
        QVERIFY(MetaData::allLockalSymbols().contains("LATE"));
    }

    // While a download waits, another symbol becomes current: the reply is
    // stored under the symbol that asked, and the current record stays.
    void recordStaysWithItsSymbol()
    {
        MetaData meta;
        // ABC and NAS are stored first, so the timer's setSymbol("ABC") only reads a row.
        meta.setSymbol("ABC");
        meta.setSymbol("NAS");
        bool ranDuringDownload = false;
        // A zero timer runs only when an event loop turns, which happens here only while SLOW's
        // download waits; ranDuringDownload proves that loop turned.
        QTimer::singleShot(0, this, [&] {
            MetaData other;
            other.setSymbol("ABC");
            ranDuringDownload = true;
        });
        meta.setSymbol("SLOW");
        QVERIFY(ranDuringDownload);
        // The reply for SLOW arrived after ABC became current and did not replace it.
        QCOMPARE(MetaData::currentSymbol(), QStringLiteral("ABC"));
        QCOMPARE(meta.name(), QStringLiteral("ABC Corp"));
        // The row for SLOW is still written from its reply.
        QCOMPARE(sqlite("SELECT name, exchange FROM metadata WHERE symbol = 'SLOW';"),
                 QStringLiteral("Slow Ltd.|NYSE\n"));
    }

    void importedSeries()
    {
        MetaData meta;
        m_service->clearRequests();
        // The known name is set before the symbol it is meant for.
        meta.setKnownName("Known Name");
        // A symbol ending in .IMP is not downloaded: exchange "Imported", no figures and no stamp.
        meta.setSymbol("mine.imp");
        QCOMPARE(MetaData::currentSymbol(), QStringLiteral("MINE.IMP"));
        QCOMPARE(meta.name(), QStringLiteral("Known Name"));
        QCOMPARE(meta.exchange(), QStringLiteral("Imported"));
        QCOMPARE(meta.pe(), QString());
        QCOMPARE(meta.lastUpdate(), QString());
        // The known name serves one record only.
        meta.setSymbol("OTHER.IMP");
        QCOMPARE(meta.name(), QStringLiteral("OTHER"));
        // Neither imported symbol caused a request.
        QVERIFY(m_service->requests().isEmpty());
        // The empty P/E column prints as nothing between '|' and the newline.
        QCOMPARE(sqlite("SELECT name, exchange, pe FROM metadata WHERE symbol LIKE '%.IMP' "
                        "ORDER BY symbol;"),
                 QStringLiteral("Known Name|Imported|\nOTHER|Imported|\n"));
    }

    void refreshRewritesTheRow()
    {
        MetaData meta;
        meta.setSymbol("NAS");
        // The P/E first comes from the loopback data for NAS.
        QCOMPARE(meta.pe(), QStringLiteral("18.42"));
        m_data.clearCompanies();
        // The fourth argument gives NAS a new P/E, so the refresh can be seen to rewrite the row.
        m_data.addCompany("NAS", "Nas Inc.", "NasdaqNM", "21.00");
        QVERIFY(meta.updateData());
        QCOMPARE(meta.pe(), QStringLiteral("21.00"));
        QCOMPARE(sqlite("SELECT pe FROM metadata WHERE symbol = 'NAS';"), QStringLiteral("21.00\n"));

        // Another symbol made current while the refresh waits: the row is
        // still rewritten with what came for it.
        m_data.clearCompanies();
        m_data.addCompany("NAS", "Nas Inc.", "NasdaqNM", "23.50");
        m_data.addCompany("ABC", "ABC Corp", "NYSE");
        // A temporary instance makes ABC current while the refresh waits in its event loop.
        QTimer::singleShot(0, this, [] { MetaData().setSymbol("ABC"); });
        QVERIFY(meta.updateData());
        QCOMPARE(MetaData::currentSymbol(), QStringLiteral("ABC"));
        // The refresh still writes NAS's row with what came for NAS.
        QCOMPARE(sqlite("SELECT pe FROM metadata WHERE symbol = 'NAS';"), QStringLiteral("23.50\n"));
        // Makes NAS current again by reading its row, so the failed refresh below has NAS to keep.
        meta.setSymbol("NAS");

        // A refresh whose download fails says so and keeps the row.
        VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedServiceUrl());
        QVERIFY(!meta.updateData());
        // Neither the in-memory record nor the row changes when the refresh fails.
        QCOMPARE(meta.pe(), QStringLiteral("23.50"));
        QCOMPARE(sqlite("SELECT pe FROM metadata WHERE symbol = 'NAS';"), QStringLiteral("23.50\n"));
    }

    void workerThreadHasItsOwnConnection()
    {
        const QStringList onMain = sorted(MetaData::allLockalSymbols());
        // Connection names on the main thread before the worker runs, to compare with during and
        // after.
        const QStringList mainConnections = QSqlDatabase::connectionNames();
        QStringList onWorker;
        QStringList workerConnections;
        // The lambda writes into locals captured by reference; they are read only after wait()
        // reports the thread finished.
        QThread *worker = QThread::create([&] {
            onWorker = sorted(MetaData::allLockalSymbols());
            workerConnections = QSqlDatabase::connectionNames();
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(onWorker, onMain);
        // The worker adds exactly one connection of its own while it runs.
        QCOMPARE(workerConnections.size(), mainConnections.size() + 1);
        // The worker's connection went with its thread.
        QCOMPARE(QSqlDatabase::connectionNames(), mainConnections);
    }

    // The background fetch asks for one symbol after the other and never
    // blocks: each good row is stored and announced, each failure (an error
    // status, an empty page, a reset, a reply that is no row) is named and
    // the next symbol follows; a time-out ends the run, so a silent service
    // is asked once. Symbols with a row already are not asked for.
    void backgroundFetchStoresWhatCameAndStopsAtATimeOut()
    {
        // A 2 s time-out so QSILENT ends the run quickly; the guard sets it back to 15 even when a
        // check returns early.
        VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), 2);
        const auto restore = qScopeGuard([] {
            VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), 15);
        });
        // ABC gets a row here, so the queue must skip "abc".
        MetaData().setSymbol(QStringLiteral("ABC")); // stored from the loopback service
        QStringList asked;
        TestSupport::ReplyServer server([&asked](QTcpSocket *socket, const QByteArray &request) {
            // The handler can be called again as more bytes arrive; it answers once per
            // connection, after the blank line that ends the headers.
            if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
                return;
            socket->setProperty("seen", true);
            // The second space-separated token of the request line is the target, whose query's s
            // item is the symbol.
            const QString target = QString::fromLatin1(request.split(' ').value(1));
            const QString symbol = QUrlQuery(QUrl(target).query()).queryItemValue(QStringLiteral("s"));
            asked << symbol;
            if (symbol == QLatin1String("QERR"))
                TestSupport::ReplyServer::reply(socket, "500 Internal Server Error", "oops");
            else if (symbol == QLatin1String("QEMPTY"))
                TestSupport::ReplyServer::reply(socket, "200 OK", QByteArray());
            else if (symbol == QLatin1String("QPAGE"))
                TestSupport::ReplyServer::reply(socket, "200 OK", "<html>busy</html>");
            else if (symbol == QLatin1String("QRESET"))
                socket->abort();
            else if (symbol != QLatin1String("QSILENT"))
                TestSupport::ReplyServer::reply(socket, "200 OK",
                                                "\"" + symbol.toLatin1() + " Corp\",\"NYSE\",1,2,3,4B,5B,6,7,"
                                                "N/A,8,N/A,9,1,2,N/A,N/A,3,4,USD\r\n");
        });
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), server.baseUrl());

        QVBexorData::FundamentalsQueue queue;
        QSignalSpy fetched(&queue, &QVBexorData::FundamentalsQueue::fetched);
        QSignalSpy failed(&queue, &QVBexorData::FundamentalsQueue::failed);
        QSignalSpy finished(&queue, &QVBexorData::FundamentalsQueue::finished);
        queue.enqueue({"QGOOD1", "abc", "QERR", "QEMPTY", "qgood1", "QPAGE", "QRESET", "QGOOD2",
                       "QSILENT", "QAFTER"});
        // Ten given, eight pending: "abc" has a row already, and "qgood1" repeats QGOOD1 in
        // another letter case.
        QCOMPARE(queue.pending().size(), 8);
        // Turns the event loop for 100 ms to show that enqueue alone sends nothing.
        QTest::qWait(100);
        QVERIFY(asked.isEmpty()); // nothing before start()
        QElapsedTimer clock;
        clock.start();
        queue.start();
        // start() returns at once instead of waiting for the downloads.
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);

        // Qt sends a request again once when its connection is reset.
        asked.removeDuplicates();
        // Asked in queue order up to QSILENT; QAFTER is never asked because the time-out ends the
        // run.
        QCOMPARE(asked, QStringList({"QGOOD1", "QERR", "QEMPTY", "QPAGE", "QRESET", "QGOOD2", "QSILENT"}));
        QStringList good;
        for (const QList<QVariant> &signal : fetched)
            good << signal.at(0).toString();
        QCOMPARE(good, QStringList({"QGOOD1", "QGOOD2"}));
        QStringList bad;
        for (const QList<QVariant> &signal : failed)
            bad << signal.at(0).toString() + QLatin1Char(':') + signal.at(1).toString();
        // Five failures in order: QERR, QEMPTY, QPAGE, QRESET and QSILENT.
        QCOMPARE(bad.size(), 5);
        QVERIFY2(bad.at(0).startsWith("QERR:") && bad.at(0).contains("500"), qPrintable(bad.at(0)));
        QVERIFY2(bad.at(4).startsWith("QSILENT:") && bad.at(4).contains("no complete reply"), qPrintable(bad.at(4)));
        QString name;
        QString exchange;
        // The lookup ignores letter case and gives the name and exchange stored from the reply.
        QVERIFY(MetaData::known(QStringLiteral("qgood2"), &name, &exchange));
        QCOMPARE(name, QStringLiteral("QGOOD2 Corp"));
        QCOMPARE(exchange, QStringLiteral("NYSE"));
        QVERIFY(!MetaData::known(QStringLiteral("QERR"), &name));
        // QAFTER stays without a row, so a later run would ask for it.
        QVERIFY(MetaData::needsDownload(QStringLiteral("QAFTER")));
        QVERIFY(!MetaData::needsDownload(QStringLiteral("QGOOD1")));
        // The time-out empties the queue: QAFTER is dropped, not kept for later.
        QVERIFY(queue.pending().isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestMetaData)
#include "tst_metadata.moc"

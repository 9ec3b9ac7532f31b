// The browser's symbol dialogs against the loopback quotes service and a
// fake one: the requests they send (percent-encoded, refused symbols never
// sent), the rows and headings they show, what a pick hands back, the
// fundamentals record read from the store without a request, service text
// escaped where it becomes markup, and the words shown when a fetch fails.

#include "support/DialogAnswers.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include "../data/ServiceData.h"

#include "browser/IndexExpandDialog.h"
#include "browser/InfoDialog.h"
#include "browser/SuggestDialog.h"
#include "browser/SymbolsDialog.h"

#include "data/Informator.h"
#include "data/MetaData.h"

#include "VTools/SettingsStore.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

using QVBexorBrowser::IndexExpandDialog;
using QVBexorBrowser::InfoDialog;
using QVBexorBrowser::SuggestDialog;
using QVBexorBrowser::SymbolsDialog;
using TestSupport::DialogAnswers;
using TestSupport::FakeService;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

namespace {

// The callback parameter that ends every suggestion request, after the percent-encoded query; each
// expected target in the suggestion tests is built by appending it.
const QString kCallback = QStringLiteral("&callback=YAHOO.Finance.SymbolSuggest.ssCallback");

// Builds the request line the way the loopback service logs it, so whole lists can be compared.
// For example, get("/autoc?query=ab") gives "GET /autoc?query=ab HTTP/1.1", whose trailing "
// HTTP/1.1" is the nine characters that indexExpansion chops off.
QString get(const QString &target)
{
    return QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.1");
}

// Every row of a list, its columns joined by "|", top to bottom.
QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        QStringList columns;
        // Every column is read, empty ones included, so a missing field shows as an empty slot
        // between bars, as in "AA|| []| []".
        for (int column = 0; column < list->columnCount(); ++column)
            columns << item->text(column);
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

// Both settings keys get the same base URL, so every request a dialog makes reaches one service.
// init calls this before each test, so a test that redirected to a fake or closed service does not
// carry that over into the next one.
void pointAt(const QString &baseUrl)
{
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), baseUrl);
    VTools::SettingsStore::setValue(QStringLiteral("MakerSiteUrl"), baseUrl);
}

} // namespace

// Each test builds a dialog, lets it fetch in its constructor or setter, then checks the logged
// requests, the widgets and what exec hands back; DialogAnswers or whenModalShows ends each modal
// run.
class TestBrowserDialogs : public QObject
{
    Q_OBJECT

private:
    // Companies, index files and records are set up once in initTestCase and shared by all tests;
    // the loopback service serves from this path.
    ServiceData m_data;
    // Created in initTestCase and deleted in cleanupTestCase; its request log is cleared before
    // each test by init.
    LoopbackService *m_service = nullptr;

    // The requests logged once `expected` have come and a short while has
    // passed for any further one: the service logs after it has answered.
    QStringList sent(int expected)
    {
        m_service->waitForRequests(expected);
        // The extra 150 ms lets an unexpected further request arrive before the list is read, so
        // comparing whole lists catches it; with expected 0 this wait is the only check that
        // nothing was sent.
        QTest::qWait(150);
        return m_service->requests();
    }

private slots:
    void initTestCase()
    {
        m_data.addCompany(QStringLiteral("AAPL"), QStringLiteral("Apple Inc."), QStringLiteral("NasdaqNM"));
        m_data.addCompany(QStringLiteral("ABT"), QStringLiteral("Abbott Laboratories"), QStringLiteral("NYSE"));
        m_data.addCompany(QStringLiteral("MSFT"), QStringLiteral("Microsoft Corporation"),
                          QStringLiteral("NasdaqNM"));
        // LATE1 and LATE2 are each used by one row of infoAfterOtherSymbolsBecameCurrent, so each
        // row starts with a symbol that has no stored record yet.
        for (const char *late : {"LATE1", "LATE2"})
            m_data.addCompany(QLatin1String(late), QStringLiteral("Late Company ") + QLatin1String(late),
                              QStringLiteral("AMEX"));
        // The name holds markup and an ampersand; infoEscapesServiceText writes the same name
        // straight into the store.
        m_data.addCompany(QStringLiteral("EVIL"), QStringLiteral("<i>Evil & Sons</i>"), QStringLiteral("NYSE"));
        m_data.addCompany(QStringLiteral("^DJI"), QStringLiteral("Dow Jones Industrial Average"),
                          QStringLiteral("DJI"));
        // Thirty members, written out of order.
        QByteArray members;
        // Zero padding to two digits makes text order match number order: i = 7 gives "M07,Member
        // 07", so M01 lands in row 0 and Member 30 in row 29 however the file was written.
        for (int i = 30; i >= 1; --i)
            members += QStringLiteral("M%1,Member %1\n").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        // indexExpansion expects the dialog to fetch this file for the symbol ^DJI.
        QVERIFY(TestSupport::writeFile(m_data.path() + QStringLiteral("/index/_dji.csv"), members));
        // One acceptable member, one starting with a dot and one holding a slash: all three are
        // counted for ^BAD, but only GOOD can be picked.
        QVERIFY(TestSupport::writeFile(m_data.path() + QStringLiteral("/index/_bad.csv"),
                                       "GOOD,Good Corp\n.hidden,Dot Corp\nBAD/ONE,Slash Corp\n"));

        m_service = new LoopbackService(m_data.path());
        // On failure the service's own error is reported, and every test after this one would be
        // meaningless.
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    }
    void cleanupTestCase() { delete m_service; }
    void init()
    {
        pointAt(m_service->baseUrl());
        // Clearing here means each test's sent() sees only its own requests.
        m_service->clearRequests();
    }

    // ---- suggestions ----

    void suggestionRequests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("title");
        // Columns: the text typed, the request targets in the order they are sent, and the window
        // title that results.
        QTest::newRow("one word") << "ab" << QStringList{"/autoc?query=ab" + kCallback}
                                  << "Suggestions for \"ab\"";
        // One request per word, left to right; the title names only the last word.
        QTest::newRow("two words, left to right")
            << "ab ms" << QStringList{"/autoc?query=ab" + kCallback, "/autoc?query=ms" + kCallback}
            << "Suggestions for \"ms\"";
        // The trailing blank yields an empty last word, which is still sent as an empty query and
        // named in the title.
        QTest::newRow("trailing blank: a last empty query")
            << "ab " << QStringList{"/autoc?query=ab" + kCallback, "/autoc?query=" + kCallback}
            << "Suggestions for \"\"";
        // ^, &, = and # are encoded, so the typed text cannot add a parameter of its own or cut
        // the URL at a fragment; the title shows the text as typed.
        QTest::newRow("query percent-encoded")
            << "^d&callback=x#" << QStringList{"/autoc?query=%5Ed%26callback%3Dx%23" + kCallback}
            << "Suggestions for \"^d&callback=x#\"";
    }
    void suggestionRequests()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, targets);
        QFETCH(QString, title);
        SuggestDialog dialog;
        dialog.setSteppedQuery(text);
        QStringList expected;
        for (const QString &target : targets)
            expected << get(target);
        // sent() waits for exactly as many requests as expected, then the whole list is compared
        // in order.
        QCOMPARE(sent(expected.size()), expected);
        QCOMPARE(dialog.windowTitle(), title);
        QVERIFY(dialog.errorString().isEmpty());
    }

    void suggestionRowsAccumulate()
    {
        SuggestDialog dialog;
        // Both words are fetched, and their rows are merged and sorted by symbol.
        dialog.setSteppedQuery(QStringLiteral("abt apple"));
        QCOMPARE(rowsOf(dialog.list()),
                 QStringList({"AAPL|Apple Inc.|NASDAQ [NMS]|Equity Share",
                              "ABT|Abbott Laboratories|NYSE [NYQ]|Equity Share"}));
        // The rows for "Inc" are added to those already listed.
        dialog.setQuery(QStringLiteral("Inc"));
        // Rows are never removed: AAPL is listed twice, all in symbol order.
        QCOMPARE(rowsOf(dialog.list()).size(), 3);
        QCOMPARE(dialog.list()->topLevelItem(0)->text(0), QStringLiteral("AAPL"));
        QCOMPARE(dialog.list()->topLevelItem(1)->text(0), QStringLiteral("AAPL"));
        QCOMPARE(dialog.list()->topLevelItem(2)->text(0), QStringLiteral("ABT"));
    }

    void suggestionPickOffersOnlyFileSafeSymbols()
    {
        // The fake sends this same reply to every request: a full row, a symbol that climbs out of
        // a folder, an empty symbol, a row with only a symbol, and a fund.
        FakeService fake(
            "cb({\"ResultSet\":{\"Result\":["
            "{\"symbol\":\"ZZ\",\"name\": \"Last\",\"exch\": \"NMS\",\"type\": \"S\","
            "\"exchDisp\":\"NASDAQ\",\"typeDisp\":\"Equity\"},"
            "{\"symbol\":\"../etc\",\"name\": \"Climber\"},"
            "{\"symbol\":\"\",\"name\": \"Nameless\"},"
            "{\"symbol\":\"FX\",\"name\": \"A fund\",\"exch\": \"NAS\",\"type\": \"F\","
            "\"exchDisp\":\"NASDAQ\",\"typeDisp\":\"Fund\"},"
            "{\"symbol\":\"AA\"}]}});");
        pointAt(fake.baseUrl());
        SuggestDialog dialog;
        dialog.setSteppedQuery(QStringLiteral("z"));
        // Sorted by symbol with the empty one first. A missing exchange or type shows as " []", an
        // exchange shows as its display name with its code in brackets, and the equity type with
        // code S shows as "Equity Share".
        QCOMPARE(rowsOf(dialog.list()), QStringList({"|Nameless| []| []", "../etc|Climber| []| []",
                                                     "AA|| []| []", "FX|A fund|NASDAQ [NAS]|Fund [F]",
                                                     "ZZ|Last|NASDAQ [NMS]|Equity Share"}));
        // The refused rows are shown, greyed, and say why.
        for (int row : {0, 1}) {
            const QTreeWidgetItem *item = dialog.list()->topLevelItem(row);
            QVERIFY(!(item->flags() & Qt::ItemIsSelectable));
            QVERIFY(!item->toolTip(0).isEmpty());
        }

        // Four rows are named for the pick, two of them refused, so only AA and ZZ can come back.
        DialogAnswers answers({QStringList{"ZZ", "../etc", "", "AA"}});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Exactly one modal run was answered, and it was this dialog's.
        QCOMPARE(answers.asked(), QStringList{"QVBexorBrowser::SuggestDialog"});
        QStringList picked = dialog.selectedSymbols();
        // Sorted so the check does not depend on the order in which selectedSymbols returns its
        // items.
        picked.sort();
        QCOMPARE(picked, QStringList({"AA", "ZZ"}));
    }

    // The buttons end a real modal run with their result; accepting with
    // nothing selected hands back nothing.
    void buttonsEndTheRun()
    {
        // Clicks the button once a dialog runs modally, so exec returns that button's result
        // instead of blocking.
        auto click = [](QPushButton *button) {
            TestSupport::whenModalShows("QDialog", [button](QWidget *) { button->click(); });
        };
        SuggestDialog suggest;
        QCOMPARE(suggest.addButton()->text(), QStringLiteral("&Add Selected"));
        QVERIFY(suggest.windowFlags() & Qt::WindowStaysOnTopHint);
        click(suggest.cancelButton());
        QCOMPARE(suggest.exec(), int(QDialog::Rejected));
        click(suggest.addButton());
        QCOMPARE(suggest.exec(), int(QDialog::Accepted));
        QVERIFY(suggest.selectedSymbols().isEmpty());

        IndexExpandDialog index;
        click(index.addButton());
        QCOMPARE(index.exec(), int(QDialog::Accepted));
        QVERIFY(index.selectedSymbols().isEmpty());

        // Brace initialisation keeps this from being parsed as a function declaration.
        InfoDialog info{QString()}; // refused: nothing looked up
        QCOMPARE(info.okButton()->text(), QStringLiteral("&Ok"));
        click(info.okButton());
        QCOMPARE(info.exec(), int(QDialog::Accepted));

        SymbolsDialog symbols;
        click(symbols.okButton());
        QCOMPARE(symbols.exec(), int(QDialog::Accepted));
    }

    void suggestionFailureIsExplained()
    {
        // Nothing answers at this address, so the fetch fails and the error names the quoted word.
        pointAt(TestSupport::closedServiceUrl());
        SuggestDialog dialog;
        dialog.setSteppedQuery(QStringLiteral("ab"));
        QCOMPARE(dialog.list()->topLevelItemCount(), 0);
        QVERIFY(dialog.errorString().contains(QStringLiteral("\"ab\"")));

        // An error page is not a reply.
        FakeService fake("{\"symbol\":\"ERR\"}", 500);
        pointAt(fake.baseUrl());
        SuggestDialog second;
        second.setSteppedQuery(QStringLiteral("ab"));
        QCOMPARE(second.list()->topLevelItemCount(), 0);
        QVERIFY(!second.errorString().isEmpty());
    }

    // ---- index expansion ----

    void indexExpansion()
    {
        IndexExpandDialog dialog;
        dialog.setQuery(QStringLiteral("^DJI"));
        const QStringList sent = this->sent(2);
        QCOMPARE(sent.size(), 2);
        // The member file is fetched first, then the index name.
        QCOMPARE(sent.at(0), get(QStringLiteral("/ov/index/_dji.csv")));
        // Only the prefix up to "f=n" is compared, since chopping the nine characters of "
        // HTTP/1.1" leaves that prefix; anything after it may vary.
        QVERIFY(sent.at(1).startsWith(get(QStringLiteral("/d/quotes.csv?s=%5EDJI&f=n")).chopped(9)));
        // The name comes from the second request and the count from the member file.
        QCOMPARE(dialog.heading()->text(),
                 QStringLiteral("^DJI (Dow Jones Industrial Average): Expanded 30 Stocks"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Expanding Of Index \"^DJI\""));
        QCOMPARE(dialog.memberCount(), 30);
        QCOMPARE(dialog.list()->topLevelItemCount(), 30);
        QCOMPARE(dialog.list()->topLevelItem(0)->text(0), QStringLiteral("M01"));
        QCOMPARE(dialog.list()->topLevelItem(29)->text(1), QStringLiteral("Member 30"));
        QVERIFY(dialog.errorString().isEmpty());

        // The two named members are picked and the run is accepted, so both come back, in whatever
        // order.
        DialogAnswers answers({QStringList{"M07", "M03"}});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedSymbols().size(), 2);
        QVERIFY(dialog.selectedSymbols().contains(QStringLiteral("M03")));
    }

    void indexRefusedMembersCannotBePicked()
    {
        IndexExpandDialog dialog;
        dialog.setQuery(QStringLiteral("^BAD"));
        // The refused members still count towards the total.
        QCOMPARE(dialog.memberCount(), 3);
        DialogAnswers answers({QStringList{"GOOD", ".hidden", "BAD/ONE"}});
        dialog.exec();
        QCOMPARE(dialog.selectedSymbols(), QStringList{"GOOD"});
    }

    void indexFailures_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("requestCount");
        // For an unknown index both requests are still sent, and both fail.
        QTest::newRow("unknown index: 404") << "^NONE" << 2;
        // A symbol with path parts, or no symbol, is refused before any request is made.
        QTest::newRow("symbol leaving the folder: nothing sent") << "^A/../../x" << 0;
        QTest::newRow("empty symbol: nothing sent") << "" << 0;
    }
    void indexFailures()
    {
        QFETCH(QString, symbol);
        QFETCH(int, requestCount);
        IndexExpandDialog dialog;
        dialog.setQuery(symbol);
        // With 0 expected, sent() only waits, so a stray request would make the size wrong.
        QCOMPARE(sent(requestCount).size(), requestCount);
        QCOMPARE(dialog.list()->topLevelItemCount(), 0);
        // The heading keeps its form with a count of 0 even when nothing was fetched; what comes
        // before it depends on the name known.
        QVERIFY(dialog.heading()->text().endsWith(QStringLiteral("): Expanded 0 Stocks")));
        QVERIFY(!dialog.errorString().isEmpty());
    }

    void indexNameShownAsPlainText()
    {
        // The fake answers both requests with this one line: it is the name, and as a member list
        // it gives a single member.
        FakeService fake("\"<b>Bold</b> &amp;\"\r\n");
        pointAt(fake.baseUrl());
        IndexExpandDialog dialog;
        dialog.setQuery(QStringLiteral("^X"));
        // Plain text format keeps the tags and the entity literal instead of rendering them.
        QCOMPARE(dialog.heading()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.heading()->text(), QStringLiteral("^X (<b>Bold</b> &amp;): Expanded 1 Stocks"));
    }

    // ---- company information ----

    void infoOfStoredRowSendsNoRequest()
    {
        // First look: no row yet, so the record is fetched and stored.
        {
            // The scopes destroy each dialog before the next step; opening AAPL in between leaves
            // MSFT as no longer the latest record looked up.
            InfoDialog first(QStringLiteral("MSFT"));
            QCOMPARE(sent(1).size(), 1);
            QVERIFY(first.errorString().isEmpty());
        }
        { InfoDialog other(QStringLiteral("AAPL")); }
        m_service->clearRequests();
        // Stop the service answering: a stored row must not need it.
        pointAt(TestSupport::closedServiceUrl());

        // Lowercase input still finds the stored MSFT row, and the header shows the symbol as
        // typed.
        InfoDialog dialog(QStringLiteral("msft"));
        QCOMPARE(sent(0).size(), 0);
        QVERIFY(dialog.errorString().isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvanta2 Info"));
        const QString header = dialog.header()->text();
        QVERIFY2(header.contains(QStringLiteral("msft (Microsoft Corporation)")), qPrintable(header));
        // The date is today's because the row was fetched and stored earlier in this same test.
        QVERIFY(header.contains(QStringLiteral("Last Update: ")
                                + QDate::currentDate().toString(QStringLiteral("dd MMM yyyy"))));

        const QStringList rows = rowsOf(dialog.table());
        // The table has a fixed set of 19 rows, all filled from the stored row.
        QCOMPARE(rows.size(), 19);
        QCOMPARE(rows.at(0), QStringLiteral("Stock exchange|NasdaqNM"));
        QCOMPARE(rows.at(1), QStringLiteral("Currency|USD"));
        QCOMPARE(rows.at(4), QStringLiteral("EPS Estimated Next Quarter|2.70"));
        QCOMPARE(rows.at(7), QStringLiteral("P/E Ratio|18.42"));
        QCOMPARE(rows.at(15), QStringLiteral("Ex-Dividend Day|Nov 10"));
        QCOMPARE(rows.at(18), QStringLiteral("Short Ratio|1.10"));

        // This answer ends the modal run with the Accepted code.
        DialogAnswers answers({int(QDialog::Accepted)});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // The service's markup is refused as a name now, but a record stored by
    // an older version may hold it: the dialog shows it as text.
    void infoEscapesServiceText()
    {
        // MetaData is pointed at the folder the dialog reads, so the row written below lands in
        // the file the dialog opens.
        QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
        {
            // A separate named connection is used; the scope destroys it and the query before
            // removeDatabase, which Qt needs so that no connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(QVBexorData::MetaData::databaseFile());
            QVERIFY(db.open());
            QSqlQuery query(db);
            // INSERT OR REPLACE overwrites any row EVIL already has.
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO metadata (symbol, name, exchange) "
                                         "VALUES ('EVIL', ?, 'NYSE');"));
            query.addBindValue(QStringLiteral("<i>Evil & Sons</i>"));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        InfoDialog dialog(QStringLiteral("EVIL"));
        const QString header = dialog.header()->text();
        // <, > and & come out as entities, so the name is shown as text.
        QVERIFY2(header.contains(QStringLiteral("EVIL (&lt;i&gt;Evil &amp; Sons&lt;/i&gt;)")),
                 qPrintable(header));
        QVERIFY(!header.contains(QStringLiteral("<i>")));
    }

    void infoOfImportedSeries()
    {
        // A symbol ending in ".imp" sends no request; the header names "OLD", and the table shows
        // "Imported" as the exchange with an empty currency.
        InfoDialog dialog(QStringLiteral("old.imp"));
        QCOMPARE(sent(0).size(), 0);
        QVERIFY(dialog.header()->text().contains(QStringLiteral("old.imp (OLD)")));
        QCOMPARE(dialog.table()->topLevelItem(0)->text(1), QStringLiteral("Imported"));
        QCOMPARE(dialog.table()->topLevelItem(1)->text(1), QString());
    }

    // A symbol without a row waits for its record, and rows opened in that
    // wait make other symbols current: the dialog still shows its own
    // symbol's record, fetched once.
    void infoAfterOtherSymbolsBecameCurrent_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::newRow("one row opened") << "LATE1" << QStringList{"AAPL"};
        QTest::newRow("two rows opened in turn") << "LATE2" << QStringList{"AAPL", "ABT"};
    }
    void infoAfterOtherSymbolsBecameCurrent()
    {
        QFETCH(QString, symbol);
        QFETCH(QStringList, meanwhile);
        // Each of these symbols gets a stored row first, so the calls made during the wait send
        // nothing, and the single request counted below is the dialog's own.
        for (const QString &other : qAsConst(meanwhile))
            QVBexorData::MetaData().setSymbol(other);
        m_service->clearRequests();
        bool ran = false;
        QObject scope;
        // A zero timer fires only once an event loop runs, which here is the dialog's wait for its
        // record inside the constructor; ran proves it fired before the constructor returned.
        QTimer::singleShot(0, &scope, [&] {
            for (const QString &other : qAsConst(meanwhile))
                QVBexorData::MetaData().setSymbol(other);
            ran = true;
        });
        InfoDialog dialog(symbol);
        QVERIFY(ran);
        QCOMPARE(sent(1).size(), 1);
        QVERIFY2(dialog.errorString().isEmpty(), qPrintable(dialog.errorString()));
        const QString header = dialog.header()->text();
        // The header and the first row are LATE's record, not the record of the symbols made
        // current during the wait.
        QVERIFY2(header.contains(symbol + " (Late Company " + symbol + ")"), qPrintable(header));
        QCOMPARE(rowsOf(dialog.table()).at(0), QStringLiteral("Stock exchange|AMEX"));
    }

    void infoWithoutRecordSaysWhy_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("serviceUp");
        QTest::newRow("service down") << "NEWCO" << false;
        // With the service up, a refused symbol must send nothing and still explain why.
        QTest::newRow("refused symbol") << "../x" << true;
    }
    void infoWithoutRecordSaysWhy()
    {
        QFETCH(QString, symbol);
        QFETCH(bool, serviceUp);
        if (!serviceUp)
            pointAt(TestSupport::closedServiceUrl());
        InfoDialog dialog(symbol);
        QVERIFY(!dialog.errorString().isEmpty());
        // No value is filled in when there is no record.
        for (int row = 0; row < dialog.table()->topLevelItemCount(); ++row)
            QCOMPARE(dialog.table()->topLevelItem(row)->text(1), QString());
        if (serviceUp)
            QCOMPARE(sent(0).size(), 0);
    }

    // ---- symbols without data ----

    void symbolsRows()
    {
        // Quoted fields are unquoted, a fourth field is ignored, the two-field row is dropped, the
        // blank line is skipped, and an empty name is kept.
        FakeService fake("\"ZZ\",\"Zed Corp\",\"NYSE\"\r\n"
                         "AA,Alpha,NasdaqNM,extra\r\n"
                         "BB,Two fields\r\n"
                         "\r\n"
                         "CC,,Paris\r\n");
        pointAt(fake.baseUrl());
        SymbolsDialog dialog;
        dialog.setSymbols({QStringLiteral("ZZ"), QStringLiteral("^A B")});
        // The symbols are joined by "+", with ^ encoded as %5E and the space as %20, which gives
        // "ZZ+%5EA%20B".
        QCOMPARE(fake.requests(),
                 QStringList{get(QStringLiteral("/d/quotes.csv?s=ZZ+%5EA%20B&f=snx&e=.csv"))});
        // The rows are whatever the reply holds, sorted by symbol, including AA and CC, which were
        // never asked for.
        QCOMPARE(rowsOf(dialog.list()),
                 QStringList({"AA|Alpha|NasdaqNM", "CC||Paris", "ZZ|Zed Corp|NYSE"}));
        QVERIFY(dialog.notice().isEmpty());

        // A second call adds to the rows.
        dialog.setSymbols({QStringLiteral("ZZ")});
        // The fake sends the same three rows again, and 3 + 3 gives 6, because rows are added
        // rather than replaced.
        QCOMPARE(dialog.list()->topLevelItemCount(), 6);
    }

    void symbolsWithoutAnswerStillNamed()
    {
        pointAt(TestSupport::closedServiceUrl());
        SymbolsDialog dialog;
        dialog.setSymbols({QStringLiteral("NOPE1"), QStringLiteral("NOPE2")});
        QCOMPARE(dialog.list()->topLevelItemCount(), 0);
        // The symbols that got no answer are named in the notice, joined by ", ".
        QVERIFY(dialog.notice().contains(QStringLiteral("NOPE1, NOPE2")));
        DialogAnswers answers({int(QDialog::Rejected)});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(answers.asked(), QStringList{"QVBexorBrowser::SymbolsDialog"});
    }
};

ORVANTA_GUI_TEST_MAIN(TestBrowserDialogs)
#include "tst_browserdialogs.moc"

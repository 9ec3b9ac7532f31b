// The readers of the symbol suggestion reply and of an index's member list:
// which rows a reply gives, what each value holds, and the index file name.

#include "support/TestMain.h"

#include "browser/SymbolReplies.h"

using QVBexorBrowser::IndexMember;
using QVBexorBrowser::Suggestion;
namespace SymbolReplies = QVBexorBrowser::SymbolReplies;

// Registers QList<QStringList> as a metatype so it can be a test data column.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// One suggestion as the service writes it.
QString suggestionJson(const QString &symbol, const QString &name, const QString &type = QStringLiteral("S"))
{
    // The keys appear exactly in these forms: "symbol", "exchDisp" and "typeDisp" with no blank
    // after the colon, and "name", "exch" and "type" with one blank. Only these exact forms are
    // recognised.
    return QStringLiteral("{\"symbol\":\"%1\",\"name\": \"%2\",\"exch\": \"NMS\",\"type\": \"%3\","
                          "\"exchDisp\":\"NASDAQ\",\"typeDisp\":\"Equity\"}")
        .arg(symbol, name, type);
}

QString wrapped(const QStringList &results)
{
    // Puts the results inside the callback call and ResultSet object, the way a full reply looks.
    return QStringLiteral("YAHOO.Finance.SymbolSuggest.ssCallback({\"ResultSet\":{\"Query\":\"a\","
                          "\"Result\":[")
           + results.join(QLatin1Char(',')) + QStringLiteral("]}});");
}

} // namespace

class TestSymbolReplies : public QObject
{
    Q_OBJECT

private slots:
    // Each expected row: symbol, name, exchange, display exchange, type,
    // display type.
    void suggestions_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList apple{"AAPL", "Apple Inc.", "NMS", "NASDAQ", "S", "Equity"};

        QTest::newRow("empty reply") << QString() << QList<QStringList>();
        // A reply with no "symbol" key gives no rows, even when the wrapper around it is complete.
        QTest::newRow("no marker") << wrapped({}) << QList<QStringList>();
        QTest::newRow("an error page") << QStringLiteral("<html>Service unavailable</html>")
                                       << QList<QStringList>();
        QTest::newRow("one result") << wrapped({suggestionJson("AAPL", "Apple Inc.")})
                                    << QList<QStringList>{apple};
        QTest::newRow("reply order kept")
            << wrapped({suggestionJson("MSFT", "Microsoft"), suggestionJson("AAPL", "Apple Inc.")})
            << QList<QStringList>{{"MSFT", "Microsoft", "NMS", "NASDAQ", "S", "Equity"}, apple};
        // A bare symbol key is enough for a row; no wrapper is needed, and missing fields come
        // back empty.
        QTest::newRow("symbol only") << QStringLiteral("x({\"symbol\":\"IBM\"})")
                                     << QList<QStringList>{{"IBM", "", "", "", "", ""}};
        QTest::newRow("empty symbol still a row") << QStringLiteral("{\"symbol\":\"\",\"name\": \"X\"}")
                                                  << QList<QStringList>{{"", "X", "", "", "", ""}};
        // A value runs from just after its opening quote to the next double quote or to the end of
        // the text.
        QTest::newRow("symbol without closing quote runs to the end")
            << QStringLiteral("{\"symbol\":\"ABC") << QList<QStringList>{{"ABC", "", "", "", "", ""}};
        // The keys are matched exactly: no blank after "name"'s colon is a
        // different key, and an escaped quote ends the value.
        QTest::newRow("keys matched character for character")
            << QStringLiteral("{\"symbol\":\"A\",\"name\":\"Tight\",\"exchDisp\": \"Loose\","
                              "\"typeDisp\":\"Fund \\\"X\\\"\"}")
            << QList<QStringList>{{"A", "", "", "", "", "Fund \\"}};
        QTest::newRow("value runs to the end without a closing quote")
            << QStringLiteral("{\"symbol\":\"A\",\"name\": \"Open end")
            << QList<QStringList>{{"A", "Open end", "", "", "", ""}};
        QTest::newRow("nothing is evaluated")
            << QStringLiteral("alert(1);{\"symbol\":\"A\\u0022B\",\"name\": \"<script>x</script>\"}")
            << QList<QStringList>{{"A\\u0022B", "<script>x</script>", "", "", "", ""}};
    }
    void suggestions()
    {
        QFETCH(QString, reply);
        QFETCH(QList<QStringList>, rows);
        QList<QStringList> got;
        // Fields are gathered in the same order as the expected rows' columns, so one comparison
        // checks every field of every suggestion.
        for (const Suggestion &s : SymbolReplies::parseSuggestions(reply))
            got << QStringList{s.symbol, s.name, s.exchange, s.exchangeDisplay, s.type, s.typeDisplay};
        QCOMPARE(got, rows);
    }

    void indexMembers_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QList<QStringList>>("rows");

        QTest::newRow("empty") << QString() << QList<QStringList>();
        QTest::newRow("two members, last line without line feed")
            << QStringLiteral("AAPL,Apple Inc.\nMSFT,Microsoft")
            << QList<QStringList>{{"AAPL", "Apple Inc."}, {"MSFT", "Microsoft"}};
        QTest::newRow("ending line feed adds nothing") << QStringLiteral("AAPL,Apple Inc.\n")
                                                       << QList<QStringList>{{"AAPL", "Apple Inc."}};
        // A carriage return before the line feed is dropped, and a line with no comma gives an
        // empty name.
        QTest::newRow("CR LF line ends") << QStringLiteral("AAPL,Apple Inc.\r\nIBM\r\n")
                                         << QList<QStringList>{{"AAPL", "Apple Inc."}, {"IBM", ""}};
        QTest::newRow("no comma: symbol without name") << QStringLiteral("IBM")
                                                       << QList<QStringList>{{"IBM", ""}};
        QTest::newRow("further fields ignored") << QStringLiteral("KO,Coca-Cola,NYSE,extra")
                                                << QList<QStringList>{{"KO", "Coca-Cola"}};
        // Empty lines and lines with an empty symbol are dropped, but an empty name is kept.
        QTest::newRow("empty lines and empty symbols skipped")
            << QStringLiteral("\n,No symbol\n\nKO,\n")
            << QList<QStringList>{{"KO", ""}};
        QTest::newRow("duplicates kept") << QStringLiteral("KO,A\nKO,B")
                                         << QList<QStringList>{{"KO", "A"}, {"KO", "B"}};
        // Quotes have no meaning: a comma inside them still ends the name, and blanks are kept.
        QTest::newRow("nothing trimmed or unquoted") << QStringLiteral(" KO ,\"Coca, Cola\"")
                                                     << QList<QStringList>{{" KO ", "\"Coca"}};
        QTest::newRow("not found") << QStringLiteral("Index not found") << QList<QStringList>();
        // "not found" anywhere in the reply, in any case, empties the whole result, even inside a
        // member's name after valid lines.
        QTest::newRow("NOT FOUND in capitals") << QStringLiteral("ERROR: NOT FOUND\n")
                                               << QList<QStringList>();
        QTest::newRow("not found inside a member's name")
            << QStringLiteral("AAPL,Apple Inc.\nXX,Lost and Not Found Corp\n") << QList<QStringList>();
    }
    void indexMembers()
    {
        QFETCH(QString, reply);
        QFETCH(QList<QStringList>, rows);
        QList<QStringList> got;
        for (const IndexMember &m : SymbolReplies::parseIndexMembers(reply))
            got << QStringList{m.symbol, m.name};
        QCOMPARE(got, rows);
    }

    void indexFileName_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        // Every caret becomes an underscore and the rest is lowercased; dots are kept.
        QTest::newRow("Dow Jones") << "^DJI" << "_dji";
        QTest::newRow("every caret") << "^A^b" << "_a_b";
        QTest::newRow("dots kept") << "^GDAXI.DE" << "_gdaxi.de";
        QTest::newRow("plain symbol") << "AAPL" << "aapl";
    }
    void indexFileName()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QCOMPARE(SymbolReplies::indexFileName(symbol), name);
    }

    void replyTextAndName()
    {
        // replyText stops at the first NUL byte, and a lone byte 0xE9 comes out as é.
        QCOMPARE(SymbolReplies::replyText(QByteArray("AB\0CD", 5)), QStringLiteral("AB"));
        QCOMPARE(SymbolReplies::replyText("caf\xe9"), QStringLiteral("caf\u00e9"));
        // nameFromReply keeps only the first line, drops its line end and strips one pair of
        // surrounding double quotes. A lone quote is not a pair and stays, and an empty reply
        // gives an empty name.
        QCOMPARE(SymbolReplies::nameFromReply("\"Dow Jones Industrial Average\"\r\n"),
                 QStringLiteral("Dow Jones Industrial Average"));
        QCOMPARE(SymbolReplies::nameFromReply("N/A\r\n"), QStringLiteral("N/A"));
        QCOMPARE(SymbolReplies::nameFromReply("\"One\"\nTwo\n"), QStringLiteral("One"));
        QCOMPARE(SymbolReplies::nameFromReply("\""), QStringLiteral("\""));
        QCOMPARE(SymbolReplies::nameFromReply(QString()), QString());
    }
};

ORVANTA_TEST_MAIN(TestSymbolReplies)
#include "tst_symbolreplies.moc"

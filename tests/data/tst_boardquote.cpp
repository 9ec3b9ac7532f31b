// The ticker's reading of a quote reply: the caption and the percent change
// of real reply forms, names with commas and quotes, and replies that must
// leave the item as it was.

#include "support/TestMain.h"

#include "data/BoardQuote.h"

using QVBexorData::BoardQuote;

// Each row of reply_data gives a raw reply text with the usable flag, caption and change it must
// yield, and reply() checks all three from BoardQuote::fromReply.
class TestBoardQuote : public QObject
{
    Q_OBJECT

private slots:
    void reply_data();
    void reply();
};

void TestBoardQuote::reply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("caption");
    // change is the percent after the dash in the second field, as a float. It is 0 wherever no
    // percent can be read.
    QTest::addColumn<float>("change");

    // In "+1.23 - +0.52%" the expected change is 0.52, the part after " - ", and not the move of
    // 1.23 before it.
    QTest::newRow("rise") << "\"Apple Inc.\",\"+1.23 - +0.52%\",241.20\r\n" << true << "Apple Inc."
                          << 0.52f;
    QTest::newRow("fall") << "\"Adidas AG\",\"-0.40 - -0.31%\",128.00\r\n" << true << "Adidas AG"
                          << -0.31f;
    // N/A in place of the change still leaves a usable caption, with change 0.
    QTest::newRow("not available") << "\"Nothing Ltd\",N/A,N/A\r\n" << true << "Nothing Ltd" << 0.0f;
    QTest::newRow("no percent sign") << "\"X\",\"+1 - +2.5\",3\n" << true << "X" << 2.5f;
    QTest::newRow("no dash") << "\"X\",+7%,3\n" << true << "X" << 7.0f;
    QTest::newRow("comma in name") << "\"Foo, Inc.\",\"+0.10 - +1.50%\",9.99\r\n" << true
                                   << "Foo, Inc." << 1.5f;
    QTest::newRow("doubled quote in name") << "\"The \"\"Big\"\" One\",\"+0 - +0.25%\",1\r\n" << true
                                           << "The \"Big\" One" << 0.25f;
    QTest::newRow("second line ignored") << "\"A\",\"+1 - +1%\",1\r\n\"B\",\"+2 - +2%\",2\r\n" << true
                                         << "A" << 1.0f;
    // "inf" reads as a number but is not finite, so the caption is kept and the change falls back
    // to 0.
    QTest::newRow("not finite") << "\"X\",\"+1 - inf%\",1\n" << true << "X" << 0.0f;
    // Every unusable row expects an empty caption and change 0, leaving the ticker item as it was.
    QTest::newRow("empty") << "" << false << "" << 0.0f;
    QTest::newRow("one field") << "\"Only a name\"\r\n" << false << "" << 0.0f;
    QTest::newRow("comma only in quotes") << "\"a,b\"\r\n" << false << "" << 0.0f;
    // What the fundamentals record refuses is no caption either.
    QTest::newRow("JSON error")
        << "{\"error\":{\"code\":503,\"message\":\"Service Unavailable\"}}\r\n" << false << ""
        << 0.0f;
    QTest::newRow("web page") << "<html><body>Down, back soon</body></html>\r\n" << false << ""
                              << 0.0f;
    QTest::newRow("error in words") << "Error: rate limit exceeded,N/A,N/A\r\n" << false << ""
                                    << 0.0f;
    // A name field of N/A counts as a caption, unlike an empty name or a date.
    QTest::newRow("a price without a name") << "N/A,\"-0.20 - -2.00%\",9.80\r\n" << true << "N/A"
                                            << -2.0f;
    QTest::newRow("no name") << ",\"+1 - +1%\",1\r\n" << false << "" << 0.0f;
    QTest::newRow("a date for a name") << "12/29/2017,\"+1 - +1%\",1\r\n" << false << "" << 0.0f;
    QTest::newRow("control bytes") << "\"A\x01\x02\",\"+1 - +1%\",1\r\n" << false << "" << 0.0f;
}

void TestBoardQuote::reply()
{
    QFETCH(QString, reply);
    QFETCH(bool, usable);
    QFETCH(QString, caption);
    QFETCH(float, change);

    // The caption and change are compared even when usable is false, so a refused reply must leave
    // both empty.
    const BoardQuote quote = BoardQuote::fromReply(reply);
    QCOMPARE(quote.usable, usable);
    QCOMPARE(quote.caption, caption);
    QCOMPARE(quote.change, change);
}

ORVANTA_TEST_MAIN(TestBoardQuote)
#include "tst_boardquote.moc"

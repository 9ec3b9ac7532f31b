// Price bars: validity levels, storage rows, the series text and date look-up.

#include "support/TestMain.h"

#include "data/Quote.h"

using QVBexorData::Quote;
using QVBexorData::Quotes;

namespace {

QDateTime day(const char *iso)
{
    return QDateTime(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate), QTime(0, 0));
}

Quote bar(const char *iso, float o, float h, float l, float c, qint64 v)
{
    return Quote(day(iso), o, h, l, c, v);
}

} // namespace

Q_DECLARE_METATYPE(Quote)

class TestQuote : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Quote::setCheckQuality(Quote::CheckPrices); }

    void validity_data()
    {
        QTest::addColumn<Quote>("quote");
        QTest::addColumn<bool>("level0");
        QTest::addColumn<bool>("level1");
        QTest::addColumn<bool>("level2");
        QTest::addColumn<bool>("level5");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("empty bar") << Quote() << false << false << false << false;
        QTest::newRow("sound bar") << bar("2012-09-25", 10, 12, 9, 11, 100) << true << true << true
                                   << true;
        QTest::newRow("volume 0") << bar("2012-09-25", 10, 12, 9, 11, 0) << true << false << false
                                  << false;
        QTest::newRow("high below close")
            << bar("2012-09-25", 10, 12, 9, 13, 100) << true << true << false << true;
        QTest::newRow("open below low") << bar("2012-09-25", 8, 12, 9, 11, 100) << true << true
                                        << false << true;
        QTest::newRow("close below low") << bar("2012-09-25", 10, 12, 9, 8.5f, 100) << true << true
                                         << false << true;
        QTest::newRow("price 0") << bar("2012-09-25", 10, 12, 0, 11, 100) << false << false
                                 << false << false;
        QTest::newRow("price not a number")
            << bar("2012-09-25", 10, nan, 9, 11, 100) << false << false << false << false;
        QTest::newRow("no date") << Quote(QDateTime(), 10, 12, 9, 11, 100) << false << false
                                 << false << false;
    }

    void validity()
    {
        QFETCH(Quote, quote);
        QFETCH(bool, level0);
        QFETCH(bool, level1);
        QFETCH(bool, level2);
        QFETCH(bool, level5);

        Quote::setCheckQuality(Quote::CheckPrices);
        QCOMPARE(quote.isValid(), level0);
        Quote::setCheckQuality(Quote::CheckVolume);
        QCOMPARE(quote.isValid(), level1);
        Quote::setCheckQuality(Quote::CheckRange);
        QCOMPARE(quote.isValid(), level2);
        Quote::setCheckQuality(Quote::CheckQuality(5));
        QCOMPARE(quote.isValid(), level5);
        QCOMPARE(int(Quote::checkQuality()), 5);
    }

    void storageRow_data()
    {
        QTest::addColumn<Quote>("quote");
        QTest::addColumn<QString>("row");
        QTest::newRow("example")
            << bar("2012-09-25", 688.26f, 692.78f, 673.0f, 673.54f, 185)
            << "2012-09-25,688.26,692.78,673,673.54,185,0.00";
        QTest::newRow("six significant digits")
            << bar("2012-09-25", 100.0f, 999999.5f, 0.00001f, 1.234567f, 5000000000LL)
            << "2012-09-25,100,1e+06,1e-05,1.23457,5000000000,0.00";
        QTest::newRow("time is dropped")
            << Quote(QDateTime(QDate(2013, 1, 2), QTime(15, 59, 30)), 1.5f, 2, 1, 2, 7)
            << "2013-01-02,1.5,2,1,2,7,0.00";
        QTest::newRow("empty bar") << Quote() << ",-1,-1,-1,-1,-1,0.00";
    }

    void storageRow()
    {
        QFETCH(Quote, quote);
        QFETCH(QString, row);
        QCOMPARE(quote.toString(), row);
    }

    void seriesText()
    {
        Quotes quotes;
        QCOMPARE(quotes.toString(), QStringLiteral("Date,Open,High,Low,Close,Volume,Adj Close"));
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10);
        QCOMPARE(quotes.toString(), QStringLiteral("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                                   "2012-09-20,1,2,1,2,10,0.00"));
        quotes << bar("2012-09-21", 2, 3, 2, 3, 20);
        QCOMPARE(quotes.toString(), QStringLiteral("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                                   "2012-09-21,2,3,2,3,20,0.00\n"
                                                   "2012-09-20,1,2,1,2,10,0.00"));
    }

    void dateToPosition_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("position");
        QTest::newRow("after the newest") << QDate(2012, 9, 30) << 2;
        QTest::newRow("weekend gap") << QDate(2012, 9, 22) << 1;
        QTest::newRow("the oldest") << QDate(2012, 9, 20) << 0;
        QTest::newRow("before the oldest") << QDate(2012, 9, 19) << -1;
    }

    void dateToPosition()
    {
        QFETCH(QDate, date);
        QFETCH(int, position);
        Quotes quotes;
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10) << bar("2012-09-21", 1, 2, 1, 2, 10)
               << bar("2012-09-24", 1, 2, 1, 2, 10);
        QCOMPARE(quotes.dateToPosition(date), position);
        QCOMPARE(Quotes().dateToPosition(date), -1);
    }

    void positionToDateIsBounded()
    {
        Quotes quotes;
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10);
        QCOMPARE(quotes.positionToDate(0), QDate(2012, 9, 20));
        QVERIFY(quotes.positionToDate(1).isNull());
        QVERIFY(quotes.positionToDate(-1).isNull());
    }

    void exportReplacesTheFileWhole()
    {
        Quotes quotes;
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10);
        TestSupport::writeFile("series.csv", QByteArray(4096, 'x'));
        QVERIFY(quotes.exportToFile("series.csv"));
        QCOMPARE(TestSupport::readFile("series.csv"),
                 QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n"
                            "2012-09-20,1,2,1,2,10,0.00"));

        QVERIFY(!quotes.exportToFile("no/such/folder/series.csv"));
        QVERIFY(!QFileInfo::exists("no/such/folder/series.csv"));
    }
};

ORVANTA_TEST_MAIN(TestQuote)
#include "tst_quote.moc"

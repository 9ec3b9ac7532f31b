// Price bars: validity levels, storage rows, the series text and date look-up.

#include "support/TestMain.h"

#include "data/Quote.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using QVBexorData::Quote;
using QVBexorData::Quotes;

namespace {

// Builds a bar date at local midnight from ISO text; text that does not parse gives an invalid
// date and so a bar with no date.
QDateTime day(const char *iso)
{
    return QDateTime(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate), QTime(0, 0));
}

// Every bar in this file is dated through day(), so its time is always 00:00.
Quote bar(const char *iso, float o, float h, float l, float c, qint64 v)
{
    return Quote(day(iso), o, h, l, c, v);
}

} // namespace

// Lets a Quote be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Quote)

class TestQuote : public QObject
{
    Q_OBJECT

private slots:
    // The check quality is a setting shared by all bars, and validity() leaves it at level 5, so
    // each test is put back to the price-only level here.
    void cleanup() { Quote::setCheckQuality(Quote::CheckPrices); }

    // Each row gives the expected isValid() at the price level, the volume level, the range level
    // and level 5. The rows show levels 1 and 2 adding the volume rule and the
    // open/close-within-range rule, while level 5 refuses volume 0 yet accepts the range breaks.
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
        // A single zero price, here the low, fails even the lowest level.
        QTest::newRow("price 0") << bar("2012-09-25", 10, 12, 0, 11, 100) << false << false
                                 << false << false;
        QTest::newRow("price not a number")
            << bar("2012-09-25", 10, nan, 9, 11, 100) << false << false << false << false;
        QTest::newRow("no date") << Quote(QDateTime(), 10, 12, 9, 11, 100) << false << false
                                 << false << false;
        // Prices no market has: the one price rule applies at every level.
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("close infinite") << bar("2012-09-25", 10, inf, 9, inf, 100) << false
                                        << false << false << false;
        // 3e38 is finite, but it lies above the 1e9 bound that the next rows show is still
        // accepted.
        QTest::newRow("high 3e38") << bar("2012-09-25", 10, 3e38f, 9, 11, 100) << false << false
                                   << false << false;
        QTest::newRow("open above 1e9") << bar("2012-09-25", 2e9f, 2e9f, 9, 11, 100) << false
                                        << false << false << false;
        QTest::newRow("prices at 1e9") << bar("2012-09-25", 1e9f, 1e9f, 1e9f, 1e9f, 100) << true
                                       << true << true << true;
    }

    void validity()
    {
        QFETCH(Quote, quote);
        QFETCH(bool, level0);
        QFETCH(bool, level1);
        QFETCH(bool, level2);
        QFETCH(bool, level5);

        // The same bar is checked at each level in turn. The last check shows that a level with no
        // name is stored and returned as given.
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

    // A row holds the date with no time, the four prices in their shortest form, the volume, and
    // an adjusted close that is always written as 0.00. An empty bar writes an empty date and -1
    // in every numeric field.
    void storageRow_data()
    {
        QTest::addColumn<Quote>("quote");
        QTest::addColumn<QString>("row");
        QTest::newRow("example")
            << bar("2012-09-25", 688.26f, 692.78f, 673.0f, 673.54f, 185)
            << "2012-09-25,688.26,692.78,673,673.54,185,0.00";
        // 999999.5 keeps its half, and a volume of 5000000000 needs more than 32 bits.
        QTest::newRow("every digit a float holds")
            << bar("2012-09-25", 44999.99f, 999999.5f, 15234.56f, 1.234567f, 5000000000LL)
            << "2012-09-25,44999.99,999999.5,15234.56,1.234567,5000000000,0.00";
        QTest::newRow("no exponent from 1e-4 to 1e9")
            << bar("2012-09-25", 0.0001f, 1e9f, 100000.0f, 1.29075f, 1)
            << "2012-09-25,0.0001,1000000000,100000,1.29075,1,0.00";
        // Below 1e-4, and for huge values, the exponent form appears; -0.5 and 0 are written as
        // they are.
        QTest::newRow("below 1e-4: the shortest form")
            << bar("2012-09-25", 0.00001f, 3e38f, 0.0f, -0.5f, 0)
            << "2012-09-25,1e-05,3e+38,0,-0.5,0,0.00";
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

    // Over the range of prices, priceText must give a text that a C library
    // reads back to the same float, with no exponent, and as short as the
    // fewest significant digits that read back (found here by trying 1 to
    // 9 of them) make it when written out in full.
    void priceTextIsShortestExact()
    {
        // The fixed seed makes every run try the same 20000 values.
        QRandomGenerator random(20120925);
        for (int i = 0; i < 20000; ++i) {
            // 10 raised to (-4 + 13u), with u in [0, 1), spreads the values evenly in magnitude
            // from 1e-4 up to just under 1e9.
            const float value = float(std::pow(10.0, -4.0 + 13.0 * random.generateDouble()));
            const QString text = Quote::priceText(value);
            const QByteArray bytes = text.toLatin1();
            QVERIFY2(std::strtof(bytes.constData(), nullptr) == value, bytes.constData());
            QVERIFY2(!text.contains('e'), bytes.constData());
            int digits = 1;
            QByteArray shortest;
            // Tries 1, 2, 3 … significant digits in exponent form until the text reads back to the
            // same float; a float never needs more than 9.
            for (;; ++digits) {
                shortest = QByteArray::number(double(value), 'e', digits - 1);
                if (std::strtof(shortest.constData(), nullptr) == value)
                    break;
            }
            // Works out how long the shortest exact text is once written without an exponent. For
            // 0.00123 the shortest form is 1.23e-03, so digits is 3 and exponent is -3, which
            // gives max(0, 3-1+3) = 5 decimals, "0.00123", 7 characters. For 12300 it gives 0
            // decimals, "12300".
            const int exponent = shortest.mid(shortest.indexOf('e') + 1).toInt();
            const QByteArray inFull = QByteArray::number(std::strtod(shortest.constData(), nullptr),
                                                         'f', std::max(0, digits - 1 - exponent));
            // Only the lengths are compared; the read-back check above already pins the value.
            QVERIFY2(text.size() == inFull.size(), bytes + " instead of " + inFull);
        }
    }

    // The header is always written, rows are joined by single newlines with none at the end, and
    // the bar appended last is written first.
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

    // The position is that of the newest bar on or before the date. The 22nd falls on a weekend,
    // so it maps to the 21st at position 1; a date before the oldest bar gives -1.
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
        // An empty series gives -1 for any date.
        QCOMPARE(Quotes().dateToPosition(date), -1);
    }

    // Any position outside 0 to size-1 gives a null date rather than reading out of bounds.
    void positionToDateIsBounded()
    {
        Quotes quotes;
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10);
        QCOMPARE(quotes.positionToDate(0), QDate(2012, 9, 20));
        QVERIFY(quotes.positionToDate(1).isNull());
        QVERIFY(quotes.positionToDate(-1).isNull());
    }

    // A 4096-byte file already in place must be cut down to the new text, with no leftover bytes
    // after it.
    void exportReplacesTheFileWhole()
    {
        Quotes quotes;
        quotes << bar("2012-09-20", 1, 2, 1, 2, 10);
        TestSupport::writeFile("series.csv", QByteArray(4096, 'x'));
        QVERIFY(quotes.exportToFile("series.csv"));
        QCOMPARE(TestSupport::readFile("series.csv"),
                 QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n"
                            "2012-09-20,1,2,1,2,10,0.00"));

        // When the folder does not exist, the export reports failure and leaves no file behind.
        QVERIFY(!quotes.exportToFile("no/such/folder/series.csv"));
        QVERIFY(!QFileInfo::exists("no/such/folder/series.csv"));
    }
};

ORVANTA_TEST_MAIN(TestQuote)
#include "tst_quote.moc"

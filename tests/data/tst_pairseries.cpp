// Pair series: one symbol's bars divided by another's of the same date.

#include "support/TestMain.h"

#include "data/Informator.h"
#include "data/Reader.h"

using QVBexorData::Quote;
using QVBexorData::Quotes;
using QVBexorData::Reader;
using QVBexorData::ReaderH;

namespace {

Quote bar(int day, float o, float h, float l, float c, qint64 v = 100)
{
    return Quote(QDateTime(QDate(2012, 9, day), QTime(0, 0)), o, h, l, c, v);
}

void store(const QString &symbol, const Quotes &quotes)
{
    const QString folder = QVBexorData::Informator::storagePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(quotes.exportToFile(folder + symbol + ".csv"));
}

QList<int> days(const ReaderH &reader)
{
    QList<int> result;
    for (int i = 0; i < reader->numberOfQuotes(); ++i)
        result << reader->quote(i).datetime().date().day();
    return result;
}

} // namespace

class TestPairSeries : public QObject
{
    Q_OBJECT

private slots:
    // These tests read stored files only: the marker file keeps the update
    // road of a fetch off the network.
    void initTestCase()
    {
        QVERIFY(TestSupport::writeFile(QDir::current().filePath("noyahoo"), QByteArray()));
    }

    void cleanup() { QDir(QVBexorData::Informator::storagePath()).removeRecursively(); }

    void symbolWithItself()
    {
        store("MSFT", Quotes{bar(17, 30, 31, 29, 30.5f), bar(18, 31, 32, 30, 31.5f),
                             bar(19, 32.25f, 33, 31, 32)});
        const ReaderH pair = Reader::paar("MSFT", "MSFT");
        QCOMPARE(pair->symbol(), QStringLiteral("MSFT vs. MSFT"));
        QCOMPARE(pair->timeFrameMode(), Reader::Day);
        QCOMPARE(pair->numberOfQuotes(), 3);
        for (int i = 0; i < 3; ++i) {
            const Quote &q = pair->quote(i);
            QCOMPARE(q.open(), 1.0f);
            QCOMPARE(q.high(), 1.0f);
            QCOMPARE(q.low(), 1.0f);
            QCOMPARE(q.close(), 1.0f);
            QCOMPARE(q.volume(), qint64(0));
        }
        QCOMPARE(pair.count(), 1);
    }

    // Only dates both series have make a bar; the search steps over the
    // second series' extra dates.
    void datesArePaired()
    {
        store("AAPL", Quotes{bar(17, 10, 10, 9, 10), bar(18, 10, 10, 9, 10), bar(19, 6, 10, 9, 8),
                             bar(20, 10, 10, 9, 10)});
        store("SPY", Quotes{bar(17, 20, 20, 10, 40), bar(19, 3, 20, 10, 2), bar(20, 5, 5, 5, 5),
                            bar(21, 5, 5, 5, 5)});
        const ReaderH pair = Reader::paar("AAPL", "SPY");
        QCOMPARE(pair->symbol(), QStringLiteral("AAPL vs. SPY"));
        QCOMPARE(days(pair), (QList<int>{17, 19, 20}));
        // High and low are the ratios of the highs and of the lows: here the
        // high lies below the low.
        QCOMPARE(pair->quote(0).high(), 0.5f);
        QCOMPARE(pair->quote(0).low(), 0.9f);
        QCOMPARE(pair->quote(0).close(), 0.25f);
        QCOMPARE(pair->quote(1).open(), 2.0f);
        QCOMPARE(pair->quote(1).close(), 4.0f);
        QCOMPARE(pair->quote(2).open(), 2.0f);
    }

    void missingSeries_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("second has no file") << "AAPL" << "NOSUCH";
        QTest::newRow("first has no file") << "NOSUCH" << "AAPL";
        QTest::newRow("symbol that names no file") << "AAPL" << "../AAPL";
    }

    void missingSeries()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        store("AAPL", Quotes{bar(17, 10, 10, 9, 10)});
        const ReaderH pair = Reader::paar(first, second);
        QVERIFY(pair->isEmpty());
        QCOMPARE(pair->symbol(), first + " vs. " + second);
    }

    // A pair's frames come from its two stored series as they are now, and
    // from the bars it was built with when those are gone; a fetch of a
    // symbol makes it an ordinary series again.
    void framesAreDividedFromTheStoredSeries()
    {
        store("AAPL", Quotes{bar(17, 10, 10, 10, 10), bar(18, 10, 10, 10, 10), bar(24, 10, 10, 10, 10)});
        store("SPY", Quotes{bar(17, 5, 5, 5, 5), bar(18, 5, 5, 5, 5), bar(24, 5, 5, 5, 5),
                            bar(25, 5, 5, 5, 5)});
        const ReaderH pair = Reader::paar("AAPL", "SPY");
        QVERIFY(pair->isPair());
        pair->setTimeFrameMode(Reader::Week);
        QCOMPARE(days(pair), (QList<int>{18, 24}));

        store("AAPL", Quotes{bar(17, 10, 10, 10, 10), bar(18, 10, 10, 10, 10), bar(24, 10, 10, 10, 10),
                             bar(25, 20, 20, 20, 20)});
        pair->setTimeFrameMode(Reader::Day);
        QCOMPARE(days(pair), (QList<int>{17, 18, 24, 25}));
        QCOMPARE(pair->quote(3).close(), 4.0f);
        pair->setTimeFrameMode(Reader::Month);
        QCOMPARE(days(pair), QList<int>{25});
        QCOMPARE(pair->quote(0).open(), 2.0f);

        QVERIFY(QFile::remove(QVBexorData::Informator::storagePath() + "SPY.csv"));
        pair->setTimeFrameMode(Reader::Day);
        QCOMPARE(days(pair), (QList<int>{17, 18, 24, 25}));
        QCOMPARE(QDir(QVBexorData::Informator::storagePath()).entryList({"*.csv"}), QStringList{"AAPL.csv"});

        QVERIFY(pair->fetchChartData("AAPL"));
        QVERIFY(!pair->isPair());
        QCOMPARE(pair->symbol(), QStringLiteral("AAPL"));
        QCOMPARE(pair->quote(3).close(), 20.0f);
    }

    // Stored bars all have prices above 0; series built in memory need not.
    void zeroDivisorIsSkipped()
    {
        Reader first;
        first.setSymbol("A");
        Reader second;
        second.setSymbol("B");
        for (int day = 17; day <= 20; ++day) {
            first.appendQuote(bar(day, 4, 4, 4, 4));
            second.appendQuote(day == 18 ? bar(day, 2, 2, 0, 2) : bar(day, 2, 2, 2, 2));
        }
        second.setQuote(3, bar(20, 2, 2, 2, -0.0f));
        const ReaderH pair = Reader::paar(first, second);
        QCOMPARE(pair->symbol(), QStringLiteral("A vs. B"));
        QCOMPARE(days(pair), (QList<int>{17, 19}));
        QCOMPARE(pair->quote(1).close(), 2.0f);
    }
};

ORVANTA_TEST_MAIN(TestPairSeries)
#include "tst_pairseries.moc"

// Envelopes, Bollinger bands and the detrended price oscillator: the worked
// values, the short series, and agreement with a plain double-precision
// computation over real bars (Bollinger and DPO by their own windows).

#include "BarsFixture.h"

#include "indicators/BollingerBands.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/DPO.h"
#include "indicators/Envelopes.h"

#include "support/TestMain.h"

using namespace IndicatorTest;
using Parameters = QMap<QString, float>;

class TestBands : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");
        QTest::newRow("Envelopes") << "Envelopes" << Parameters() << "Envelopes(14,0,8.5)";
        QTest::newRow("Envelopes shifted") << "Envelopes" << Parameters{{"Shift", 5}} << "Envelopes(14,5,8.5)";
        QTest::newRow("BollingerBands: the period only") << "BollingerBands" << Parameters{{"Deviation", 3}}
                                                         << "BollingerBands(20)";
        QTest::newRow("DPO") << "DPO" << Parameters() << "DPO(20)";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);
        std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            indicator->setParameter(it.key(), it.value());
        indicator->init();
        QCOMPARE(indicator->label(), label);
    }

    void workedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QVector<float>>("expected");

        const Parameters envelopes{{"Period", 2}, {"Deviation", 10}};
        QTest::newRow("Envelopes upper") << "Envelopes" << QVector<float>{10, 20, 30} << envelopes
                                         << "EnvelopesUpper" << QVector<float>{0, 16.5f, 27.5f};
        QTest::newRow("Envelopes lower") << "Envelopes" << QVector<float>{10, 20, 30} << envelopes
                                         << "EnvelopesLower" << QVector<float>{0, 13.5f, 22.5f};
        QTest::newRow("Envelopes: Shift moves nothing")
            << "Envelopes" << QVector<float>{10, 20, 30} << Parameters{{"Period", 2}, {"Deviation", 10}, {"Shift", 5}}
            << "EnvelopesUpper" << QVector<float>{0, 16.5f, 27.5f};
        const Parameters bollinger{{"Period", 2}, {"Deviation", 2}};
        QTest::newRow("Bollinger middle over the bars before")
            << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger << "BollingerBandsMiddle"
            << QVector<float>{0, 0, 2, 4};
        QTest::newRow("Bollinger upper") << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger
                                         << "BollingerBandsUpper" << QVector<float>{0, 0, 4, 6};
        QTest::newRow("Bollinger lower") << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger
                                         << "BollingerBandsLower" << QVector<float>{0, 0, 0, 2};
        QTest::newRow("Bollinger: Period zeros over fewer bars")
            << "BollingerBands" << QVector<float>{1, 2, 3, 4, 5} << Parameters() << "BollingerBandsUpper"
            << QVector<float>(20, 0);
        QTest::newRow("DPO: the close less the average k bars earlier")
            << "DPO" << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8} << Parameters{{"Period", 4}} << "DPO"
            << QVector<float>{0, 0, 0, 4, 5, 6, 4.5f, 4.5f};
        QVector<float> twenty;
        QVector<float> twentyDpo;
        for (int i = 0; i < 20; ++i) {
            twenty << 100.0f + i;
            twentyDpo << (i >= 11 ? 100.0f + i : 0.0f);
        }
        QTest::newRow("DPO over no more bars than Period: the close")
            << "DPO" << twenty << Parameters() << "DPO" << twentyDpo;
        QTest::newRow("DPO over k bars or fewer") << "DPO" << QVector<float>{1, 2, 3} << Parameters{{"Period", 4}}
                                                  << "DPO" << QVector<float>{0, 0, 0};
        QTest::newRow("DPO over no bars") << "DPO" << QVector<float>() << Parameters() << "DPO" << QVector<float>();
    }

    void workedValues()
    {
        QFETCH(QString, name);
        QFETCH(QVector<float>, closes);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(QVector<float>, expected);
        const auto indicator = run(name, flatBars(closes), parameters);
        QVERIFY(indicator);
        QVERIFY(sameValues(indicator->buffer(buffer).data, expected));
    }

    void envelopesMatchThePublishedFormula()
    {
        const QVBexorData::ReaderH reader = realBars();
        const QVector<double> m = sma(14, Series(reader).close);
        QVector<double> upper, lower;
        for (double v : m) {
            upper << v * 1.085;
            lower << v * 0.915;
        }
        const auto envelopes = run<QVBexorView::Envelopes>(reader);
        QVERIFY(matches(envelopes->buffer("EnvelopesUpper").data, upper, 13));
        QVERIFY(matches(envelopes->buffer("EnvelopesLower").data, lower, 13));
    }

    void bollingerMatchesItsWindowBeforeEachBar()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        QVector<double> middle(s.size(), 0.0), upper(s.size(), 0.0), lower(s.size(), 0.0);
        for (int i = 20; i < s.size(); ++i) {
            double sum = 0;
            for (int j = i - 20; j < i; ++j)
                sum += s.close[j];
            const double mean = sum / 20;
            double squares = 0;
            for (int j = i - 20; j < i; ++j)
                squares += (s.close[j] - mean) * (s.close[j] - mean);
            const double sd = std::sqrt(squares / 20);
            middle[i] = mean;
            upper[i] = mean + 2 * sd;
            lower[i] = mean - 2 * sd;
        }
        const auto bands = run<QVBexorView::BollingerBands>(reader);
        QVERIFY(matches(bands->buffer("BollingerBandsMiddle").data, middle, 20));
        QVERIFY(matches(bands->buffer("BollingerBandsUpper").data, upper, 20));
        QVERIFY(matches(bands->buffer("BollingerBandsLower").data, lower, 20));
    }

    void dpoMatchesTheAverageKBarsEarlier()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        const QVector<double> m = sma(20, s.close);
        QVector<double> dpo(s.size(), 0.0);
        for (int i = 11; i < s.size(); ++i)
            dpo[i] = s.close[i] - m[i - 11];
        const auto indicator = run<QVBexorView::DPO>(reader);
        QVERIFY(matches(indicator->buffer("DPO").data, dpo, 0));
    }

    void periodsBelowOneStayInsideTheSeries()
    {
        for (const char *name : {"Envelopes", "BollingerBands", "DPO"}) {
            for (float period : {0.0f, -1.0f, -4.0f, -7.0f}) {
                std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
                QVERIFY2(indicator, qPrintable(name));
                indicator->setParameter("Period", period);
                indicator->setReader(flatBars({1, 2, 3, 4, 5}));
                indicator->start();
                for (const QVBexorView::Buffer &buffer : indicator->buffers())
                    QCOMPARE(buffer.data.size(), 5);
            }
        }
    }
};

ORVANTA_TEST_MAIN(TestBands)
#include "tst_bands.moc"

// The built-in indicators over three years of real daily bars, each against
// its definition computed here a second time, plainly and in double
// precision: the results must agree to 1e-4 (relative) beyond the warm-up.

#include "IndicatorTestSupport.h"

#include "support/TestMain.h"

#include <algorithm>
#include <functional>

using namespace IndicatorTest;

namespace {

// Holds the bars as parallel columns of double, one entry per quote; every column has the same
// length because seriesOf appends to all four for each quote, so size() may count closes alone.
struct Series
{
    QVector<double> high, low, close, volume;
    int size() const { return close.size(); }
};

// Index i of every column comes from quote i of the reader, in the reader's order.
Series seriesOf(const QVBexorData::ReaderH &reader)
{
    Series s;
    for (int i = 0; i < reader->numberOfQuotes(); ++i) {
        const QVBexorData::Quote &q = reader->quote(i);
        s.high << q.high();
        s.low << q.low();
        s.close << q.close();
        // A volume enters every formula as a float.
        s.volume << double(float(q.volume()));
    }
    return s;
}

// Simple moving average that sums each window afresh. Entries before p-1 stay 0, so with p = 20
// the first value is out[19], the mean of values 0..19.
QVector<double> sma(int p, const QVector<double> &v)
{
    QVector<double> out(v.size(), 0.0);
    for (int i = p - 1; i < v.size(); ++i) {
        double sum = 0;
        for (int k = i - p + 1; k <= i; ++k)
            sum += v[k];
        out[i] = sum / p;
    }
    return out;
}

// Exponential average with weight a = 2/(p+1), seeded with the first value, so it has no zero
// warm-up. With p = 32, a = 2/33 and out[0] = v[0]. A series no longer than p gives all zeros.
QVector<double> ema(int p, const QVector<double> &v)
{
    QVector<double> out(v.size(), 0.0);
    if (v.size() <= p)
        return out;
    const double a = 2.0 / (p + 1);
    out[0] = v[0];
    for (int i = 1; i < v.size(); ++i)
        out[i] = a * v[i] + (1 - a) * out[i - 1];
    return out;
}

// Linearly weighted average: the newest value of each window weighs p and the oldest weighs 1,
// over the weight sum p(p+1)/2. For p = 32 that sum is 528. Entries before p-1 stay 0.
QVector<double> wma(int p, const QVector<double> &v)
{
    QVector<double> out(v.size(), 0.0);
    for (int i = p - 1; i < v.size(); ++i) {
        double sum = 0;
        for (int w = 1; w <= p; ++w)
            sum += w * v[i - p + w];
        out[i] = sum / (p * (p + 1) / 2);
    }
    return out;
}

// Wilder's smoothed average, seeded by the simple average of the first window.
QVector<double> smma(int p, const QVector<double> &v)
{
    QVector<double> out(v.size(), 0.0);
    double sum = 0;
    for (int k = 0; k < p; ++k)
        sum += v[k];
    // The seed sits at index p-1, so at least p values are needed. With p = 14, out[13] is the
    // mean of values 0..13 and out[14] = (13*out[13] + v[14])/14.
    out[p - 1] = sum / p;
    for (int i = p; i < v.size(); ++i)
        out[i] = (out[i - 1] * (p - 1) + v[i]) / p;
    return out;
}

// Each p-wide window is copied and sorted. For an even p the two middle values are averaged, so p
// = 10 takes w[4] and w[5].
QVector<double> median(int p, const QVector<double> &v)
{
    QVector<double> out(v.size(), 0.0);
    for (int i = p - 1; i < v.size(); ++i) {
        std::vector<double> w(v.begin() + i - p + 1, v.begin() + i + 1);
        std::sort(w.begin(), w.end());
        out[i] = p % 2 ? w[p / 2] : (w[p / 2 - 1] + w[p / 2]) / 2;
    }
    return out;
}

// Element-wise a - b, sized by a, so b must be at least as long as a.
QVector<double> minus(const QVector<double> &a, const QVector<double> &b)
{
    QVector<double> out(a.size());
    for (int i = 0; i < a.size(); ++i)
        out[i] = a[i] - b[i];
    return out;
}

// Wilder's RSI: the first averages are plain means of the first p changes.
QVector<double> rsi(int p, const QVector<double> &c)
{
    QVector<double> out(c.size(), 0.0);
    double gain = 0, loss = 0;
    // The seed sums the first p changes, c[1]-c[0] through c[p]-c[p-1], so more than p closes are
    // needed and the first RSI lands at index p.
    for (int t = 1; t <= p; ++t) {
        gain += std::max(c[t] - c[t - 1], 0.0);
        loss += std::max(c[t - 1] - c[t], 0.0);
    }
    gain /= p;
    loss /= p;
    for (int t = p; t < c.size(); ++t) {
        // At t = p the seeded means are used unchanged. Each later bar folds in its change with
        // weight 1/p.
        if (t > p) {
            gain = (gain * (p - 1) + std::max(c[t] - c[t - 1], 0.0)) / p;
            loss = (loss * (p - 1) + std::max(c[t - 1] - c[t], 0.0)) / p;
        }
        // A window with no losses reads 100, and so does one with no change at all.
        out[t] = loss == 0 ? 100 : 100 - 100 / (1 + gain / loss);
    }
    return out;
}

// Chaikin's accumulation/distribution line.
QVector<double> accumulation(const Series &s)
{
    // Running total of money flow volume. A bar with high equal to low adds nothing but still
    // records the total. Example: high 10, low 8, close 9.5 adds (1.5 - 0.5)/2 = 0.5 times the
    // volume.
    QVector<double> out(s.size());
    double total = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double range = s.high[i] - s.low[i];
        if (range != 0)
            total += ((s.close[i] - s.low[i]) - (s.high[i] - s.close[i])) / range * s.volume[i];
        out[i] = total;
    }
    return out;
}

QVector<double> typical(const Series &s)
{
    QVector<double> out(s.size());
    for (int i = 0; i < s.size(); ++i)
        out[i] = (s.high[i] + s.low[i] + s.close[i]) / 3;
    return out;
}

// The money flow index: raw money flow of the bars whose typical price rose
// against that of the bars whose typical price fell, over p bars.
QVector<double> mfi(int p, const Series &s)
{
    const QVector<double> tp = typical(s);
    QVector<double> out(s.size(), 0.0);
    // Each window of p bars also compares with the bar before it, reaching back to index i-p, so
    // the first value is at p. A bar with an unchanged typical price counts on neither side, and a
    // window with no falling bar reads 100.
    for (int i = p; i < s.size(); ++i) {
        double up = 0, down = 0;
        for (int k = i - p + 1; k <= i; ++k) {
            if (tp[k] > tp[k - 1])
                up += tp[k] * s.volume[k];
            else if (tp[k] < tp[k - 1])
                down += tp[k] * s.volume[k];
        }
        out[i] = down == 0 ? 100 : 100 - 100 / (1 + up / down);
    }
    return out;
}

// The first bar has no previous close and uses its own range. Later bars stretch the range to the
// previous close: high 10, low 9 and previous close 8 give 2.
QVector<double> trueRange(const Series &s)
{
    QVector<double> out(s.size());
    for (int i = 0; i < s.size(); ++i)
        out[i] = i == 0 ? s.high[0] - s.low[0]
                        : std::max(s.high[i], s.close[i - 1]) - std::min(s.low[i], s.close[i - 1]);
    return out;
}

// On-balance volume from the first bar's volume on.
QVector<double> obv(const Series &s)
{
    // Starts from the first bar's volume rather than 0, so the series must not be empty. An
    // unchanged close carries the total forward.
    QVector<double> out(s.size());
    double total = s.volume[0];
    out[0] = total;
    for (int i = 1; i < s.size(); ++i) {
        if (s.close[i] > s.close[i - 1])
            total += s.volume[i];
        else if (s.close[i] < s.close[i - 1])
            total -= s.volume[i];
        out[i] = total;
    }
    return out;
}

// Directional movement as ratios of the true range, each smoothed by an
// exponential average; DX from the two smoothed ratios.
void directional(int p, const Series &s, QVector<double> *plus, QVector<double> *minusDI, QVector<double> *dx)
{
    // Index 0 of both ratios stays 0, and ema then seeds from that 0.
    QVector<double> up(s.size(), 0.0), down(s.size(), 0.0);
    for (int i = 1; i < s.size(); ++i) {
        double pdm = std::max(s.high[i] - s.high[i - 1], 0.0);
        double mdm = std::max(s.low[i - 1] - s.low[i], 0.0);
        // Only the larger of the two moves counts. Equal moves, including two zeros, both become
        // 0.
        if (pdm > mdm)
            mdm = 0;
        else if (mdm > pdm)
            pdm = 0;
        else
            pdm = mdm = 0;
        const double tr = std::max({s.high[i] - s.low[i], std::fabs(s.high[i] - s.close[i - 1]),
                                    std::fabs(s.low[i] - s.close[i - 1])});
        // Each move is taken as a fraction of the bar's true range. A zero range gives 0 rather
        // than a division.
        up[i] = tr ? pdm / tr : 0;
        down[i] = tr ? mdm / tr : 0;
    }
    *plus = ema(p, up);
    *minusDI = ema(p, down);
    // plus and minusDI are replaced whole by the ema results, while dx is resized here. DX is 0
    // wherever both ratios are 0.
    dx->resize(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const double sum = (*plus)[i] + (*minusDI)[i];
        (*dx)[i] = sum ? std::fabs((*plus)[i] - (*minusDI)[i]) / sum * 100 : 0;
    }
}

// Largest magnitude, starting from 0, so an empty vector gives 0.
double largest(const QVector<double> &v)
{
    double m = 0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

using Reference = std::function<QVector<double>(const Series &)>;
using Parameters = QMap<QString, float>;
// These declarations let the std::function and the map be carried as QTest data columns.
Q_DECLARE_METATYPE(Reference)
Q_DECLARE_METATYPE(Parameters)

class TestIndicatorReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // initTestCase runs once before any data row, so every row reads the same reader and the
        // same series.
        m_reader = realReader();
        QVERIFY2(m_reader->numberOfQuotes() > 700, "the sample bars are missing");
        m_series = seriesOf(m_reader);
    }

    // Each row gives an indicator, its parameters, the output buffer to read, a double-precision
    // reference, the first compared bar, and whether the tolerance is scaled by the reference's
    // largest magnitude.
    void matchesDefinition_data()
    {
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<Reference>("reference");
        // Values are compared from this bar on.
        QTest::addColumn<int>("from");
        // Series that are differences of price or volume sums are compared
        // relative to the size of what they are the difference of.
        QTest::addColumn<bool>("relativeToInputs");

        // The from column follows each reference's warm-up: a 20-bar simple average first has a
        // value at bar 19.
        QTest::newRow("SMA") << "SMA" << Parameters{{"Period", 20}} << "SMA"
                             << Reference([](const Series &s) { return sma(20, s.close); }) << 19 << false;
        // No parameters are passed to the indicator here, while the reference fixes the period at
        // 32, so its first value is at bar 31.
        QTest::newRow("WMA") << "WMA" << Parameters() << "WMA"
                             << Reference([](const Series &s) { return wma(32, s.close); }) << 31 << false;
        QTest::newRow("EMA") << "EMA" << Parameters() << "EMA"
                             << Reference([](const Series &s) { return ema(32, s.close); }) << 0 << false;
        QTest::newRow("SMMA") << "SMMA" << Parameters{{"Period", 14}} << "SMMA"
                              << Reference([](const Series &s) { return smma(14, s.close); }) << 13 << false;
        QTest::newRow("Median") << "Median" << Parameters{{"Period", 10}} << "Median"
                                << Reference([](const Series &s) { return median(10, s.close); }) << 9 << false;
        // The rows built on ema start at bar 0, since ema has no zero warm-up. They are compared
        // relative to the largest reference value because they are differences of two averages.
        QTest::newRow("MACD") << "MACD" << Parameters() << "MACD"
                              << Reference([](const Series &s) { return minus(ema(12, s.close), ema(26, s.close)); })
                              << 0 << true;
        // Reads the MACD indicator's buffer named SMA, against a reference that is a 9-bar
        // exponential average of the MACD line.
        QTest::newRow("MACD signal")
            << "MACD" << Parameters() << "SMA"
            << Reference([](const Series &s) { return ema(9, minus(ema(12, s.close), ema(26, s.close))); }) << 0
            << true;
        QTest::newRow("OsMA") << "OsMA" << Parameters() << "OsMA" << Reference([](const Series &s) {
            const QVector<double> macd = minus(ema(12, s.close), ema(26, s.close));
            return minus(macd, ema(9, macd));
        }) << 0 << true;
        QTest::newRow("RSI") << "RSI" << Parameters{{"Period", 14}} << "RSI"
                             << Reference([](const Series &s) { return rsi(14, s.close); }) << 14 << false;
        QTest::newRow("Chaikin A/D") << "AD" << Parameters() << "AD" << Reference(&accumulation) << 0 << true;
        // accumulation is computed twice, once for each average, and the 10-bar average is
        // subtracted from the 3-bar one.
        QTest::newRow("Chaikin oscillator") << "CHO" << Parameters() << "CHO" << Reference([](const Series &s) {
            return minus(ema(3, accumulation(s)), ema(10, accumulation(s)));
        }) << 0 << true;
        QTest::newRow("MFI") << "MFI" << Parameters() << "MFI"
                             << Reference([](const Series &s) { return mfi(14, s); }) << 14 << false;
        // The reference takes a 14-bar simple average of the true range, so its first value is at
        // bar 13.
        QTest::newRow("ATR as a simple average")
            << "ATR" << Parameters() << "ATR" << Reference([](const Series &s) { return sma(14, trueRange(s)); })
            << 13 << false;
        QTest::newRow("OBV from the first volume") << "OBV" << Parameters() << "OBV" << Reference(&obv) << 0 << true;
        QTest::newRow("+DI") << "DI" << Parameters() << "+DI" << Reference([](const Series &s) {
            QVector<double> p, m, dx;
            directional(14, s, &p, &m, &dx);
            return p;
        }) << 0 << false;
        QTest::newRow("-DI") << "DI" << Parameters() << "-DI" << Reference([](const Series &s) {
            QVector<double> p, m, dx;
            directional(14, s, &p, &m, &dx);
            return m;
        }) << 0 << false;
        // Bar 0 is skipped: there dx is 0 and so is ema(14, dx), which the zero check already
        // covers.
        QTest::newRow("ADX") << "ADX" << Parameters() << "ADX" << Reference([](const Series &s) {
            QVector<double> p, m, dx;
            directional(14, s, &p, &m, &dx);
            return ema(14, dx);
        }) << 1 << false;
        // The change of a 13-bar simple average, times the bar's volume. a[i-1] exists from i =
        // 13, but values are produced and compared only from bar 14.
        QTest::newRow("FRC") << "FRC" << Parameters() << "FRC" << Reference([](const Series &s) {
            const QVector<double> a = sma(13, s.close);
            QVector<double> out(s.size(), 0.0);
            for (int i = 14; i < s.size(); ++i)
                out[i] = (a[i] - a[i - 1]) * s.volume[i];
            return out;
        }) << 14 << true;
        // Percent change of volume over 25 bars: a volume of 1500 against 1000 twenty-five bars
        // earlier gives 50.
        QTest::newRow("VROC") << "VROC" << Parameters() << "VROC" << Reference([](const Series &s) {
            QVector<double> out(s.size(), 0.0);
            for (int i = 25; i < s.size(); ++i)
                out[i] = (s.volume[i] - s.volume[i - 25]) / s.volume[i - 25] * 100;
            return out;
        }) << 25 << false;
        // Percent change over 10 bars of a 10-bar exponential average of each bar's high-low
        // range.
        QTest::newRow("CHV") << "CHV" << Parameters() << "CHV" << Reference([](const Series &s) {
            QVector<double> range(s.size());
            for (int i = 0; i < s.size(); ++i)
                range[i] = s.high[i] - s.low[i];
            const QVector<double> e = ema(10, range);
            QVector<double> out(s.size(), 0.0);
            for (int i = 10; i < s.size(); ++i)
                out[i] = (e[i] - e[i - 10]) / e[i - 10] * 100;
            return out;
        }) << 10 << true;
    }

    void matchesDefinition()
    {
        QFETCH(QString, indicator);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(Reference, reference);
        QFETCH(int, from);
        QFETCH(bool, relativeToInputs);

        // Runs the indicator over the shared reader and reads the named float buffer. Its length
        // must equal the reference's before any value is compared.
        const auto layer = run(indicator, m_reader, parameters);
        QVERIFY(layer);
        const QVector<float> actual = layer->buffer(buffer).data;
        const QVector<double> expected = reference(m_series);
        QCOMPARE(actual.size(), expected.size());
        // A scale of 0 is passed to near for rows not compared relative to their inputs.
        const double scale = relativeToInputs ? largest(expected) : 0.0;
        // Bars before the warm-up end must be exactly zero in the indicator's output.
        for (int i = 0; i < from; ++i)
            QCOMPARE(actual.at(i), 0.0f);
        for (int i = from; i < actual.size(); ++i) {
            // The first bar outside tolerance stops the row and reports both values to 9
            // significant digits.
            if (!near(actual.at(i), expected.at(i), scale))
                QFAIL(qPrintable(QStringLiteral("bar %1: %2, expected %3")
                                     .arg(i)
                                     .arg(double(actual.at(i)), 0, 'g', 9)
                                     .arg(expected.at(i), 0, 'g', 9)));
        }
    }

private:
    // Both are set once in initTestCase and read by every row.
    QVBexorData::ReaderH m_reader;
    Series m_series;
};

ORVANTA_TEST_MAIN(TestIndicatorReference)
#include "tst_indicatorreference.moc"

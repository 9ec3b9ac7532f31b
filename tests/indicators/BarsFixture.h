// Fixtures of the indicator tests: readers over bars written in the test or
// over the real daily bars of the sample storage, an indicator run over a
// reader as the browser filters run one (parameters, init, start), and the
// comparison of a buffer with a plain double-precision computation.
#pragma once

#include "chart/IndicatorLayer.h"
#include "data/Reader.h"
#include "indicators/IndicatorFactory.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace IndicatorTest {

struct Bar
{
    float open;
    float high;
    float low;
    float close;
};

// Daily bars from 2024-01-01, in the given order (oldest first).
inline QVBexorData::ReaderH readerOf(const QVector<Bar> &bars)
{
    auto *reader = new QVBexorData::Reader;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < bars.size(); ++i) {
        const Bar &b = bars.at(i);
        reader->appendQuote(QVBexorData::Quote(QDateTime(first.addDays(i), QTime(0, 0)), b.open, b.high, b.low,
                                               b.close, 1000));
    }
    return QVBexorData::ReaderH(reader);
}

// Bars whose open, high, low and close all equal the given value.
inline QVBexorData::ReaderH flatBars(const QVector<float> &prices)
{
    QVector<Bar> bars;
    for (float p : prices)
        bars.append({p, p, p, p});
    return readerOf(bars);
}

// The real daily bars of AAPL, 2015 to 2017, from the sample storage.
inline QVBexorData::ReaderH realBars()
{
    const QByteArray text
        = TestSupport::readFile(TestSupport::sourcePath(QStringLiteral("resources/storage/AAPL.csv")));
    auto *reader = new QVBexorData::Reader;
    reader->loadFromString(QString::fromUtf8(text));
    return QVBexorData::ReaderH(reader);
}

// The bars of a reader as doubles, oldest first.
struct Series
{
    explicit Series(const QVBexorData::ReaderH &reader)
    {
        for (int i = 0; i < reader->numberOfQuotes(); ++i) {
            const QVBexorData::Quote &q = reader->quote(i);
            open.append(q.open());
            high.append(q.high());
            low.append(q.low());
            close.append(q.close());
        }
    }
    int size() const { return close.size(); }
    QVector<double> open, high, low, close;
};

// A new indicator over `reader` with the given parameters, initialised and started.
template<class Indicator>
std::unique_ptr<Indicator> run(const QVBexorData::ReaderH &reader, const QMap<QString, float> &parameters = {})
{
    auto indicator = std::make_unique<Indicator>();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        indicator->setParameter(it.key(), it.value());
    indicator->setReader(reader);
    indicator->init();
    indicator->start();
    return indicator;
}

// A new indicator named `name` over `reader` with the given parameters,
// initialised and started, as the chart makes it; null for an unknown name.
inline std::unique_ptr<QVBexorView::IndicatorLayer> run(const QString &name, const QVBexorData::ReaderH &reader,
                                                        const QMap<QString, float> &parameters = {})
{
    std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
    if (!indicator)
        return indicator;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        indicator->setParameter(it.key(), it.value());
    indicator->setReader(reader);
    indicator->init();
    indicator->start();
    return indicator;
}

// Plain textbook averages in double precision, 0 where there is no full window.
inline QVector<double> sma(int period, const QVector<double> &x)
{
    QVector<double> out(x.size(), 0.0);
    if (x.size() <= period)
        return out;
    for (int i = period - 1; i < x.size(); ++i) {
        double sum = 0;
        for (int k = i - period + 1; k <= i; ++k)
            sum += x[k];
        out[i] = sum / period;
    }
    return out;
}

inline QVector<double> ema(int period, const QVector<double> &x)
{
    QVector<double> out(x.size(), 0.0);
    if (x.size() <= period)
        return out;
    const double alpha = 2.0 / (period + 1.0);
    out[0] = x[0];
    for (int i = 1; i < x.size(); ++i)
        out[i] = alpha * x[i] + (1 - alpha) * out[i - 1];
    return out;
}

// Wilder's smoothing, seeded by the mean of the first window.
inline QVector<double> smma(int period, const QVector<double> &x)
{
    QVector<double> out(x.size(), 0.0);
    if (x.size() <= period)
        return out;
    double seed = 0;
    for (int i = 0; i < period; ++i)
        seed += x[i];
    out[period - 1] = seed / period;
    for (int i = period; i < x.size(); ++i)
        out[i] = (out[i - 1] * (period - 1) + x[i]) / period;
    return out;
}

// True when `actual` matches `expected` from index `first` on, within 1e-4
// relative to the larger of |expected| and `floor` (the size of the values
// the quantity is a difference of). Reports the first mismatch.
inline bool matches(const QVector<float> &actual, const QVector<double> &expected, int first, double floor = 1.0)
{
    if (actual.size() != expected.size()) {
        qWarning("%d values, expected %d", int(actual.size()), int(expected.size()));
        return false;
    }
    for (int i = first; i < expected.size(); ++i) {
        const double tolerance = 1e-4 * qMax(std::fabs(expected.at(i)), floor);
        if (!(std::fabs(double(actual.at(i)) - expected.at(i)) <= tolerance)) {
            qWarning("value %d is %.9g, expected %.9g", i, double(actual.at(i)), expected.at(i));
            return false;
        }
    }
    return true;
}

// True when the values equal `expected` within `tolerance`, NaN matching NaN.
inline bool sameValues(const QVector<float> &actual, const QVector<float> &expected, float tolerance = 1e-4f)
{
    if (actual.size() != expected.size()) {
        qWarning() << actual << "expected" << expected;
        return false;
    }
    for (int i = 0; i < actual.size(); ++i) {
        const float a = actual.at(i);
        const float e = expected.at(i);
        const bool same = (std::isnan(a) && std::isnan(e)) || a == e || std::fabs(a - e) <= tolerance;
        if (!same) {
            qWarning() << actual << "expected" << expected;
            return false;
        }
    }
    return true;
}

// Where the two differ in any bit; -1 when they are the same.
inline int firstDifference(const QVector<float> &a, const QVector<float> &b)
{
    if (a.size() != b.size())
        return qMin(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0)
            return i;
    }
    return -1;
}

} // namespace IndicatorTest

Q_DECLARE_METATYPE(IndicatorTest::Bar)

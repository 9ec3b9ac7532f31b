// Fixtures of the indicator tests: readers over bars written in the test or
// over the real daily bars of the bundled sample storage, an indicator made
// by name and run over such a reader, and the tolerance check that compares
// a float result with an independent double-precision computation.
#pragma once

#include "indicators/IndicatorFactory.h"

#include "chart/IndicatorLayer.h"

#include "data/Reader.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QVector>
#include <QtTest>

#include <cmath>
#include <memory>

namespace IndicatorTest {

// One bar as the examples give it; open defaults to the close.
struct Bar
{
    float high;
    float low;
    float close;
    qint64 volume = 0;
};

inline QVBexorData::ReaderH readerOf(const QVector<Bar> &bars)
{
    auto *reader = new QVBexorData::Reader;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < bars.size(); ++i) {
        const Bar &b = bars.at(i);
        reader->appendQuote(
            QVBexorData::Quote(QDateTime(first.addDays(i), QTime(0, 0)), b.close, b.high, b.low, b.close, b.volume));
    }
    return QVBexorData::ReaderH(reader);
}

// Bars whose high, low and close are all `price` (so the typical price is
// `price` too), with the given volumes (0 where none is given).
inline QVector<Bar> flatBars(const QVector<float> &prices, const QVector<qint64> &volumes = {})
{
    QVector<Bar> bars;
    for (int i = 0; i < prices.size(); ++i)
        bars.append({prices.at(i), prices.at(i), prices.at(i), i < volumes.size() ? volumes.at(i) : 0});
    return bars;
}

// The real daily bars of AAPL, 2015 to 2017 (753 bars), oldest first.
inline QVBexorData::ReaderH realReader()
{
    QFile file(QStringLiteral(ORVANTA_SOURCE_DIR "/resources/storage/AAPL.csv"));
    auto *reader = new QVBexorData::Reader;
    if (file.open(QIODevice::ReadOnly))
        reader->loadFromString(QString::fromUtf8(file.readAll()));
    return QVBexorData::ReaderH(reader);
}

// A built-in made by name with the given parameters set, initialised and
// started over `reader`.
inline std::unique_ptr<QVBexorView::IndicatorLayer> run(const QString &name, const QVBexorData::ReaderH &reader,
                                                        const QMap<QString, float> &parameters = {})
{
    std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
    if (!indicator)
        return indicator;
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        indicator->parameters()[it.key()] = it.value();
    indicator->setReader(reader);
    indicator->init();
    indicator->start();
    return indicator;
}

// True when `actual` lies within 1e-4 of `expected`, relative to the larger
// of |expected| and `scale`. The scale is the size of the inputs for
// series that are differences of larger values (MACD near a crossing, an
// A/D line near zero), where float rounding is relative to the inputs.
inline bool near(float actual, double expected, double scale = 0.0)
{
    return std::fabs(double(actual) - expected) <= 1e-4 * std::max(std::fabs(expected), scale);
}

} // namespace IndicatorTest

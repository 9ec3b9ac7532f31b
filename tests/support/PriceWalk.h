// Bars that look like a real stock's, for the tests and the benchmarks
// that paint or compute on many of them.
//
// A multiplicative random walk drifts downwards (the mean of log(1 + r) is
// below zero), and over a million bars it sinks into the subnormal floats,
// where every operation of the float code is many times slower than on
// prices. So this walk is reflected at 20 and 80 and never leaves that range.
#pragma once

#include "data/Quote.h"
#include "data/Reader.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace TestSupport {

// `count` weekday bars from `first` on: the close moves up to 2 % a day
// from the open, the open up to 1 % from the last close, both reflected
// into [20, 80]; high and low lie up to 1 % outside the body.
inline QVBexorData::Reader *priceWalk(int count, quint32 seed, QDate first)
{
    QRandomGenerator random(seed);
    auto *bars = new QVBexorData::Reader;
    const auto reflect = [](float price) { return price > 80.0f ? 160.0f - price : price < 20.0f ? 40.0f - price : price; };
    QDate date = first;
    float close = 40.0f;
    for (int i = 0; i < count; ++i) {
        while (date.dayOfWeek() > 5)
            date = date.addDays(1);
        const float open = reflect(close * float(1.0 + (random.generateDouble() - 0.5) * 0.02));
        close = reflect(open * float(1.0 + (random.generateDouble() - 0.5) * 0.04));
        const float high = std::max(open, close) * float(1.0 + random.generateDouble() * 0.01);
        const float low = std::min(open, close) * float(1.0 - random.generateDouble() * 0.01);
        bars->appendQuote(QVBexorData::Quote(QDateTime(date, QTime(0, 0)), open, high, low, close,
                                             qint64(100000 + random.bounded(900000))));
        date = date.addDays(1);
    }
    return bars;
}

} // namespace TestSupport

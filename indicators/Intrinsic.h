// QVBexorView::Intrinsic: the moving statistics every indicator is built of.
//
// Each operation takes a period and a series (oldest value first) and returns
// a new series; none keeps state, so any thread may call them. A place with no
// full window holds 0. The arithmetic is 32-bit float in a fixed order: the
// order of summation decides the last bits of each value, and the browser's
// filters and users' scripts compare against those bits, so no operation may
// trade it for a running sum. Scripts reach these operations unchanged,
// period first.
//
// A period below 1, or a negative shift, gives a result of the usual length
// holding zeros; nothing is ever read or written outside the series.
//
// Scripts may ask for periods of half a million over a million values:
// the window loops look at the Deadline now and then, and stop with its
// exception when the script that asked has had its time.
#pragma once

#include <QVector>

namespace QVBexorView {

class Intrinsic
{
public:
    Intrinsic() = delete;

    // Exponential average with alpha 2 / (p + 1), starting at the first value.
    static QVector<float> ema(int period, const QVector<float> &series);
    // Linearly weighted average; the newest value weighs p.
    static QVector<float> wma(int period, const QVector<float> &series);
    // Simple average, each window summed afresh, newest value first.
    static QVector<float> sma(int period, const QVector<float> &series);
    // sma() written into `out`, resized to the series: storage that
    // nothing else shares is used again, so an indicator that recomputes
    // over as many bars as before allocates and clears nothing. `out` may
    // not be `series` itself.
    static void smaInto(int period, const QVector<float> &series, QVector<float> *out);
    // Wilder's smoothed average: a running sum seeded by the first window.
    static QVector<float> smma(int period, const QVector<float> &series);
    // `count` zeros followed by the whole series.
    static QVector<float> shift(int count, const QVector<float> &series);
    // The middle value of each window as sorting it would give, or the
    // average of the two middle values for an even period. A window that
    // holds a NaN has no order; its median is NaN, as its average would
    // be. The infinities sort at the ends, and -0 just below 0.
    static QVector<float> median(int period, const QVector<float> &series);
    // Population and sample deviation. Unlike the textbook form, the squares
    // are taken over the p values before each place while the mean is the
    // simple average of the window ending at it; the result has at least p
    // values.
    static QVector<float> stdDev(int period, const QVector<float> &series);
    static QVector<float> stdDevNMinus1(int period, const QVector<float> &series);

    // The MACD line ema(fast) - ema(slow) and its signal line
    // ema(signal, MACD) in one pass: each value has the bits of those three
    // averages taken one after the other, but the three recurrences run side
    // by side. Not offered to scripts.
    static void macd(int fastPeriod, int slowPeriod, int signalPeriod, const QVector<float> &series,
                     QVector<float> *macdLine, QVector<float> *signalLine);

private:
    static QVector<float> stdDevInternal(int period, const QVector<float> &series, int sample);
};

} // namespace QVBexorView

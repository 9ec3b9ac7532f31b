#include "indicators/Intrinsic.h"

#include "indicators/Deadline.h"
#include "indicators/LaneKernels.h"
#include "indicators/WideLanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace QVBexorView {

namespace {

// The operations that need a full window: a period below 1 or a series no
// longer than the period gives zeros only.
bool noFullWindow(int period, const QVector<float> &series)
{
    return period < 1 || series.size() <= period;
}

// The windows of whole blocks take the vector lanes (LaneKernels.h), the
// widest the processor has, and what is left of them the narrower lanes;
// the plain loops do the rest. A long series is taken in pieces of whole
// blocks of the widest lanes (WidestBlock), with a look at the deadline
// between them.

// out[i] for i = first ... size - 1: the sum over the window that ends at
// i, newest value first, each value weighed by its place in the window
// (the newest by period) when `weighted`, divided by `divisor`.
void windowSums(const float *v, float *out, int first, int size, int period, float divisor, bool weighted)
{
    Deadline::pieces(first, size, period, LaneKernels::WidestBlock, [&](int from, int to) {
        const int lanes = WideLanes::width();
        if (lanes >= 16)
            from = WidestLanes::newestFirstSums(v, out, from, to, period, divisor, weighted);
        if (lanes >= 8)
            from = WideLanes::newestFirstSums(v, out, from, to, period, divisor, weighted);
        from = LaneKernels::newestFirstSums<LaneKernels::Sse>(v, out, from, to, period, divisor, weighted);
        for (int i = from; i < to; ++i) {
            float sum = 0.0f;
            for (int j = 0; j < period; ++j)
                sum += weighted ? float(period - j) * v[i - j] : v[i - j];
            out[i] = sum / divisor;
        }
    });
}

// out[i] for i = first ... size - 1: the square root of the sum of
// (v[k] - mean[i])^2 over the `period` values before i, oldest first,
// divided by `divisor`.
void deviations(const float *v, const float *mean, float *out, int first, int size, int period, float divisor)
{
    Deadline::pieces(first, size, period, LaneKernels::WidestBlock, [&](int from, int to) {
        const int lanes = WideLanes::width();
        if (lanes >= 16)
            from = WidestLanes::deviations(v, mean, out, from, to, period, divisor);
        if (lanes >= 8)
            from = WideLanes::deviations(v, mean, out, from, to, period, divisor);
        from = LaneKernels::deviations<LaneKernels::Sse>(v, mean, out, from, to, period, divisor);
        for (int i = from; i < to; ++i) {
            const float m = mean[i];
            float sum = 0.0f;
            for (int k = i - period; k < i; ++k)
                sum += (v[k] - m) * (v[k] - m);
            out[i] = std::sqrt(sum / divisor);
        }
    });
}

// The place of a float other than NaN in ascending order, as an unsigned
// number: -infinity lowest, -0 just below 0, +infinity highest.
quint32 orderKey(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// How many values of each rank 0 ... size - 1 a window holds, as a Fenwick
// tree: a change and a search cost a step per bit of the size.
class RankCounts
{
public:
    explicit RankCounts(int size)
        : m_tree(size_t(size) + 1, 0)
    {
        m_top = 1;
        while (m_top * 2 <= size)
            m_top *= 2;
    }

    void add(int rank, int count)
    {
        const int size = int(m_tree.size()) - 1;
        for (int at = rank + 1; at <= size; at += at & -at)
            m_tree[size_t(at)] += count;
    }

    // The rank of the value with `k` values below it (k from 0); the
    // window must hold more than k values.
    int find(int k) const
    {
        const int size = int(m_tree.size()) - 1;
        int at = 0;
        int rest = k + 1;
        for (int step = m_top; step > 0; step /= 2) {
            const int next = at + step;
            if (next <= size && m_tree[size_t(next)] < rest) {
                at = next;
                rest -= m_tree[size_t(next)];
            }
        }
        return at;
    }

private:
    std::vector<int> m_tree;
    int m_top = 1;
};

} // namespace

QVector<float> Intrinsic::ema(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float alpha = 2.0f / (float(period) + 1.0f);
    const float beta = 1.0f - alpha;
    // The previous value stays in a register: read back from the result
    // it would put a store and a load into every step of the recurrence.
    const float *v = series.constData();
    float *o = out.data();
    float previous = v[0];
    o[0] = previous;
    for (int i = 1; i < size; ++i) {
        previous = v[i] * alpha + previous * beta;
        o[i] = previous;
    }
    return out;
}

void Intrinsic::macd(int fastPeriod, int slowPeriod, int signalPeriod, const QVector<float> &series,
                     QVector<float> *macdLine, QVector<float> *signalLine)
{
    const int size = series.size();
    QVector<float> line(size, 0.0f);
    QVector<float> signal(size, 0.0f);
    // An average without a full window is all zeros, as in ema().
    const bool fast = !noFullWindow(fastPeriod, series);
    const bool slow = !noFullWindow(slowPeriod, series);
    const bool smooth = !noFullWindow(signalPeriod, series);
    if (size > 0) {
        const float fastAlpha = 2.0f / (float(fastPeriod) + 1.0f);
        const float fastBeta = 1.0f - fastAlpha;
        const float slowAlpha = 2.0f / (float(slowPeriod) + 1.0f);
        const float slowBeta = 1.0f - slowAlpha;
        const float signalAlpha = 2.0f / (float(signalPeriod) + 1.0f);
        const float signalBeta = 1.0f - signalAlpha;
        const float *v = series.constData();
        float *m = line.data();
        float *g = signal.data();
        float f = fast ? v[0] : 0.0f;
        float s = slow ? v[0] : 0.0f;
        float d = f - s;
        float e = smooth ? d : 0.0f;
        m[0] = d;
        g[0] = e;
        for (int i = 1; i < size; ++i) {
            if (fast)
                f = v[i] * fastAlpha + f * fastBeta;
            if (slow)
                s = v[i] * slowAlpha + s * slowBeta;
            d = f - s;
            if (smooth)
                e = d * signalAlpha + e * signalBeta;
            m[i] = d;
            g[i] = e;
        }
    }
    *macdLine = line;
    *signalLine = signal;
}

QVector<float> Intrinsic::wma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float divisor = float((qint64(period) * (period + 1)) / 2);
    windowSums(series.constData(), out.data(), period - 1, size, period, divisor, true);
    return out;
}

QVector<float> Intrinsic::sma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    windowSums(series.constData(), out.data(), period - 1, size, period, float(period), false);
    return out;
}

void Intrinsic::smaInto(int period, const QVector<float> &series, QVector<float> *out)
{
    const int size = series.size();
    out->resize(size);
    float *o = out->data();
    if (noFullWindow(period, series)) {
        std::fill_n(o, size, 0.0f);
        return;
    }
    std::fill_n(o, period - 1, 0.0f);
    windowSums(series.constData(), o, period - 1, size, period, float(period), false);
}

QVector<float> Intrinsic::smma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float divisor = float(period);
    const float *v = series.constData();
    float *o = out.data();
    float sum = 0.0f;
    for (int k = 0; k < period; ++k)
        sum += v[k];
    float previous = sum / divisor;
    o[period - 1] = previous;
    for (int i = period; i < size; ++i) {
        sum = (sum - previous) + v[i];
        previous = sum / divisor;
        o[i] = previous;
    }
    return out;
}

QVector<float> Intrinsic::shift(int count, const QVector<float> &series)
{
    const int zeros = std::max(count, 0);
    QVector<float> out(zeros, 0.0f);
    out += series;
    return out;
}

QVector<float> Intrinsic::median(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float *v = series.constData();
    float *o = out.data();
    // Every value but NaN gets its place in the order of the whole series
    // (its rank); the window is the set of ranks it holds, counted in a
    // Fenwick tree, and its k-th value is found by descending the tree.
    // Each step adds one value and takes one away, so the median of every
    // window costs a few dozen steps whatever the period, where sorting
    // each window afresh cost the period times its logarithm.
    std::vector<quint64> keyed;
    keyed.reserve(size_t(size));
    for (int i = 0; i < size; ++i) {
        if (!std::isnan(v[i]))
            keyed.push_back((quint64(orderKey(v[i])) << 32) | quint32(i));
    }
    std::sort(keyed.begin(), keyed.end());
    const int ranked = int(keyed.size());
    std::vector<float> byRank(size_t(ranked), 0.0f);
    std::vector<int> rankOf(size_t(size), -1);
    for (int r = 0; r < ranked; ++r) {
        const int at = int(quint32(keyed[size_t(r)]));
        byRank[size_t(r)] = v[at];
        rankOf[size_t(at)] = r;
    }
    keyed = std::vector<quint64>();

    RankCounts window(ranked);
    Deadline::Meter meter;
    int nans = 0;
    const int middle = period / 2;
    for (int i = 0; i < size; ++i) {
        if (rankOf[size_t(i)] < 0)
            ++nans;
        else
            window.add(rankOf[size_t(i)], 1);
        if (i >= period) {
            if (rankOf[size_t(i - period)] < 0)
                --nans;
            else
                window.add(rankOf[size_t(i - period)], -1);
        }
        if (i < period - 1)
            continue;
        if (nans > 0)
            o[i] = std::numeric_limits<float>::quiet_NaN();
        else if (period % 2)
            o[i] = byRank[size_t(window.find(middle))];
        else
            o[i] = (byRank[size_t(window.find(middle - 1))] + byRank[size_t(window.find(middle))]) * 0.5f;
        meter.add(64);
    }
    return out;
}

QVector<float> Intrinsic::stdDev(int period, const QVector<float> &series)
{
    return stdDevInternal(period, series, 0);
}

QVector<float> Intrinsic::stdDevNMinus1(int period, const QVector<float> &series)
{
    return stdDevInternal(period, series, 1);
}

QVector<float> Intrinsic::stdDevInternal(int period, const QVector<float> &series, int sample)
{
    const int size = series.size();
    if (period < 1)
        return QVector<float>(size, 0.0f);
    const QVector<float> mean = sma(period, series);
    QVector<float> out(period, 0.0f);
    if (size <= period)
        return out;
    out.resize(size);
    deviations(series.constData(), mean.constData(), out.data(), period, size, period, float(period - sample));
    return out;
}

} // namespace QVBexorView

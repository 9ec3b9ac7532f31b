#include "indicators/Intrinsic.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace QVBexorView {

namespace {

// The operations that need a full window: a period below 1 or a series no
// longer than the period gives zeros only.
bool noFullWindow(int period, const QVector<float> &series)
{
    return period < 1 || series.size() <= period;
}

// The window sums run several windows at once, one per vector lane, each
// lane adding its own window's terms in exactly the order of the scalar
// loop: the same float operations in the same order give the same bits,
// and no running sum is needed for speed. Eight vectors of four lanes keep
// enough independent additions in flight to hide their latency; the windows
// left over at the end take the scalar loop.
constexpr int Lanes = 4;
constexpr int Vectors = 8;
constexpr int Block = Lanes * Vectors;

// out[i] = (sum over j = 0 .. period - 1 of weight(j) * v[i - j]) / divisor
// for the windows i = first ... while a whole block fits; returns the first
// window not done. `weighted` false adds v[i - j] itself.
int windowSums(const float *v, float *out, int first, int size, int period, float divisor, bool weighted)
{
    const __m128 div = _mm_set1_ps(divisor);
    int i = first;
    for (; i + Block <= size; i += Block) {
        __m128 acc[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            acc[b] = _mm_setzero_ps();
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - j;
            if (weighted) {
                const __m128 w = _mm_set1_ps(float(period - j));
#pragma GCC unroll 8
                for (int b = 0; b < Vectors; ++b)
                    acc[b] = _mm_add_ps(acc[b], _mm_mul_ps(w, _mm_loadu_ps(base + Lanes * b)));
            } else {
#pragma GCC unroll 8
                for (int b = 0; b < Vectors; ++b)
                    acc[b] = _mm_add_ps(acc[b], _mm_loadu_ps(base + Lanes * b));
            }
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            _mm_storeu_ps(out + i + Lanes * b, _mm_div_ps(acc[b], div));
    }
    return i;
}

// out[i] = sqrt((sum over k = i - period ... i - 1 of (v[k] - mean[i])^2) / divisor),
// oldest first, for the windows from `first` while a whole block fits.
int squareSums(const float *v, const float *mean, float *out, int first, int size, int period, float divisor)
{
    const __m128 div = _mm_set1_ps(divisor);
    int i = first;
    for (; i + Block <= size; i += Block) {
        __m128 acc[Vectors];
        __m128 m[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            acc[b] = _mm_setzero_ps();
            m[b] = _mm_loadu_ps(mean + i + Lanes * b);
        }
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - period + j;
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b) {
                const __m128 d = _mm_sub_ps(_mm_loadu_ps(base + Lanes * b), m[b]);
                acc[b] = _mm_add_ps(acc[b], _mm_mul_ps(d, d));
            }
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            _mm_storeu_ps(out + i + Lanes * b, _mm_sqrt_ps(_mm_div_ps(acc[b], div)));
    }
    return i;
}

} // namespace

QVector<float> Intrinsic::ema(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float alpha = 2.0f / (float(period) + 1.0f);
    const float beta = 1.0f - alpha;
    out[0] = series[0];
    for (int i = 1; i < size; ++i)
        out[i] = series[i] * alpha + out[i - 1] * beta;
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
        m[0] = f - s;
        g[0] = smooth ? m[0] : 0.0f;
        for (int i = 1; i < size; ++i) {
            if (fast)
                f = v[i] * fastAlpha + f * fastBeta;
            if (slow)
                s = v[i] * slowAlpha + s * slowBeta;
            m[i] = f - s;
            if (smooth)
                g[i] = m[i] * signalAlpha + g[i - 1] * signalBeta;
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
    const float *v = series.constData();
    const int rest = windowSums(v, out.data(), period - 1, size, period, divisor, true);
    for (int i = rest; i < size; ++i) {
        float sum = 0.0f;
        for (int w = period; w >= 1; --w)
            sum += float(w) * v[i - period + w];
        out[i] = sum / divisor;
    }
    return out;
}

QVector<float> Intrinsic::sma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float *v = series.constData();
    const float divisor = float(period);
    const int rest = windowSums(v, out.data(), period - 1, size, period, divisor, false);
    for (int i = rest; i < size; ++i) {
        float sum = 0.0f;
        for (int k = i; k > i - period; --k)
            sum += v[k];
        out[i] = sum / divisor;
    }
    return out;
}

QVector<float> Intrinsic::smma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float divisor = float(period);
    float sum = 0.0f;
    for (int k = 0; k < period; ++k)
        sum += series[k];
    out[period - 1] = sum / divisor;
    for (int i = period; i < size; ++i) {
        sum = (sum - out[i - 1]) + series[i];
        out[i] = sum / divisor;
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
    std::vector<float> window(size_t(period), 0.0f);
    for (int i = period - 1; i < size; ++i) {
        std::copy(series.constBegin() + (i - period + 1), series.constBegin() + i + 1, window.begin());
        std::sort(window.begin(), window.end());
        out[i] = period % 2 ? window[size_t(period / 2)]
                            : (window[size_t(period / 2 - 1)] + window[size_t(period / 2)]) * 0.5f;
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
    const float divisor = float(period - sample);
    const float *v = series.constData();
    const int rest = squareSums(v, mean.constData(), out.data(), period, size, period, divisor);
    for (int i = rest; i < size; ++i) {
        const float m = mean[i];
        float sum = 0.0f;
        for (int k = i - period; k < i; ++k)
            sum += (v[k] - m) * (v[k] - m);
        out[i] = std::sqrt(sum / divisor);
    }
    return out;
}

} // namespace QVBexorView

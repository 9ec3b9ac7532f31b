#include "indicators/Intrinsic.h"

#include <algorithm>
#include <cmath>

namespace QVBexorView {

namespace {

// The operations that need a full window: a period below 1 or a series no
// longer than the period gives zeros only.
bool noFullWindow(int period, const QVector<float> &series)
{
    return period < 1 || series.size() <= period;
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

QVector<float> Intrinsic::wma(int period, const QVector<float> &series)
{
    const int size = series.size();
    QVector<float> out(size, 0.0f);
    if (noFullWindow(period, series))
        return out;
    const float divisor = float((qint64(period) * (period + 1)) / 2);
    const float *v = series.constData();
    for (int i = period - 1; i < size; ++i) {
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
    for (int i = period - 1; i < size; ++i) {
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
    for (int i = period; i < size; ++i) {
        const float m = mean[i];
        float sum = 0.0f;
        for (int k = i - period; k < i; ++k)
            sum += (v[k] - m) * (v[k] - m);
        out[i] = std::sqrt(sum / divisor);
    }
    return out;
}

} // namespace QVBexorView

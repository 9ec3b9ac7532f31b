/*
 * Static statistics over float vectors, each computed on the fly with no shared state. Sums
 * accumulate in float in vector order. The median, rang() and boxWhiskerPlot() work on a copy that
 * sorted() puts in ascending order. Figures with too few values are NaN, except median(), which
 * gives 0.
 */
#include "VTools/Statistic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VTools {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

QVector<float> Statistic::sorted(const QVector<float> &v)
{
    QVector<float> s = v;
    std::sort(s.begin(), s.end());
    return s;
}

float Statistic::sum(const QVector<float> &v)
{
    float total = 0;
    for (float x : v)
        total += x;
    return total;
}

float Statistic::qSum(const QVector<float> &v)
{
    float total = 0;
    for (float x : v)
        total += x * x;
    return total;
}

float Statistic::min(const QVector<float> &v)
{
    if (v.isEmpty())
        return kNaN;
    float result = v.first();
    for (float x : v)
        if (x < result)
            result = x;
    return result;
}

float Statistic::max(const QVector<float> &v)
{
    if (v.isEmpty())
        return kNaN;
    float result = v.first();
    for (float x : v)
        if (x > result)
            result = x;
    return result;
}

float Statistic::ma(const QVector<float> &v)
{
    return v.isEmpty() ? kNaN : sum(v) / float(v.size());
}

float Statistic::variance(const QVector<float> &v)
{
    const int n = v.size();
    if (n < 2)
        return kNaN;
    const float s = sum(v);
    // One-pass sample variance, (sum of squares − sum²/n)/(n−1): for {1,2,3}, 14 − 36/3 = 2, and
    // 2/2 = 1.
    return (qSum(v) - s * s / float(n)) / float(n - 1);
}

float Statistic::stdDev(const QVector<float> &v)
{
    return std::sqrt(variance(v));
}

float Statistic::stdErr(const QVector<float> &v)
{
    // Fewer than two values give a NaN variance and so a NaN result. For {1,2,3}, 1/√3 ≈ 0.577.
    return float(double(stdDev(v)) / std::sqrt(double(v.size())));
}

float Statistic::median(const QVector<float> &v)
{
    const int n = v.size();
    if (n == 0)
        return 0;
    if (n == 1)
        return v.first();
    const QVector<float> s = sorted(v);
    // For n = 5, m = 3 picks s[2]; for n = 4, m = 2 averages s[1] and s[2].
    const int m = (n + 1) / 2;
    return n % 2 ? s[m - 1] : (s[m - 1] + s[m]) / 2;
}

QVector<float> Statistic::rang(const QVector<float> &v)
{
    const int n = v.size();
    if (n < 2)
        return n == 1 ? QVector<float>{1} : QVector<float>();
    const QVector<float> s = sorted(v);
    QVector<bool> tied(n, false);
    // Marks each value equal to a neighbour; the loop below groups every unbroken run of marks, so
    // for sorted {1,3,3,5} the ranks are 1, 2.5, 2.5, 4.
    for (int i = 0; i < n; ++i)
        tied[i] = (i > 0 && s[i] == s[i - 1]) || (i < n - 1 && s[i] == s[i + 1]);

    QVector<float> ranks;
    ranks.reserve(n);
    for (int i = 0; i < n;) {
        if (!tied[i]) {
            ranks << float(i + 1);
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && tied[j + 1])
            ++j;
        // The average of the 1-based positions i + 1 to j + 1.
        const float average = float(i + j + 2) / 2;
        for (int k = i; k <= j; ++k)
            ranks << average;
        i = j + 1;
    }
    return ranks;
}

Statistic::BoxWhiskerData Statistic::boxWhiskerPlot(const QVector<float> &v)
{
    BoxWhiskerData data;
    const int n = v.size();
    if (n == 0) {
        data.m_fMean = data.m_fMedian = data.m_fLowerQuartile = data.m_fUpperQuartile =
            data.m_fLowerWhisker = data.m_fUpperWhisker = kNaN;
        return data;
    }
    const QVector<float> s = sorted(v);
    data.m_fMean = sum(v) / float(n);
    data.m_fMedian = median(v);
    if (n < 3) {
        data.m_fLowerQuartile = data.m_fLowerWhisker = s.first();
        data.m_fUpperQuartile = data.m_fUpperWhisker = s.last();
        return data;
    }

    // For n = 7: m = 3, q = 1, and m is odd, so the quartiles are s[2] and s[5]. For n = 5: m = 2,
    // q = 1, so they are (s[1]+s[2])/2 and (s[3]+s[4])/2.
    const int m = (n + 1) / 2 - 1;
    const int q = m / 2;
    float lower;
    float upper;
    if (m % 2 == 0) {
        lower = (s[q] + s[q + 1]) / 2;
        upper = (s[n - q - 1] + s[n - q]) / 2;
    } else {
        lower = s[q + 1];
        upper = s[n - q - 1];
    }
    data.m_fLowerQuartile = lower;
    data.m_fUpperQuartile = upper;

    // One interquartile range beyond each quartile: quartiles 2 and 6 give fences −2 and 10.
    const float lowerFence = 2 * lower - upper;
    const float upperFence = 2 * upper - lower;
    // Each whisker starts at the opposite extreme and moves to the farthest value still inside its
    // fence.
    data.m_fLowerWhisker = s.last();
    data.m_fUpperWhisker = s.first();
    for (float x : s) {
        if (x >= lowerFence && x < data.m_fLowerWhisker)
            data.m_fLowerWhisker = x;
        if (x <= upperFence && x > data.m_fUpperWhisker)
            data.m_fUpperWhisker = x;
    }
    // Walking the sorted copy keeps the outliers ascending.
    for (float x : s)
        if (x < data.m_fLowerWhisker || x > data.m_fUpperWhisker)
            data.m_vecOutliers << x;
    return data;
}

} // namespace VTools

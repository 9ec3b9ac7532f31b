// VTools::Statistic: descriptive statistics over a vector of floats.
//
// Every function leaves its argument unchanged; where an order is needed it
// sorts a copy in ascending order. Figures that need more values than given
// (the extremes and the mean of no values, the variance of fewer than two)
// are NaN.
#pragma once

#include <QVector>

namespace VTools {

class Statistic
{
public:
    // The figures of a box-and-whisker plot.
    struct BoxWhiskerData
    {
        float m_fMean = 0;
        float m_fMedian = 0;
        float m_fLowerQuartile = 0;
        float m_fUpperQuartile = 0;
        float m_fLowerWhisker = 0;
        float m_fUpperWhisker = 0;
        // The values outside the whiskers, ascending.
        QVector<float> m_vecOutliers;
    };

    static float sum(const QVector<float> &v);
    // The sum of squares.
    static float qSum(const QVector<float> &v);
    static float min(const QVector<float> &v);
    static float max(const QVector<float> &v);
    // The mean.
    static float ma(const QVector<float> &v);
    // The sample variance, divisor n - 1.
    static float variance(const QVector<float> &v);
    static float stdDev(const QVector<float> &v);
    // The standard error of the mean.
    static float stdErr(const QVector<float> &v);
    // 0 for no values.
    static float median(const QVector<float> &v);
    // Ranks with ties, listed in sorted order: a run of equal neighbours, and
    // adjacent runs with it, share the average of their positions (1, 1, 2, 2
    // all rank 2.5).
    static QVector<float> rang(const QVector<float> &v);
    // Quartiles, whiskers at the last values inside fences one interquartile
    // range beyond the quartiles, and the outliers. With fewer than three
    // values the quartiles and whiskers are the smallest and largest value.
    static BoxWhiskerData boxWhiskerPlot(const QVector<float> &v);
    static void test() {}

private:
    static QVector<float> sorted(const QVector<float> &v);
};

} // namespace VTools

// Bollinger bands; see BollingerBands.h.

#include "indicators/BollingerBands.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/LaneWindows.h"

#include <cmath>

namespace QVBexorView {

BollingerBands::BollingerBands(QObject *parent)
    : IndicatorLayer(parent)
{
    parameters().insert(QStringLiteral("Period"), 20.0f);
    parameters().insert(QStringLiteral("Deviation"), 2.0f);
    buffer(QStringLiteral("BollingerBandsMiddle")).color = Qt::green;
    buffer(QStringLiteral("BollingerBandsUpper")).color = Qt::green;
    buffer(QStringLiteral("BollingerBandsLower")).color = Qt::green;
}

void BollingerBands::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("BollingerBands(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void BollingerBands::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const float deviation = parameters().value(QStringLiteral("Deviation"));
    const QVector<float> closes = close();
    const float *c = closes.constData();
    const int n = closes.size();
    // Period zeros whatever the number of bars, so a short series gives
    // more values than bars.
    QVector<float> middle(qMax(period, 0), 0.0f);
    QVector<float> upper = middle;
    QVector<float> lower = middle;
    if (period < 1) {
        middle.fill(0.0f, n);
        upper = lower = middle;
    }
    // Unlike the textbook bands, the average and the deviation are those of
    // the Period bars before bar i; bar i itself is not in its own window.
    if (period >= 1 && n > period) {
        middle.resize(n);
        upper.resize(n);
        lower.resize(n);
        float *mid = middle.data();
        LaneWindows::sums(c, mid, period, n, period);
        for (int i = period; i < n; ++i)
            mid[i] /= float(period);
        // The upper band holds the sums of squares until it gets its values.
        float *up = upper.data();
        float *low = lower.data();
        LaneWindows::squares(c, mid, up, period, n, period);
        for (int i = period; i < n; ++i) {
            const double sd = std::sqrt(double(up[i] / float(period)));
            up[i] = float(double(mid[i]) + double(deviation) * sd);
            low[i] = float(double(mid[i]) - double(deviation) * sd);
        }
    }
    buffer(QStringLiteral("BollingerBandsMiddle")).data = middle;
    buffer(QStringLiteral("BollingerBandsUpper")).data = upper;
    buffer(QStringLiteral("BollingerBandsLower")).data = lower;
}

void BollingerBands::deinit() {}

void BollingerBands::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("BollingerBandsMiddle"));
}

} // namespace QVBexorView

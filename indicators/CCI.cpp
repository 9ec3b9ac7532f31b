// The commodity channel index; see CCI.h.

#include "indicators/CCI.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/LaneWindows.h"
#include "indicators/Intrinsic.h"

#include <cmath>

namespace QVBexorView {

CCI::CCI(QObject *parent)
    : IndicatorLayer(parent)
{
    // Period sizes both the simple average of the typical prices and the window of distances;
    // LevelUp and LevelDown are plain floats that only draw() reads.
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    parameters().insert(QStringLiteral("LevelUp"), 100.0f);
    parameters().insert(QStringLiteral("LevelDown"), -100.0f);
    buffer(QStringLiteral("CCI")).color = Qt::yellow;
}

void CCI::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("CCI(%1,%2,%3)"), {"Period", "LevelDown", "LevelUp"}));
    // A starting scale only: draw() calls adjustMaxMin on the CCI buffer before every paint.
    setMax(100.0f);
    setMin(0.0f);
}

void CCI::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const QVector<float> typicals = typical();
    const int n = typicals.size();
    const QVector<float> average = Intrinsic::sma(period, typicals);
    QVector<float> cci(n, 0.0f);
    // Bars up to Period keep 0, and so does every bar of a series no longer than Period.
    if (period >= 1 && n > period) {
        // Folds the mean (sum / period) and the 0.015 into one multiplier. With Period 14, a
        // distance sum of 28 gives a deviation of 0.03, and a typical price 3 above its average
        // gives 3 / 0.03 = 100.
        const float factor = 0.015f / period;
        const float *typ = typicals.constData();
        const float *avg = average.constData();
        float *out = cci.data();
        // Unlike the textbook index, the deviation is taken over the Period
        // bars before bar i, around the average ending at bar i. Its sums
        // wait in the result until each gives way to the index.
        LaneWindows::distances(typ, avg, out, period, n, period);
        for (int i = period; i < n; ++i) {
            const float deviation = out[i] * factor;
            const float difference = typ[i] - avg[i];
            // A window with no spread gives 0 rather than a division by zero.
            out[i] = deviation != 0.0f ? difference / deviation : 0.0f;
        }
    }
    buffer(QStringLiteral("CCI")).data = cci;
}

void CCI::deinit() {}

void CCI::draw(QPainter *painter)
{
    adjustMaxMin(QStringLiteral("CCI"));
    setMarginBadges(
        {0.0f, parameters().value(QStringLiteral("LevelDown")), parameters().value(QStringLiteral("LevelUp"))});
    IndicatorLayer::draw(painter);
    // Margin values appear only in the master layer. The three levels are drawn after the line.
    if (isMaster())
        drawMarginValues(painter);
    drawLevel(painter, 0.0f, BuiltinIndicator::levelColour(QColor(255, 64, 0)), Qt::black);
    drawLevel(painter, parameters().value(QStringLiteral("LevelDown")),
              BuiltinIndicator::levelColour(QColor(64, 255, 0)), Qt::black);
    drawLevel(painter, parameters().value(QStringLiteral("LevelUp")), BuiltinIndicator::levelColour(QColor(64, 255, 0)),
              Qt::black);
}

} // namespace QVBexorView

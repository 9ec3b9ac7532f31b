#include "indicators/RSI.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

RSI::RSI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("Period"), 7.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelUp"), 70.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("LevelDown"), 30.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("RSI"), Qt::red);
}

void RSI::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("RSI(%1,%2,%3)"), {"Period", "LevelDown", "LevelUp"},
                                       100.0f, 0.0f);
}

void RSI::start()
{
    const int p = BuiltinIndicator::period(*this, "Period");
    const QVector<float> closes = close();
    const int n = closes.size();
    QVector<float> rsi(n, 0.0f);
    // A period below 1 has no seed window; such an RSI stays at 0.
    if (p >= 1 && n > p) {
        const float *c = closes.constData();
        float gains = 0.0f;
        float losses = 0.0f;
        for (int t = 1; t <= p; ++t) {
            const float d = c[t] - c[t - 1];
            if (d > 0.0f)
                gains += d;
            else
                losses -= d;
        }
        const float divisor = float(p);
        const float keep = float(p - 1);
        float averageGain = gains / divisor;
        float averageLoss = losses / divisor;
        for (int t = p; t < n; ++t) {
            if (t > p) {
                const float d = c[t] - c[t - 1];
                const float gain = d > 0.0f ? d : 0.0f;
                const float loss = d > 0.0f ? 0.0f : -d;
                averageGain = (gain + averageGain * keep) / divisor;
                averageLoss = (loss + averageLoss * keep) / divisor;
            }
            // No loss at all is full strength, even when nothing was gained.
            if (averageLoss == 0.0f) {
                rsi[t] = 100.0f;
            } else {
                const float x = averageGain / averageLoss + 1.0f;
                rsi[t] = float(100.0 - 100.0 / double(x));
            }
        }
    }
    buffer(QStringLiteral("RSI")).data = rsi;
}

void RSI::deinit() {}

void RSI::draw(QPainter *painter)
{
    BuiltinIndicator::drawLevels(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView

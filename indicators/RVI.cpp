// The relative vigor index; see RVI.h.

#include "indicators/RVI.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Deadline.h"

namespace QVBexorView {

RVI::RVI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 10);
    buffer(QStringLiteral("RVI")).color = Qt::green;
    buffer(QStringLiteral("RVISignal")).color = Qt::red;
}

void RVI::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("RVI(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void RVI::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const QVector<float> o = open();
    const QVector<float> h = high();
    const QVector<float> l = low();
    const QVector<float> c = close();
    const int n = c.size();
    // The 1-2-2-1 weighted sum of four bars ending at bar j.
    auto weighted = [](const QVector<float> &a, const QVector<float> &b, int j) {
        return ((a.at(j) - b.at(j)) + 2.0f * (a.at(j - 1) - b.at(j - 1)) + 2.0f * (a.at(j - 2) - b.at(j - 2))
                + (a.at(j - 3) - b.at(j - 3)))
               / 6.0f;
    };
    QVector<float> rvi(n, 0.0f);
    // The window is the Period bars before bar i, each weighted with the
    // three before it, so the first value is at bar Period + 3.
    Deadline::Meter meter;
    for (int i = period + 3; period > 0 && i < n; ++i) {
        meter.add(period);
        float numerator = 0.0f;
        float denominator = 0.0f;
        for (int j = i - period; j < i; ++j) {
            numerator += weighted(c, o, j);
            denominator += weighted(h, l, j);
        }
        rvi[i] = denominator != 0.0f ? numerator / denominator : numerator;
    }
    // Three leading zeros even when there are fewer bars.
    QVector<float> signal(3, 0.0f);
    for (int k = 3; k < n; ++k)
        signal.append((rvi.at(k) + 2.0f * rvi.at(k - 1) + 2.0f * rvi.at(k - 2) + rvi.at(k - 3)) / 6.0f);
    buffer(QStringLiteral("RVI")).data = rvi;
    buffer(QStringLiteral("RVISignal")).data = signal;
}

void RVI::deinit() {}

void RVI::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("RVI"), QColor(255, 64, 0));
}

} // namespace QVBexorView

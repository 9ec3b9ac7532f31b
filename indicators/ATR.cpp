#include "indicators/ATR.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

#include <algorithm>

namespace QVBexorView {

ATR::ATR(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("Period"), 14.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("ATR"), Qt::green);
}

void ATR::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("ATR(%1)"), {"Period"}, 100.0f, 0.0f);
}

void ATR::start()
{
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const QVector<float> closes = close();
    const int n = highs.size();
    QVector<float> ranges(n);
    if (n > 0)
        ranges[0] = highs[0] - lows[0];
    for (int i = 1; i < n; ++i)
        ranges[i] = std::max(highs[i], closes[i - 1]) - std::min(lows[i], closes[i - 1]);
    // A simple average of the true range, where the textbook smooths it
    // the way Wilder does.
    buffer(QStringLiteral("ATR")).data = Intrinsic::sma(BuiltinIndicator::period(*this, "Period"), ranges);
}

void ATR::deinit() {}

void ATR::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("ATR"));
}

} // namespace QVBexorView

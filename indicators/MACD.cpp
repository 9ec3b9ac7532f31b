#include "indicators/MACD.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

MACD::MACD(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("FastEMA"), 12.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("SlowEMA"), 26.0f);
    BuiltinIndicator::addParameter(*this, QStringLiteral("Signal"), 9.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("MACD"), Qt::blue);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("SMA"), Qt::red);
}

void MACD::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("MACD(%1,%2,%3)"), {"FastEMA", "SlowEMA", "Signal"});
}

void MACD::start()
{
    const QVector<float> closes = close();
    const QVector<float> slow = Intrinsic::ema(BuiltinIndicator::period(*this, "SlowEMA"), closes);
    const QVector<float> fast = Intrinsic::ema(BuiltinIndicator::period(*this, "FastEMA"), closes);
    QVector<float> macd(closes.size());
    for (int i = 0; i < macd.size(); ++i)
        macd[i] = fast[i] - slow[i];
    buffer(QStringLiteral("MACD")).data = macd;
    // The signal line is exponential although its buffer is called "SMA".
    buffer(QStringLiteral("SMA")).data = Intrinsic::ema(BuiltinIndicator::period(*this, "Signal"), macd);
}

void MACD::deinit() {}

void MACD::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("MACD"), QColor(0, 255, 0));
}

} // namespace QVBexorView

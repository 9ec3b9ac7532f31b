/*
 * Computes the MACD histogram. calculateOSMA() has Intrinsic::macd fill a MACD series and a signal
 * series from the closes, then keeps their difference in m_osma. start() copies that into the
 * buffer, and osma() hands out the member itself, as left by the last calculateOSMA() call.
 */
#include "indicators/OsMA.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

OsMA::OsMA(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("FastEMA"), 12);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("SlowEMA"), 26);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Signal"), 9);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("OsMA"), Qt::cyan, Buffer::Histogram);
}

void OsMA::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("OsMA(%1,%2,%3)"), {"FastEMA", "SlowEMA", "Signal"});
}

void OsMA::calculateOSMA()
{
    QVector<float> macd;
    QVector<float> signal;
    Intrinsic::macd(BuiltinIndicator::period(*this, "FastEMA"), BuiltinIndicator::period(*this, "SlowEMA"),
                    BuiltinIndicator::period(*this, "Signal"), close(), &macd, &signal);
    // Indexes signal as far as macd reaches, so signal must be at least as long; MACD 0.5 and
    // signal 0.2 give 0.3.
    m_osma.resize(macd.size());
    for (int i = 0; i < macd.size(); ++i)
        m_osma[i] = macd[i] - signal[i];
}

void OsMA::start()
{
    calculateOSMA();
    buffer(QStringLiteral("OsMA")).data = m_osma;
}

void OsMA::deinit() {}

void OsMA::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("OsMA"), QColor(255, 64, 0));
}

} // namespace QVBexorView

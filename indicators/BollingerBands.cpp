// Bollinger bands; see BollingerBands.h.

#include "indicators/BollingerBands.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/LaneWindows.h"

#include <algorithm>

namespace QVBexorView {

BollingerBands::BollingerBands(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 20);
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
    const int n = closes.size();
    // Period zeros whatever the number of bars, so a short series gives
    // more values than bars; a period below 1 gives n zeros.
    const bool computed = period >= 1 && n > period;
    const int size = period < 1 ? n : qMax(period, n);
    const int zeros = computed ? period : size;
    // Each band is rewritten where it lies: a restart over as many bars as
    // before allocates and clears nothing (any copy held elsewhere keeps
    // its values).
    QVector<float> &middle = buffer(QStringLiteral("BollingerBandsMiddle")).data;
    QVector<float> &upper = buffer(QStringLiteral("BollingerBandsUpper")).data;
    QVector<float> &lower = buffer(QStringLiteral("BollingerBandsLower")).data;
    for (QVector<float> *band : {&middle, &upper, &lower}) {
        band->resize(size);
        std::fill_n(band->data(), zeros, 0.0f);
    }
    // Unlike the textbook bands, the average and the deviation are those of
    // the Period bars before bar i; bar i itself is not in its own window.
    if (computed)
        LaneWindows::bands(closes.constData(), middle.data(), upper.data(), lower.data(), period, n, period, deviation);
}

void BollingerBands::deinit() {}

void BollingerBands::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("BollingerBandsMiddle"));
}

} // namespace QVBexorView

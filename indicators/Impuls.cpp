/*
 * Computes the Impuls system on top of OsMA. start() copies the layer's own MACD periods into
 * OsMA's parameter names and has OsMA compute its histogram. It then takes an exponential average
 * of the closes over EMA_Period and compares each bar with the one before in both series. The
 * results fill two buffers: the coloured histogram ImpulsD, which draw() shows with a zero line,
 * and Impuls, which holds each bar's state number. init() only sets the label and the 0..100
 * scale.
 */
#include "indicators/Impuls.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Impuls::Impuls(QObject *parent)
    : OsMA(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("MACD_Fast"), 14);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("MACD_Slow"), 32);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("MACD_Signal"), 9);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("EMA_Period"), 26);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("Impuls"), Qt::white, Buffer::Histogram);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("ImpulsD"), Qt::white, Buffer::Histogram);
}

void Impuls::init()
{
    // The average's period names the system; the MACD periods are those of
    // the histogram drawn beside it.
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("Impuls(%1)"), {"EMA_Period"}, 100.0f, 0.0f);
}

void Impuls::start()
{
    QMap<QString, float> &p = parameters();
    // OsMA's own names are overwritten from the MACD_ settings before calculateOSMA() runs, so an
    // edit made to those names lasts only until the next start.
    p[QStringLiteral("FastEMA")] = p.value(QStringLiteral("MACD_Fast"));
    p[QStringLiteral("SlowEMA")] = p.value(QStringLiteral("MACD_Slow"));
    p[QStringLiteral("Signal")] = p.value(QStringLiteral("MACD_Signal"));
    calculateOSMA();
    const QVector<float> h = osma();
    const QVector<float> e = Intrinsic::ema(BuiltinIndicator::period(*this, "EMA_Period"), close());

    Buffer &coloured = buffer(QStringLiteral("ImpulsD"));
    coloured.data = h;
    QVector<float> state = h;
    // Colours of an earlier run are overwritten bar by bar, not cleared.
    for (int i = 1; i < h.size(); ++i) {
        // Suppose the histogram goes from 0.2 to 0.3 while the average goes from 10.0 to 10.1.
        // Both rise, so the bar is green with state 1. A rising histogram with a falling average
        // gives blue, state 2.
        if (h[i] > h[i - 1] && e[i] > e[i - 1]) {
            coloured.barColors.insert(i, QColor(QStringLiteral("#32CD32")));
            state[i] = 1.0f;
        } else if (h[i - 1] > h[i] && e[i - 1] > e[i]) {
            coloured.barColors.insert(i, QColor(QStringLiteral("#FF0000")));
            state[i] = 0.0f;
        } else {
            coloured.barColors.insert(i, QColor(QStringLiteral("#0000FF")));
            state[i] = 2.0f;
        }
    }
    buffer(QStringLiteral("Impuls")).data = state;
}

void Impuls::deinit() {}

void Impuls::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("ImpulsD"), QColor(255, 64, 0));
}

} // namespace QVBexorView

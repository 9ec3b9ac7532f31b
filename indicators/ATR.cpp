/*
 * ATR builds each bar's true range from the high, the low and the previous close, then averages
 * the ranges over Period bars with Intrinsic::sma. The constructor adds a Period of 14 and a green
 * buffer. init() sets a label such as "ATR(14)" with a 0 to 100 scale, and draw() uses the plain
 * form scaled on the buffer.
 */
#include "indicators/ATR.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

#include <algorithm>

namespace QVBexorView {

ATR::ATR(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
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
    // Raw pointers give the loop direct access. The three reads assume high, low and close hold
    // the same number of bars.
    const float *h = highs.constData();
    const float *l = lows.constData();
    const float *c = closes.constData();
    const int n = closes.size();
    QVector<float> ranges(n);
    float *tr = ranges.data();
    // Bar 0 has no previous close, so its range is just high minus low. After that the previous
    // close stretches the range, e.g. high 12, low 10 and previous close 9 give max(12,9) -
    // min(10,9) = 3.
    for (int i = 0; i < n; ++i)
        tr[i] = i == 0 ? h[i] - l[i] : std::max(h[i], c[i - 1]) - std::min(l[i], c[i - 1]);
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

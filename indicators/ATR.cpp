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
    const int n = numberOfQuotes();
    QVector<float> ranges(n);
    float *tr = ranges.data();
    float previousClose = 0.0f;
    for (int i = 0; i < n; ++i) {
        const QVBexorData::Quote &bar = bars().quote(i);
        tr[i] = i == 0 ? bar.high() - bar.low()
                       : std::max(bar.high(), previousClose) - std::min(bar.low(), previousClose);
        previousClose = bar.close();
    }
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

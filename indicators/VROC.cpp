/*
 * Fills the "VROC" buffer with the change of each bar's volume against the volume Period bars
 * before (25 by default), in percent of the older one; the first Period values are zero.
 */
#include "indicators/VROC.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

VROC::VROC(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 25);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("VROC"), Qt::yellow);
}

void VROC::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("VROC(%1)"), {"Period"}, 100.0f, 0.0f);
}

void VROC::start()
{
    const int p = BuiltinIndicator::period(*this, "Period");
    const int n = numberOfQuotes();
    // A negative period gives one zero per bar.
    if (p < 0) {
        buffer(QStringLiteral("VROC")).data = QVector<float>(n, 0.0f);
        return;
    }
    QVector<float> out(p, 0.0f);
    for (int i = p; i < n; ++i) {
        const float cur = float(volume(i));
        const float old = float(volume(i - p));
        float d = cur - old;
        // After a bar without volume no percentage exists: the plain
        // difference stands instead.
        if (old != 0.0f)
            d = d * 100.0f / old;
        // Example: an older volume of 200 and a current one of 150 give (150 − 200) × 100 / 200 =
        // −25.
        out.append(d);
    }
    buffer(QStringLiteral("VROC")).data = out;
}

void VROC::deinit() {}

void VROC::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("VROC"), QColor(255, 64, 0));
}

} // namespace QVBexorView

/*
 * Builds on-balance volume. start() rebuilds one running total per bar from the volumes and the
 * close-to-close direction, and draw() shows it as a plain line.
 */
#include "indicators/OBV.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

OBV::OBV(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addBuffer(*this, QStringLiteral("OBV"), Qt::cyan);
}

void OBV::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("OBV"));
}

void OBV::start()
{
    Buffer &out = buffer(QStringLiteral("OBV"));
    out.data.clear();
    // Clearing the bar colours too means none from an earlier run stay lined up with the new
    // values.
    out.barColors.clear();
    const int n = numberOfQuotes();
    if (n == 0)
        return;
    out.data.reserve(n);
    // The total starts at the first bar's volume, not at 0 as in the textbook.
    float total = float(volume(0));
    out.data.append(total);
    // An unchanged close appends the total as it stands: volumes 10, 5, 7 with closes 1, 2, 2 give
    // 10, 15, 15.
    for (int i = 1; i < n; ++i) {
        if (close(i) > close(i - 1))
            total += float(volume(i));
        else if (close(i) < close(i - 1))
            total -= float(volume(i));
        out.data.append(total);
    }
}

void OBV::deinit() {}

void OBV::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("OBV"));
}

} // namespace QVBexorView

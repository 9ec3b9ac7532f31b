// The consolidation indicator; see Consolidation.h.

#include "indicators/Consolidation.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Deadline.h"


namespace QVBexorView {

bool interval(float high, float low, float a, float b)
{
    return interval2(high, low, a) || interval2(high, low, b);
}

bool interval2(float high, float low, float a)
{
    return low <= a && a <= high;
}

Consolidation::Consolidation(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Interval"), 4);
    BuiltinIndicator::addWholeNumber(*this, QStringLiteral("Typ"), 0);
    Buffer &breakout = buffer(QStringLiteral("Consolidation"));
    breakout.color = Qt::red;
    breakout.drawStyle = Buffer::Histogram;
    buffer(QStringLiteral("ConsolidationA")).color = Qt::blue;
}

void Consolidation::init()
{
    const int typ = BuiltinIndicator::period(*this, "Typ");
    const QString kind = typ == 0 ? QStringLiteral("O+C") : typ == 1 ? QStringLiteral("C") : QStringLiteral("None");
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Consolidation (%1, %2)"), {"Interval"}).arg(kind));
    setMax(100.0f);
    setMin(0.0f);
}

void Consolidation::start()
{
    const float minimum = parameterInUse(QStringLiteral("Interval"));
    const int typ = BuiltinIndicator::period(*this, "Typ");
    const QVector<float> o = open();
    const QVector<float> h = high();
    const QVector<float> l = low();
    const QVector<float> c = close();
    const int n = c.size();
    QVector<float> breakouts(n, 0.0f);
    QVector<float> ranges(n, 0.0f);
    // Any Typ but 0 (opens or closes) and 1 (closes) marks nothing. Bars
    // that stay in one range for long make each stretch as long as the
    // series: the work is metered.
    Deadline::Meter meter;
    for (int i = 1; (typ == 0 || typ == 1) && i < n; ++i) {
        const float lo = l.at(i);
        const float hi = h.at(i);
        auto stays = [&](int j) { return typ == 0 ? interval(hi, lo, o.at(j), c.at(j)) : interval2(hi, lo, c.at(j)); };
        // The bar right after the reference bar always belongs to the
        // stretch, untested; the run is counted from the bar after it.
        int run = 0;
        for (int j = i + 2; j < n && stays(j); ++j)
            ++run;
        const int length = run + 1;
        meter.add(qint64(length) * 2);
        QVector<float> *target = &ranges;
        // A run of exactly three bars (fixed, whatever Interval says) whose
        // last bar opens inside and closes on or beyond a bound breaks out.
        if (typ == 0 && length == 4) {
            const int e = i + length;
            if (lo <= o.at(e) && o.at(e) <= hi && (c.at(e) <= lo || c.at(e) >= hi))
                target = &breakouts;
        }
        if (float(length) >= minimum) {
            for (int m = i; m <= qMin(i + length, n - 1); ++m)
                (*target)[m] = 1.0f;
        }
    }
    buffer(QStringLiteral("Consolidation")).data = breakouts;
    buffer(QStringLiteral("ConsolidationA")).data = ranges;
}

void Consolidation::deinit() {}

void Consolidation::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("Consolidation"));
}

} // namespace QVBexorView

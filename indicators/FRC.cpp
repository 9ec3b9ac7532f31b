#include "indicators/FRC.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

FRC::FRC(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 13);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("FRC"), Qt::magenta);
}

void FRC::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("FRC(%1)"), {"Period"}, 100.0f, 0.0f);
}

void FRC::start()
{
    const int p = BuiltinIndicator::period(*this, "Period");
    const QVector<float> s = Intrinsic::sma(p, close());
    const int n = s.size();
    // The textbook force index weighs the change of the close itself; this
    // one smooths the close first and starts a bar after the first average,
    // with the leading zeros even where the series is shorter.
    const int zeros = qMax(p + 1, 0);
    QVector<float> out(zeros, 0.0f);
    for (int i = qMax(p + 1, 1); i < n; ++i)
        out.append((s[i] - s[i - 1]) * float(volume(i)));
    buffer(QStringLiteral("FRC")).data = out;
}

void FRC::deinit() {}

void FRC::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("FRC"), QColor(255, 64, 0));
}

} // namespace QVBexorView

#include "indicators/CHO.h"

#include "indicators/AD.h"
#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

CHO::CHO(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period1"), 3);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period2"), 10);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("CHO"), Qt::magenta);
}

void CHO::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("CHO(%1,%2)"), {"Period1", "Period2"}, 100.0f, 0.0f);
}

void CHO::start()
{
    // The line comes from this layer's own reader: in a chart it is the work
    // area's, and a layer outside any chart (a script's) has no other.
    AD accumulation;
    accumulation.setReader(reader());
    const QVector<float> a = accumulation.generateData();
    const QVector<float> fast = Intrinsic::ema(BuiltinIndicator::period(*this, "Period1"), a);
    const QVector<float> slow = Intrinsic::ema(BuiltinIndicator::period(*this, "Period2"), a);
    QVector<float> out(a.size());
    for (int i = 0; i < out.size(); ++i)
        out[i] = fast[i] - slow[i];
    buffer(QStringLiteral("CHO")).data = out;
}

void CHO::deinit() {}

void CHO::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("CHO"), QColor(255, 64, 0));
}

} // namespace QVBexorView

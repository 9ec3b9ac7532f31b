// The candle-pattern layer; see CandlesPatternLayer.h.

#include "chart/CandlesPatternLayer.h"

namespace QVBexorView {

CandlesPatternLayer::CandlesPatternLayer(QObject *parent)
    : ChartLayer(parent)
{
}

void CandlesPatternLayer::draw(QPainter *painter, const QSize &size)
{
    // Nothing to mark until the recogniser is part of the library.
    Q_UNUSED(painter)
    Q_UNUSED(size)
}

} // namespace QVBexorView

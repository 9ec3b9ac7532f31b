// The line chart; see LineChartLayer.h.

#include "chart/LineChartLayer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"

#include <QPainter>

namespace QVBexorView {

// Draws the visible closes as a line: the layer's scale maps each bar's close to a row,
// neighbouring rows are joined, and the base ChartLayer drawing runs afterwards.
LineChartLayer::LineChartLayer(QObject *parent)
    : ChartLayer(parent)
{
}

void LineChartLayer::draw(QPainter *painter, const QSize &size)
{
    const int n = visibleBars(size);
    const ValueScale mapping = scale(size.height());
    // With fewer than two bars or an invalid scale no line is drawn, but the base drawing still
    // runs.
    if (n > 1 && mapping.isValid()) {
        const QVBexorData::Reader &reader = bars();
        const int first = position();
        const int z = zoom();
        // One call for all segments; a point without a row breaks the line
        // on both of its sides.
        QVector<QLine> lines;
        lines.reserve(n);
        int previous = 0;
        bool hasPrevious = mapping.row(reader.quoteRef(first).close(), &previous);
        for (int i = 1; i < n; ++i) {
            int row = 0;
            const bool has = mapping.row(reader.quoteRef(first + i).close(), &row);
            if (has && hasPrevious)
                lines.append(QLine(z * (i - 1), previous, z * i, row));
            previous = row;
            // hasPrevious keeps an unmapped row from being joined.
            hasPrevious = has;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(ChartPens::solid(m_pCommonData->lineColor(), ChartPens::widthForZoom(z)));
        painter->drawLines(lines);
        painter->restore();
    }
    ChartLayer::draw(painter, size);
}

} // namespace QVBexorView

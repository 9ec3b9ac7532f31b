// The bar chart; see BarChartLayer.h.

#include "chart/BarChartLayer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"

#include <QPainter>

namespace QVBexorView {

BarChartLayer::BarChartLayer(QObject *parent)
    : ChartLayer(parent)
{
}

void BarChartLayer::draw(QPainter *painter, const QSize &size)
{
    const int n = visibleBars(size);
    const ValueScale mapping = scale(size.height());
    if (n > 0 && mapping.isValid()) {
        const QVBexorData::Reader &reader = bars();
        const int first = position();
        const int z = zoom();
        // The open and close ticks are about a third of a column wide: zoom 8 gives 2-pixel ticks.
        const int tick = int(z / 2.8);
        // Up and down bars are gathered apart and drawn with one call each;
        // bars of neighbouring columns never overlap, so the order is free.
        QVector<QLine> up;
        QVector<QLine> down;
        up.reserve(3 * n);
        for (int i = 0; i < n; ++i) {
            const QVBexorData::Quote &quote = reader.quoteRef(first + i);
            int h = 0, l = 0, o = 0, c = 0;
            // A bar is skipped if any of its four prices cannot be mapped to a row, so no partial
            // bar is drawn.
            if (!mapping.row(quote.high(), &h) || !mapping.row(quote.low(), &l) ||
                !mapping.row(quote.open(), &o) || !mapping.row(quote.close(), &c))
                continue;
            // A bar whose open equals its close goes with the up bars.
            QVector<QLine> &lines = quote.open() > quote.close() ? down : up;
            // Column i sits at z * i pixels, so columns are zoom pixels apart, starting at the
            // first visible bar.
            const int x = z * i;
            lines.append(QLine(x, h, x, l));
            // The open tick points left and the close tick points right.
            lines.append(QLine(x, o, x - tick, o));
            lines.append(QLine(x, c, x + tick, c));
        }
        const int width = ChartPens::widthForZoom(z);
        painter->save();
        painter->setPen(ChartPens::solid(m_pCommonData->upBarColor(), width));
        painter->drawLines(up);
        painter->setPen(ChartPens::solid(m_pCommonData->downBarColor(), width));
        painter->drawLines(down);
        painter->restore();
    }
    // The base class draws after the bars, so whatever it paints lies on top of them.
    ChartLayer::draw(painter, size);
}

} // namespace QVBexorView

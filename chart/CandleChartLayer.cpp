// The candle chart; see CandleChartLayer.h.

#include "chart/CandleChartLayer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"

#include <QLinearGradient>
#include <QPainter>

namespace QVBexorView {

namespace {

// The wicks and bodies of the candles of one colour.
struct Candles
{
    QVector<QLine> wicks;
    QVector<QRect> bodies;
};

} // namespace

CandleChartLayer::CandleChartLayer(QObject *parent)
    : ChartLayer(parent)
{
}

void CandleChartLayer::draw(QPainter *painter, const QSize &size)
{
    const int n = visibleBars(size);
    const ValueScale mapping = scale(size.height());
    if (n > 0 && mapping.isValid()) {
        const QVBexorData::Reader &reader = bars();
        const int first = position();
        const int z = zoom();
        // Candles of neighbouring columns never overlap, so the up and the
        // down candles are gathered apart and drawn together; within a
        // candle the body still covers its wick.
        Candles up;
        Candles down;
        up.wicks.reserve(2 * n);
        up.bodies.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QVBexorData::Quote &quote = reader.quoteRef(first + i);
            int h = 0, l = 0, o = 0, c = 0, row1 = 0, row2 = 0;
            if (!mapping.row(quote.high(), &h) || !mapping.row(quote.low(), &l) ||
                !mapping.row(quote.open(), &o) || !mapping.row(quote.close(), &c) ||
                !mapping.offsetRow(quote.open(), -1.0f, &row1) ||
                !mapping.offsetRow(quote.close(), -1.0f, &row2))
                continue;
            Candles &candles = quote.open() > quote.close() ? down : up;
            const int x = z * i;
            candles.wicks.append(QLine(x, h, x, c));
            candles.wicks.append(QLine(x, o, x, l));
            const int x1 = int(z * i - z / 3.0);
            const int x2 = int(z * i + z / 3.0);
            candles.bodies.append(QRect(QPoint(x1, qMin(row1, row2)), QPoint(x2, qMax(row1, row2))));
        }

        const int width = ChartPens::widthForZoom(z, 16);
        const bool threeD = m_pCommonData->threeD();
        painter->save();
        const struct
        {
            const Candles &candles;
            const QColor &border;
            const QColor &body;
        } kinds[] = {{up, m_pCommonData->upCandleBorderColor(), m_pCommonData->upCandleColor()},
                     {down, m_pCommonData->downCandleBorderColor(), m_pCommonData->downCandleColor()}};
        for (const auto &kind : kinds) {
            painter->setPen(ChartPens::solid(kind.border, width));
            painter->drawLines(kind.candles.wicks);
            if (!threeD) {
                painter->setBrush(QBrush(kind.body));
                painter->drawRects(kind.candles.bodies);
                continue;
            }
            // The shade runs across each body: dark edges, a light stripe
            // at a fifth of its width.
            const QColor dark = kind.body.darker(170);
            for (const QRect &body : kind.candles.bodies) {
                QLinearGradient shade(body.left(), 0, body.right(), 0);
                shade.setColorAt(0.0, dark);
                shade.setColorAt(0.2, Qt::lightGray);
                shade.setColorAt(1.0, dark);
                painter->fillRect(body, shade);
            }
        }
        painter->restore();
    }
    ChartLayer::draw(painter, size);
}

} // namespace QVBexorView

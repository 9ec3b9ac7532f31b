// The candle chart; see CandleChartLayer.h.

#include "chart/CandleChartLayer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/PixelPainting.h"

#include <QHash>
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

// The shade across a 3D body: dark edges, a light stripe at a fifth of its
// width.
QLinearGradient shade(const QColor &dark, int left, int right)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, dark);
    gradient.setColorAt(0.2, Qt::lightGray);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

// Paints each body with its shade, in order, as fillRect with the gradient
// paints it. Where the shade's colours do not depend on where a body lies
// (see PixelPainting::shadeColumns), every body is painted as solid
// columns, all columns of one distance from their body's left edge in one
// call, the farthest first: of two overlapping bodies the later one lies
// no further left, so its pixel is always the one nearer its own left edge
// and is painted after the other's, as it was painted after it body by
// body.
void drawShadedBodies(QPainter *painter, const QVector<QRect> &bodies, const QColor &dark)
{
    QHash<int, QVector<QRgb>> columnsOf;
    int widest = 0;
    for (const QRect &body : bodies) {
        const int distance = body.right() - body.left();
        auto found = columnsOf.find(distance);
        if (found == columnsOf.end())
            found = columnsOf.insert(distance, PixelPainting::shadeColumns(painter, shade(dark, 0, distance), distance));
        if (found->isEmpty()) {
            widest = -1;
            break;
        }
        widest = qMax(widest, distance);
    }
    if (widest < 0) {
        for (const QRect &body : bodies)
            painter->fillRect(body, shade(dark, body.left(), body.right()));
        return;
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    QVector<QRect> run;
    QRgb runColour = 0;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter->setBrush(QColor::fromRgba(runColour));
        painter->drawRects(run);
        run.clear();
    };
    for (int offset = widest; offset >= 0; --offset) {
        for (const QRect &body : bodies) {
            const QVector<QRgb> &columns = columnsOf[body.right() - body.left()];
            if (offset >= columns.size())
                continue;
            if (columns.at(offset) != runColour)
                flush();
            runColour = columns.at(offset);
            run.append(QRect(body.left() + offset, body.top(), 1, body.height()));
        }
    }
    flush();
    painter->restore();
}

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
            PixelPainting::drawLines(painter, kind.candles.wicks);
            if (!threeD) {
                painter->setBrush(QBrush(kind.body));
                painter->drawRects(kind.candles.bodies);
                continue;
            }
            drawShadedBodies(painter, kind.candles.bodies, kind.body.darker(170));
        }
        painter->restore();
    }
    ChartLayer::draw(painter, size);
}

} // namespace QVBexorView

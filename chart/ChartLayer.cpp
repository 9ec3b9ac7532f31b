// The common ending of the price charts; see ChartLayer.h.

#include "chart/ChartLayer.h"

#include "chart/ChartResources.h"
#include "chart/CommonData.h"
#include "chart/ViewDrawTools.h"

#include <QPainter>

namespace QVBexorView {

ChartLayer::ChartLayer(QObject *parent)
    : Layer(parent)
{
}

int ChartLayer::visibleBars(const QSize &size)
{
    const int count = numberOfQuotes();
    const int first = position();
    int n = size.width() / zoom();
    if (first + n > count)
        n = count - first;
    if (n <= 0)
        return 0;
    calculateMaxAndMin(first, n);
    return n;
}

void ChartLayer::draw(QPainter *painter, const QSize &size)
{
    const QVBexorData::Reader &reader = bars();
    const int count = reader.numberOfQuotes();
    const ValueScale mapping = scale(size.height());

    painter->save();
    if (m_pCommonData && m_pCommonData->pointerInfoMode()) {
        const int px = m_pCommonData->pointerPosition();
        const int b = px / zoom() + position();
        int row = 0;
        if (b >= 0 && b < count && mapping.row(reader.quoteRef(b).close(), &row)) {
            const QVBexorData::Quote &quote = reader.quoteRef(b);
            const QImage &marker = ChartResources::marker();
            const int w = marker.width();
            const QPoint corner(px - w / 2, row - w / 2);
            painter->save();
            painter->setOpacity(0.6);
            painter->drawImage(corner, marker);
            painter->restore();
            const QString text = tr("high:\t%1\nopen:\t%2\nclose:\t%3\nlow:\t%4")
                                     .arg(QString::number(quote.high(), 'g', 6),
                                          QString::number(quote.open(), 'g', 6),
                                          QString::number(quote.close(), 'g', 6),
                                          QString::number(quote.low(), 'g', 6));
            ViewDrawTools::drawLabel(painter, QPoint(corner.x(), corner.y() - 45), text,
                                     m_pCommonData->font(), size);
        }
    }
    painter->restore();

    // The newest close's badge takes the place of the scale number under it.
    setMarginBadges(count > 0 ? QVector<float>{reader.quoteRef(count - 1).close()} : QVector<float>());
    drawMarginValues(painter);
    if (count > 0)
        drawLevel(painter, reader.quoteRef(count - 1).close(), QColor(10, 100, 147, 225), Qt::white);
}

void ChartLayer::drawMarginValues(QPainter *painter)
{
    // Two decimals as prices are quoted, but a penny stock at 0.0012 to
    // 0.0030 or a currency pair moving in its fourth decimal takes the
    // fewest more that tell neighbouring numbers apart, on every number.
    drawScaleNumbers(painter, 2);
}

} // namespace QVBexorView

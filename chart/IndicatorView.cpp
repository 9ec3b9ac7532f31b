// The indicator pane: master scale, labels, guide, close button and template
// element. See IndicatorView.h.

#include "chart/IndicatorView.h"

#include "chart/ChartPens.h"
#include "chart/ChartResources.h"
#include "chart/CommonData.h"
#include "chart/Guarded.h"
#include "chart/IndicatorLayer.h"

#include <QAction>
#include <QBackingStore>
#include <QCursor>
#include <QDomDocument>
#include <QDomElement>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace QVBexorView {

IndicatorView::IndicatorView(CommonData *commonData, QWidget *parent)
    : View(commonData, parent)
{
    setMinimumHeight(5);
    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);
    m_pCloseAction = contextMenu()->addAction(tr("&Close"), this, &View::slotClose);
}

IndicatorView::~IndicatorView() = default;

QDomElement IndicatorView::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("IndicatorView"));
    appendIndicatorElements(document, element);
    return element;
}

void IndicatorView::setDomTemplate(const QDomNode &node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (!element.isNull() && element.tagName() == QLatin1String("Indicator"))
            addTemplateIndicator(element);
    }
}

void IndicatorView::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    guarded("indicator pane painting", [&] {
        QPainter painter(this);
        if (reader().isNull())
            return;
        const int H = height();
        CommonData *common = commonData();
        if (common->crossMode()) {
            // The price view is measuring: mark the pointer's column. Before
            // its first drag move the position is (-1, -1), just outside.
            const int x = common->mousePosition().x();
            painter.save();
            painter.setPen(ChartPens::solid(Qt::gray));
            painter.drawLine(x, 0, x, H);
            painter.restore();
        }
        showTimeSeparators(&painter);
        drawMarginGradient(&painter);

        const QFontMetrics metrics(common->font());
        int x = 0;
        // A script's draw() handles events, in which layers may be taken off.
        const QList<IndicatorLayer *> layers = indicatorLayers();
        for (IndicatorLayer *layer : layers) {
            if (!layer || !indicatorLayers().contains(layer))
                continue;
            layOutIndicatorLayer(layer);
            layer->draw(&painter);
            // The layers after the master draw on the scale it just set.
            if (layer->isMaster()) {
                m_fMasterMax = layer->max();
                m_fMasterMin = layer->min();
            }
            const QString label = layer->label();
            if (label.isEmpty())
                continue;
            const QString text = label + QStringLiteral("; ");
            painter.setPen(ChartPens::solid(common->labelColor()));
            painter.drawText(QPoint(x + 10, 20), text);
            x += metrics.horizontalAdvance(text);
        }
        if (paintsOnScreen() && pointerIsOver())
            showCloseButton(&painter);
        drawDrawObjects(&painter);
    });
}

int IndicatorView::titleEnd(const QPainter *painter) const
{
    // Written as paintEvent writes them: each in the painter's font, placed
    // by its width in the shared font.
    const QFontMetrics shared(commonData()->font());
    const QFontMetrics written = painter->fontMetrics();
    int x = 0;
    int end = 0;
    for (const QString &text : layerTitles()) {
        end = qMax(end, 10 + x + written.horizontalAdvance(text));
        x += shared.horizontalAdvance(text);
    }
    return end;
}

bool IndicatorView::pointerIsOver() const
{
    // The widget's under-mouse flag goes stale when the pane's menu takes
    // the pointer and closes (Escape) after it has moved away: no leave
    // event comes then. The pointer's real position does not.
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool IndicatorView::paintsOnScreen() const
{
    // On screen the widget paints into its window's backing store; a grab
    // or render (a saved screenshot) redirects it into a picture of its
    // own, where the button has no place.
    QBackingStore *store = backingStore();
    return store && redirected(nullptr) == store->paintDevice();
}

QRect IndicatorView::closeButtonRect() const
{
    // In the plot's top-right corner, beside the value margin: in the
    // margin it would cover the top scale number.
    const QImage &image = ChartResources::closeButton();
    const int side = image.width() / 2;
    return QRect(width() - rightMargin() - side, 0, side, image.height() / 2);
}

void IndicatorView::showCloseButton(QPainter *painter)
{
    painter->save();
    painter->setOpacity(0.8);
    painter->drawImage(closeButtonRect(), ChartResources::closeButton());
    painter->restore();
}

void IndicatorView::mousePressEvent(QMouseEvent *event)
{
    // The whole picture's square answers, twice the drawn icon's side, so
    // the button is easy to hit.
    const QRect icon = closeButtonRect();
    const QPoint at = event->pos();
    const int right = icon.right() + 1;
    if (at.x() > right - 2 * icon.width() && at.x() < right && at.y() > 0 && at.y() < 2 * icon.height())
        slotClose();
    View::mousePressEvent(event);
}

void IndicatorView::leaveEvent(QEvent *event)
{
    // The close button shows only while the pointer is over the pane.
    repaint();
    View::leaveEvent(event);
}

} // namespace QVBexorView

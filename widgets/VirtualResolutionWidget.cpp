#include "widgets/VirtualResolutionWidget.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>

namespace QVWidgets {

VirtualResolutionWidget::VirtualResolutionWidget(QWidget *parent)
    : QWidget(parent)
    , m_pScene(new QGraphicsScene(0, 0, 800, 800, this))
    , m_pView(new QGraphicsView(m_pScene))
{
    m_pView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The content is always fitted to the view: scroll bars would only come
    // and go after a fit and leave it stale.
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's own resize comes before its layout has sized the view on
    // the first showing; fitting again when the viewport itself changes keeps
    // the stretch right from the start.
    m_pView->viewport()->installEventFilter(this);
    QPalette green = palette();
    green.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::green));
    setPalette(green);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pView);
}

void VirtualResolutionWidget::setWidget(QWidget *widget)
{
    m_pProxy = m_pScene->addWidget(widget);
    fit();
}

QWidget *VirtualResolutionWidget::widget() const
{
    return m_pProxy ? m_pProxy->widget() : nullptr;
}

void VirtualResolutionWidget::translate(int, int)
{
}

void VirtualResolutionWidget::fit()
{
    if (!m_pProxy)
        return;
    m_pView->fitInView(m_pProxy, Qt::IgnoreAspectRatio);
    m_pProxy->setPos(0, 0);
}

void VirtualResolutionWidget::applySize()
{
    if (!m_pProxy)
        return;
    if (QWidget *content = m_pProxy->widget())
        content->setFixedSize(m_size);
    m_pScene->setSceneRect(0, 0, m_size.width(), m_size.height());
    fit();
}

void VirtualResolutionWidget::slotSetSize(const QSize &size)
{
    m_size = size;
    applySize();
}

void VirtualResolutionWidget::slotSetWidth(int width)
{
    m_size.setWidth(width);
    applySize();
}

void VirtualResolutionWidget::slotSetHeight(int height)
{
    m_size.setHeight(height);
    applySize();
}

bool VirtualResolutionWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pView->viewport() && event->type() == QEvent::Resize)
        fit();
    return QWidget::eventFilter(watched, event);
}

void VirtualResolutionWidget::resizeEvent(QResizeEvent *event)
{
    if (m_pProxy) {
        m_pView->fitInView(m_pProxy, Qt::IgnoreAspectRatio);
        m_pView->ensureVisible(m_pProxy, 50, 50);
    }
    QWidget::resizeEvent(event);
}

VirtualResolutionWidget *VirtualResolutionSingleton::instance()
{
    static VirtualResolutionWidget *const widget = new VirtualResolutionWidget(nullptr);
    return widget;
}

} // namespace QVWidgets

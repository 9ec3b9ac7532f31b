#include "chart/CorrelationView.h"

#include "chart/PlaceholderLook.h"

namespace QVBexorView {

CorrelationView::CorrelationView(CommonData *, QWidget *parent)
    : QWidget(parent)
{
    applyPlaceholderLook(this);
}

void CorrelationView::paintEvent(QPaintEvent *)
{
}

void CorrelationView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void CorrelationView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void CorrelationView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void CorrelationView::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

} // namespace QVBexorView

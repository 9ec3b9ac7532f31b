#include "chart/NormalDistributionView.h"

#include "chart/PlaceholderLook.h"

namespace QVBexorView {

NormalDistributionView::NormalDistributionView(CommonData *, QWidget *parent)
    : QWidget(parent)
{
    applyPlaceholderLook(this);
}

void NormalDistributionView::paintEvent(QPaintEvent *)
{
}

void NormalDistributionView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void NormalDistributionView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void NormalDistributionView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void NormalDistributionView::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

} // namespace QVBexorView

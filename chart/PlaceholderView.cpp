/*
 * Sets up the black strip, fixed at 22 pixels high, that the placeholder views share; its paint
 * handler draws nothing.
 */
#include "chart/PlaceholderView.h"

#include <QPalette>

namespace QVBexorView {

PlaceholderView::PlaceholderView(QWidget *parent)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(palette);
    setFixedHeight(22);
}

void PlaceholderView::paintEvent(QPaintEvent *)
{
}

} // namespace QVBexorView

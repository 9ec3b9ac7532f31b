// The look the placeholder views share: a black strip 22 pixels high.
#pragma once

#include <QPalette>
#include <QWidget>

namespace QVBexorView {

inline void applyPlaceholderLook(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    widget->setPalette(palette);
    widget->setFixedHeight(22);
}

} // namespace QVBexorView

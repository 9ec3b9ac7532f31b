// QVBexorView::ChartResources: the pictures and predefined chart templates
// compiled into the chart library.
#pragma once

#include <QImage>

namespace QVBexorView {

class ChartResources
{
public:
    ChartResources() = delete;

    // Makes the library's resources readable by path (":/Templates/...");
    // the accessors below do it themselves.
    static void registerResources();

    // ":/pix/close.png", the 48 x 48 close button of an indicator pane.
    static const QImage &closeButton();
    // ":/pix/marker.png", the 16 x 16 pointer-information marker; loaded once.
    static const QImage &marker();
    // ":/pix/indicator.bmp", the 14 x 14 icon of an indicator row.
    static const QImage &indicatorIcon();
    // ":/pix/pointer.png", the 16 x 16 marker of the date axis's pointer.
    static const QImage &pointer();
};

} // namespace QVBexorView

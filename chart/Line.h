// QVBexorView::Line: the segment between anchors 1 and 2; it looks the same while it is placed.
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Line : public DrawObject
{
    Q_OBJECT

public:
    explicit Line(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

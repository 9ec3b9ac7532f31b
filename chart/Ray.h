// QVBexorView::Ray: a segment from anchor 1 through anchor 2 to the top or
// bottom edge of the view (drawRay); while it is placed, both anchors show as
// six-pixel dots.
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Ray : public DrawObject
{
    Q_OBJECT

public:
    explicit Ray(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

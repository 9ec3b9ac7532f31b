// QVBexorView::Arc: half of the ellipse that lies on anchor 1's row and
// bows toward anchor 2's: the lower half when anchor 1's value is the higher
// (compared as values, not pixels), else the upper half. A dashed guide
// joins the anchors while it is placed.
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Arc : public DrawObject
{
    Q_OBJECT

public:
    explicit Arc(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

// QVBexorView::Ellipse: the ellipse inscribed in the rectangle with
// opposite corners at anchors 1 and 2, whichever way it was dragged; a dashed
// guide joins the corners while it is placed.
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Ellipse : public DrawObject
{
    Q_OBJECT

public:
    explicit Ellipse(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

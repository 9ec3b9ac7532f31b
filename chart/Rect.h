// QVBexorView::Rect: the outline of the rectangle with opposite corners
// at anchors 1 and 2, whichever way it was dragged; a dashed guide joins the
// corners while it is placed. Its object name is "Rectangle".
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Rect : public DrawObject
{
    Q_OBJECT

public:
    explicit Rect(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

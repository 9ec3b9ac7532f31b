// QVBexorView::Triangle: three segments between anchors 1, 2 and 3, the only
// object that draws its third anchor. It is placed in two steps: a drag for
// the first side, then the third corner follows the pointer until a click.
#pragma once

#include "chart/DrawObject.h"

namespace QVBexorView {

class Triangle : public DrawObject
{
    Q_OBJECT

public:
    explicit Triangle(View *view);

    void draw(QPainter *painter) override;
};

} // namespace QVBexorView

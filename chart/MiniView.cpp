// The preview price view; see MiniView.h.

#include "chart/MiniView.h"

namespace QVBexorView {

MiniView::MiniView(CommonData *commonData, QWidget *parent)
    : ChartView(commonData, parent)
{
}

} // namespace QVBexorView

// QVBexorView::MiniView: a price view as a preview, such as the three
// sample charts of the "View" settings page, which run on a shared state of
// their own without a work area. It is a ChartView in all but name.
#pragma once

#include "chart/ChartView.h"

namespace QVBexorView {

class MiniView : public ChartView
{
    Q_OBJECT

public:
    MiniView(CommonData *commonData, QWidget *parent = nullptr);
};

} // namespace QVBexorView

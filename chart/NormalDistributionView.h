// QVBexorView::NormalDistributionView: a place kept for a view of the distribution of the price changes.
//
// Nothing builds it yet. It takes the work area's shared state like every
// view, but does not keep it.
#pragma once

#include "chart/PlaceholderView.h"

namespace QVBexorView {

class CommonData;

class NormalDistributionView : public PlaceholderView
{
    Q_OBJECT

public:
    explicit NormalDistributionView(QVBexorView::CommonData *commonData, QWidget *parent = nullptr);
};

} // namespace QVBexorView

// QVBexorView::CorrelationView: a place kept for a view of the correlation of two series.
//
// Nothing builds it yet. It takes the work area's shared state like every
// view, but does not keep it.
#pragma once

#include "chart/PlaceholderView.h"

namespace QVBexorView {

class CommonData;

class CorrelationView : public PlaceholderView
{
    Q_OBJECT

public:
    explicit CorrelationView(QVBexorView::CommonData *commonData, QWidget *parent = nullptr);
};

} // namespace QVBexorView

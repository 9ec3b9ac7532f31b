/*
 * Builds the correlation view as a bare placeholder and keeps none of the shared state passed in.
 */
#include "chart/CorrelationView.h"

namespace QVBexorView {

CorrelationView::CorrelationView(CommonData *, QWidget *parent)
    : PlaceholderView(parent)
{
}

} // namespace QVBexorView

/*
 * A placeholder strip that takes the shared state and drops it.
 */
#include "chart/NormalDistributionView.h"

namespace QVBexorView {

NormalDistributionView::NormalDistributionView(CommonData *, QWidget *parent)
    : PlaceholderView(parent)
{
}

} // namespace QVBexorView

#include "browser/filters/DPOFilter.h"

#include "indicators/DPO.h"

namespace QVBexorBrowser {

namespace {

// The oscillator sets the close against the average of `period` closes that
// ended period / 2 + 1 bars before it; that average must exist.
int dpoMinimumBars(int period)
{
    return period + period / 2 + 1;
}

} // namespace

DPOFilter::DPOFilter(QPushButton *stopButton, QWidget *parent)
    : LevelFilter(stopButton, parent,
                  {[] { return new QVBexorView::DPO; }, QStringLiteral("DPO"), dpoMinimumBars, tr("&DPO Period:"),
                   tr("DPO Value"), 20, 0,
                   {tr("Level:"), tr("Lower"), tr("Higher"), tr("Time Frame:"), tr("Day"), tr("Week"), tr("Month"),
                    tr("Symbol"), tr("Find"), tr("&Apply Selection")}})
{
}

} // namespace QVBexorBrowser

#include "browser/filters/RSIFilter.h"

#include "indicators/RSI.h"

namespace QVBexorBrowser {

namespace {

// The index has its first value on the bar after the period's first span.
int rsiMinimumBars(int period)
{
    return period + 1;
}

} // namespace

RSIFilter::RSIFilter(QPushButton *stopButton, QWidget *parent)
    : LevelFilter(stopButton, parent,
                  {[] { return new QVBexorView::RSI; }, QStringLiteral("RSI"), rsiMinimumBars, tr("&RSI Period:"),
                   tr("RSI Value"), 7, 30,
                   {tr("Level:"), tr("Lower"), tr("Higher"), tr("Time Frame:"), tr("Day"), tr("Week"), tr("Month"),
                    tr("Symbol"), tr("Find"), tr("&Apply Selection")}})
{
}

} // namespace QVBexorBrowser

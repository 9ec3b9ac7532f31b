/*
 * Sets up the shared crossing page with a factory for the EMA indicator, the "EMA" buffer it reads
 * and the page's translated texts. The class adds nothing else, so all its behaviour comes from
 * CrossingFilter.
 */
#include "browser/filters/MovingAverage.h"

#include "indicators/EMA.h"

namespace QVBexorBrowser {

MovingAverage::MovingAverage(QPushButton *stopButton, QWidget *parent)
    : CrossingFilter(stopButton, parent,
                     {[] { return new QVBexorView::EMA; }, QStringLiteral("EMA"),
                      {tr("MA1 Lower MA2"), tr("MA1 Lower MA2 (Just Signaled)"), tr("MA1 Higher MA2"),
                       tr("MA1 Higher MA2 (Just Signaled)"), tr("&MA1 Period:"), tr("M&A2 Period:"),
                       tr("Rule:"), tr("Time Frame:"), tr("Day"), tr("Week"), tr("Month"), tr("Symbol"),
                       tr("Find"), tr("&Apply Selection")}})
{
}

} // namespace QVBexorBrowser

/*
 * Sets up the shared crossing page with a factory for the Median indicator, the "Median" buffer it
 * reads and the page's translated texts. The class adds nothing else, so all its behaviour comes
 * from CrossingFilter.
 */
#include "browser/filters/MedianFilter.h"

#include "indicators/Median.h"

namespace QVBexorBrowser {

MedianFilter::MedianFilter(QPushButton *stopButton, QWidget *parent)
    : CrossingFilter(stopButton, parent,
                     {[] { return new QVBexorView::Median; }, QStringLiteral("Median"),
                      {tr("M1 Lower M2"), tr("M1 Lower M2 (Just Signaled)"), tr("M1 Higher M2"),
                       tr("M1 Higher M2 (Just Signaled)"), tr("&M1 Period:"), tr("M&2 Period:"), tr("Rule:"),
                       tr("Time Frame:"), tr("Day"), tr("Week"), tr("Month"), tr("Symbol"), tr("Find"),
                       tr("&Apply Selection")}})
{
}

} // namespace QVBexorBrowser

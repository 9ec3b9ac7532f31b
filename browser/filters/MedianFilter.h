// QVBexorBrowser::MedianFilter: keeps the symbols whose two moving medians of the
// close stand in a chosen order on the newest bar, or have just crossed
// into it.
#pragma once

#include "browser/filters/CrossingFilter.h"

namespace QVBexorBrowser {

class MedianFilter : public CrossingFilter
{
    Q_OBJECT

public:
    MedianFilter(QPushButton *stopButton, QWidget *parent);
};

} // namespace QVBexorBrowser

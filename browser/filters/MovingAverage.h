// QVBexorBrowser::MovingAverage: keeps the symbols whose two exponential moving averages of the
// close stand in a chosen order on the newest bar, or have just crossed
// into it.
#pragma once

#include "browser/filters/CrossingFilter.h"

namespace QVBexorBrowser {

class MovingAverage : public CrossingFilter
{
    Q_OBJECT

public:
    MovingAverage(QPushButton *stopButton, QWidget *parent);
};

} // namespace QVBexorBrowser

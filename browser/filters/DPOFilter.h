// QVBexorBrowser::DPOFilter: keeps the symbols whose newest detrended price
// oscillator value lies at or below, or at or above, a level.
#pragma once

#include "browser/filters/LevelFilter.h"

namespace QVBexorBrowser {

class DPOFilter : public LevelFilter
{
    Q_OBJECT

public:
    DPOFilter(QPushButton *stopButton, QWidget *parent);
};

} // namespace QVBexorBrowser

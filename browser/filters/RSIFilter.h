// QVBexorBrowser::RSIFilter: keeps the symbols whose newest relative
// strength index lies at or below, or at or above, a level.
#pragma once

#include "browser/filters/LevelFilter.h"

namespace QVBexorBrowser {

class RSIFilter : public LevelFilter
{
    Q_OBJECT

public:
    RSIFilter(QPushButton *stopButton, QWidget *parent);
};

} // namespace QVBexorBrowser

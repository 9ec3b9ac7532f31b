// QVBexorBrowser::DPOFilter: a filter page whose scan is not built yet. It takes
// its place in the filter window under its title and says so; its apply
// changes nothing.
#pragma once

#include "browser/filters/Filter.h"

namespace QVBexorBrowser {

class DPOFilter : public Filter
{
    Q_OBJECT

public:
    DPOFilter(QPushButton *stopButton, QWidget *parent);

public slots:
    void slotApply() override;
};

} // namespace QVBexorBrowser

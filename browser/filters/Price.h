// QVBexorBrowser::Price: a filter page whose scan is not built yet. It takes
// its place in the filter window under its title and says so; its apply
// changes nothing.
#pragma once

#include "browser/filters/Filter.h"

namespace QVBexorBrowser {

class Price : public Filter
{
    Q_OBJECT

public:
    Price(QPushButton *stopButton, QWidget *parent);

public slots:
    void slotApply() override;
};

} // namespace QVBexorBrowser

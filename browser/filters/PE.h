// QVBexorBrowser::PE: a filter page whose scan is not built yet. It takes
// its place in the filter window under its title and says so; its apply
// changes nothing.
#pragma once

#include "browser/filters/Filter.h"

namespace QVBexorBrowser {

class PE : public Filter
{
    Q_OBJECT

public:
    PE(QPushButton *stopButton, QWidget *parent);
    QString nameHint() const override;

public slots:
    void slotApply() override;
};

} // namespace QVBexorBrowser

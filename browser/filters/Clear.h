// QVBexorBrowser::Clear and QVBexorBrowser::Candles: two pages without a
// scan. Clear's apply empties the browser's list; Candles is a placeholder
// whose apply button is disabled. The filter window lists neither.
#pragma once

#include "browser/filters/Filter.h"

namespace QVBexorBrowser {

class Clear : public Filter
{
    Q_OBJECT

public:
    Clear(QPushButton *stopButton, QWidget *parent);

public slots:
    void slotApply() override;
};

class Candles : public Filter
{
    Q_OBJECT

public:
    Candles(QPushButton *stopButton, QWidget *parent);

public slots:
    void slotApply() override;
};

} // namespace QVBexorBrowser

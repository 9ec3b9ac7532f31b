// A work area for the script layer tests: it keeps the live price switch
// and records every change of it, in order.
#pragma once

#include "chart/WorkArea.h"

#include <QVector>

class FakeWorkArea : public QVBexorView::WorkArea
{
public:
    void slotSetPosition(int) override {}
    void repaintViews() override {}
    void slotEnablePriceUpdates(bool on) override
    {
        m_bOn = on;
        switches << on;
    }
    bool priceUpdatesEnabled() const override { return m_bOn; }

    bool m_bOn = true;
    QVector<bool> switches;
};

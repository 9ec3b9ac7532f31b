// QVBexorBrowser::OVVolatilityFilter: lists every symbol with the width of
// its OVVolatility band on the newest bar of day, week or month bars, sorted
// by that value, for the user to pick from. It tests nothing.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class OVVolatilityFilter : public Filter
{
    Q_OBJECT

public:
    OVVolatilityFilter(QPushButton *stopButton, QWidget *parent);

    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *periodBox() const { return m_pPeriod; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // The row text of the band from `high` and `low`: high + |low| with
    // three decimals, right-justified to 32; a value that is no number shows
    // as the toolkit writes it.
    static QString valueText(float high, float low);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pPeriod;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser

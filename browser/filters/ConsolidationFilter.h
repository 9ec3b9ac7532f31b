// QVBexorBrowser::ConsolidationFilter: keeps the symbols whose series ends in
// a sideways stretch, as the Consolidation indicator marks it, and lists the
// stretch's length in bars, its highest high and lowest low, the last close
// and the volume traded during it. Works on day, week, month or quarter
// bars.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class ConsolidationFilter : public Filter
{
    Q_OBJECT

public:
    ConsolidationFilter(QPushButton *stopButton, QWidget *parent);

    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *intervalBox() const { return m_pInterval; }
    QComboBox *typeBox() const { return m_pType; }
    QTreeWidget *resultTree() const { return m_pResult; }
    // The page's reader, for a look at its time frame after a scan.
    QVBexorData::ReaderH reader() const { return m_reader; }

public slots:
    void slotApply() override;
    void slotFind();

private:
    // The time frame the box names now: day, week, month or quarter.
    QVBexorData::Reader::TimeFrameMode chosenTimeFrame() const;

    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pInterval;
    QTreeWidget *m_pResult;
    QComboBox *m_pType;
};

} // namespace QVBexorBrowser

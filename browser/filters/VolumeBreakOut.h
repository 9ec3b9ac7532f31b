// QVBexorBrowser::VolumeBreakOut: finds volume break-outs. For each symbol
// it walks the newest day bars of an observation period, newest first, and
// lists the first bar whose volume is at least N times that of the bar
// before, with the whole-number ratio and the bar's date.
#pragma once

#include "browser/filters/Filter.h"

class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class VolumeBreakOut : public Filter
{
    Q_OBJECT

public:
    VolumeBreakOut(QPushButton *stopButton, QWidget *parent);

    QSpinBox *periodBox() const { return m_pPeriod; }
    QSpinBox *factorBox() const { return m_pFactor; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // The newest of the last `period` bars of `bars` whose volume is at
    // least `factor` times that of the bar before (in whole numbers); its
    // index and ratio. False when none is, or when the series has no more
    // than `period` bars. A bar after a volume of 0 is passed over.
    static bool breakOut(const QVBexorData::Reader &bars, int period, qint64 factor, int *index, qint64 *ratio);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pPeriod;
    QSpinBox *m_pFactor;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser

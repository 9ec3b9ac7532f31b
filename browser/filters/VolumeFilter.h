// QVBexorBrowser::VolumeFilter: keeps the symbols whose average daily
// volume over a number of days lies between two bounds, both inclusive,
// each listed with that average. The bounds are typed in or preset from the
// capitalization levels the user ticks.
#pragma once

#include "browser/filters/Filter.h"

class QCheckBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class VolumeFilter : public Filter
{
    Q_OBJECT

public:
    VolumeFilter(QPushButton *stopButton, QWidget *parent);

    QSpinBox *periodBox() const { return m_pPeriod; }
    QSpinBox *beginBox() const { return m_pBegin; }
    QSpinBox *endBox() const { return m_pEnd; }
    QTreeWidget *resultTree() const { return m_pResult; }
    QCheckBox *microBox() const { return m_pMicro; }
    QCheckBox *minorBox() const { return m_pMinor; }
    QCheckBox *majorBox() const { return m_pMajor; }
    QCheckBox *macroBox() const { return m_pMacro; }

    // The average daily volume of the newest bars of `bars` over `period`
    // days; false when the series has no more than `period` bars.
    static bool averageVolume(const QVBexorData::Reader &bars, int period, qint64 *average);

public slots:
    void slotApply() override;
    void slotFind();
    // Begin and End from the lowest and the highest ticked level; with no
    // level ticked they stay.
    void slotPreSets();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pPeriod;
    QSpinBox *m_pBegin;
    QSpinBox *m_pEnd;
    QTreeWidget *m_pResult;
    QCheckBox *m_pMicro;
    QCheckBox *m_pMajor;
    QCheckBox *m_pMacro;
    QCheckBox *m_pMinor;
};

} // namespace QVBexorBrowser

// QVBexorBrowser::TimeMachine: the rise-or-fall test of the Trend page over a
// past stretch. For each symbol it takes the day bar on or before a chosen
// start date and the bar a given number of bars later, and keeps the symbol
// when the close rose ("Up") or fell ("Down") between them.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QDateEdit;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class TimeMachine : public Filter
{
    Q_OBJECT

public:
    TimeMachine(QPushButton *stopButton, QWidget *parent);

    QSpinBox *periodBox() const { return m_pPeriod; }
    QComboBox *trendTypeBox() const { return m_pTrendType; }
    QDateEdit *startDateEdit() const { return m_pStartDate; }
    QTreeWidget *resultTree() const { return m_pResult; }

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pPeriod;
    QTreeWidget *m_pResult;
    QComboBox *m_pTrendType;
    QDateEdit *m_pStartDate;
};

} // namespace QVBexorBrowser

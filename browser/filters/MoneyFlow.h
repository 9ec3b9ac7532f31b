// QVBexorBrowser::MoneyFlow: keeps the symbols whose daily money flow, the
// average daily volume over a number of days times the newest close,
// reaches a minimum, each listed with that money flow.
#pragma once

#include "browser/filters/Filter.h"

class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class MoneyFlow : public Filter
{
    Q_OBJECT

public:
    MoneyFlow(QPushButton *stopButton, QWidget *parent);

    QSpinBox *periodBox() const { return m_pPeriod; }
    QSpinBox *minimumBox() const { return m_pMinimum; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // The money flow of an average volume and a close, in single precision
    // and truncated; false when the product is no number or beyond the
    // 64-bit range.
    static bool moneyFlow(qint64 average, float close, qint64 *flow);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pPeriod;
    QSpinBox *m_pMinimum;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser

// QVBexorBrowser::Trend: keeps the symbols whose close rose ("Up") or fell
// ("Down") over the last given number of day bars, each listed with its
// performance over that span in percent.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class Trend : public Filter
{
    Q_OBJECT

public:
    Trend(QPushButton *stopButton, QWidget *parent);

    QSpinBox *periodBox() const { return m_pPeriod; }
    QComboBox *trendTypeBox() const { return m_pTrendType; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // The performance text of a close going from `from` to `to`: the change
    // in percent with two decimals, right-justified to 7, and "%".
    static QString performanceText(float from, float to);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pPeriod;
    QTreeWidget *m_pResult;
    QComboBox *m_pTrendType;
};

} // namespace QVBexorBrowser

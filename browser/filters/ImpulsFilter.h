// QVBexorBrowser::ImpulsFilter: keeps the symbols whose Impuls colour on the
// newest bar, or its change from the bar before, satisfies one of ten rules
// (red, green, blue, either of two, or a fresh turn), on day, week or month
// bars.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class ImpulsFilter : public Filter
{
    Q_OBJECT

public:
    ImpulsFilter(QPushButton *stop, QWidget *parent);

    enum State { Red = 0, Green = 1, Blue = 2 };

    // The colour state of a value of the "Impuls" buffer: its integer part
    // 0 is red, 1 green, anything else blue; a value that is no number, or
    // lies outside the integer range, is blue.
    int floatToState(const float &value) const;
    // Whether rule `rule` (0 to 9) holds for the last and previous states.
    static bool matches(int rule, int last, int previous);

    QComboBox *ruleBox() const { return m_pRule; }
    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *fastBox() const { return m_pFast; }
    QSpinBox *slowBox() const { return m_pSlow; }
    QSpinBox *signalBox() const { return m_pSignal; }
    QSpinBox *trendBox() const { return m_pTrend; }
    QTreeWidget *resultTree() const { return m_pResult; }

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::Reader::TimeFrameMode chosenTimeFrame() const;

    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pFast;
    QSpinBox *m_pSlow;
    QSpinBox *m_pSignal;
    QSpinBox *m_pTrend;
    QTreeWidget *m_pResult;
    QComboBox *m_pRule;
};

} // namespace QVBexorBrowser

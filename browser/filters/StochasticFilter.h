// QVBexorBrowser::StochasticFilter: keeps the symbols whose Stochastic K
// and D lines on the newest bar of day, week or month bars stand in a chosen
// order (or have just crossed into it) and whose K lies at or below, or at
// or above, a level. Each row shows the newest K and D.
#pragma once

#include "browser/filters/Filter.h"

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class StochasticFilter : public Filter
{
    Q_OBJECT

public:
    StochasticFilter(QPushButton *stopButton, QWidget *parent);

    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *kPeriodBox() const { return m_pKPeriod; }
    QSpinBox *dPeriodBox() const { return m_pDPeriod; }
    QSpinBox *slowingBox() const { return m_pSlowing; }
    QSpinBox *levelBox() const { return m_pLevel; }
    QTreeWidget *resultTree() const { return m_pResult; }
    QComboBox *levelSideBox() const { return m_pLevelSide; }
    QComboBox *ruleBox() const { return m_pRule; }

    // Whether newest K and D values `k` and `d`, with `pk` and `pd` one bar
    // earlier, pass `rule` (0 to 3: K lower, K lower just signaled, K higher,
    // K higher just signaled) and whether K is on the `lower` side of
    // `level`. Equal values pass either way; a value that is no number
    // fails.
    static bool passes(int rule, bool lower, float level, float k, float d, float pk, float pd);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pKPeriod;
    QSpinBox *m_pDPeriod;
    QSpinBox *m_pSlowing;
    QSpinBox *m_pLevel;
    QTreeWidget *m_pResult;
    QComboBox *m_pLevelSide;
    QComboBox *m_pRule;
};

} // namespace QVBexorBrowser

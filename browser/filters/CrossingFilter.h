// QVBexorBrowser::CrossingFilter: the shared page of the line crossing
// filters. Two lines of the close, made by one built-in indicator class at
// two periods, are tested on the newest bar of day, week or month bars:
// line 1 lower or higher than line 2, or just come to that side.
//
// The pages differ only in the indicator, the buffer read and their texts,
// which each hands over in its own translation context.
#pragma once

#include "browser/filters/Filter.h"

#include <functional>

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorView {
class IndicatorLayer;
}

namespace QVBexorBrowser {

class CrossingFilter : public Filter
{
    Q_OBJECT

public:
    enum Rule { Lower = 0, LowerJustSignaled = 1, Higher = 2, HigherJustSignaled = 3 };

    struct Setup
    {
        std::function<QVBexorView::IndicatorLayer *()> create;
        QString buffer;
        // The four rule entries, the line 1 and line 2 period labels, then
        // "Rule:", "Time Frame:", "Day", "Week", "Month", "Symbol", "Find",
        // "&Apply Selection"; translated.
        QStringList texts;
    };

    QComboBox *ruleBox() const { return m_pRule; }
    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *period1Box() const { return m_pPeriod1; }
    QSpinBox *period2Box() const { return m_pPeriod2; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // Whether lines at `a` and `b` on the newest bar and `pa` and `pb` on the
    // bar before pass `rule`. Touching lines count as lower and as higher,
    // and a touch on either bar as a crossing; a value that is no number
    // fails.
    static bool passes(int rule, float a, float b, float pa, float pb);

public slots:
    void slotApply() override;
    void slotFind();

protected:
    CrossingFilter(QPushButton *stopButton, QWidget *parent, const Setup &setup);

private:
    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pPeriod1;
    QSpinBox *m_pPeriod2;
    QTreeWidget *m_pResult;
    QComboBox *m_pRule;
    std::function<QVBexorView::IndicatorLayer *()> m_create;
    QString m_strBuffer;
};

} // namespace QVBexorBrowser

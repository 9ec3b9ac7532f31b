// QVBexorBrowser::LevelFilter: the shared page of the RSI and DPO level
// filters. It keeps the symbols whose newest value of one built-in
// oscillator, on day, week or month bars, lies at or below ("Lower") or at
// or above ("Higher") a whole-number level, each listed with that value.
//
// The two pages differ only in the indicator, the buffer read, their texts
// and defaults, which each hands over in its own translation context.
#pragma once

#include "browser/filters/Filter.h"

#include <functional>
#include <memory>

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace QVBexorView {
class IndicatorLayer;
}

namespace QVBexorBrowser {

class LevelFilter : public Filter
{
    Q_OBJECT

public:
    // What a page puts into the shared frame. The texts come translated.
    struct Setup
    {
        std::function<QVBexorView::IndicatorLayer *()> create;
        QString buffer;
        // The fewest bars that give a value of the symbol's own at a period.
        int (*minimumBars)(int period);
        QString periodLabel;
        QString valueHeader;
        int period;
        int level;
        // "Level:", "Lower", "Higher", "Time Frame:", "Day", "Week",
        // "Month", "Symbol", "Find", "&Apply Selection".
        QStringList texts;
    };

    QComboBox *choiceBox() const { return m_pChoice; }
    QComboBox *timeFrameBox() const { return m_pTimeFrame; }
    QSpinBox *periodBox() const { return m_pPeriod; }
    QSpinBox *levelBox() const { return m_pLevel; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // Whether `value` passes the level test: at or below the level for
    // "Lower", at or above for "Higher". A value that is no number fails.
    static bool passes(float value, float level, bool lower);
    // The value as the rows show it: three decimals, right-justified to 32.
    static QString valueText(float value);

public slots:
    void slotApply() override;
    void slotFind();

protected:
    LevelFilter(QPushButton *stopButton, QWidget *parent, const Setup &setup);

private:
    QVBexorData::ReaderH m_reader;
    QComboBox *m_pTimeFrame;
    QSpinBox *m_pPeriod;
    QSpinBox *m_pLevel;
    QTreeWidget *m_pResult;
    QComboBox *m_pChoice;
    std::function<QVBexorView::IndicatorLayer *()> m_create;
    QString m_strBuffer;
    int (*m_minimumBars)(int period);
};

} // namespace QVBexorBrowser

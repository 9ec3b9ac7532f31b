// QVBexorView::CandlesExpertPanel: the small pane through which the user
// controls candle-pattern marks on the price chart.
//
// A row of buttons (Guru switches the marks on and off; Blending; the three
// strengths Strong, Normal and Low) over the list of patterns to search for.
// The panel recognises and stores nothing: it sends each change as a signal,
// which the main window routes to the chart work area. It starts in the
// state of a new recogniser (nothing selected, blending off, all strengths
// on), so nothing is sent at construction. While Guru is off every other
// control is disabled; turning Guru on or off keeps their states, and sends
// only showCandlePatterns.
#pragma once

#include "chart/CandelsExpert.h"
#include "chart/CandlePattern.h"

#include <QList>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace QVBexorView {

class CandlesExpertPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CandlesExpertPanel(QWidget *parent = nullptr);

    QTreeWidget *patternList() const { return m_pTree; }
    QPushButton *strongButton() const { return m_pStrong; }
    QPushButton *normalButton() const { return m_pNormal; }
    QPushButton *lowButton() const { return m_pLow; }
    QPushButton *blendingButton() const { return m_pBlending; }
    QPushButton *guruButton() const { return m_pGuru; }

signals:
    // The patterns of all selected rows, on every change of the selection.
    void required(const QList<QVBexorView::CandlePattern::Pattern> &patterns);
    // The sum of the checked strengths' bits (0 with none checked).
    void strengthChanged(int mask);
    void blendingChanged(bool on);
    void showCandlePatterns(bool on);

public slots:
    void slotItemSelectionChanged();
    void slotStrengthChanged();
    void slotBlendingChanged(bool checked);
    void slotEnableGui(bool on);

private:
    QTreeWidget *m_pTree = nullptr;
    QPushButton *m_pStrong = nullptr;
    QPushButton *m_pNormal = nullptr;
    QPushButton *m_pLow = nullptr;
    QPushButton *m_pBlending = nullptr;
    QPushButton *m_pGuru = nullptr;
    CandelsExpert m_expert;
};

} // namespace QVBexorView

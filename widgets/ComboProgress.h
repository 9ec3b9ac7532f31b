// QVWidgets::ComboProgress: one row that is either a status label or, while
// a long job runs, a progress bar with a small stop button. The bar's text
// stands on one line: one longer than the bar is cut with an ellipsis, and
// the bar's tooltip holds it whole. A plain label text longer than the label
// ends in an ellipsis too.
//
// The row runs no job itself: the job's loop drives it with slotSetProgress
// and polls isStopped() after each turn of the event loop, since every
// progress value below 100 clears the stop request again.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace QVWidgets {

class ComboProgress : public QWidget
{
    Q_OBJECT

public:
    explicit ComboProgress(QWidget *parent = nullptr);

    void setLabelMode(bool on);
    int progress() const;
    bool isStopped() const { return m_bStopped; }
    QLabel *label() const { return m_pLabel; }
    QProgressBar *bar() const { return m_pBar; }
    QPushButton *stopButton() const { return m_pStopButton; }

public slots:
    void slotSetProgress(int value);
    void slotStopPressed();

private:
    QProgressBar *m_pBar = nullptr;
    QPushButton *m_pStopButton = nullptr;
    QLabel *m_pLabel = nullptr;
    bool m_bStopped = false;
};

} // namespace QVWidgets

// QVBexorBrowser::Simulator: the panel of the browser's simulation mode, a
// paper-trading exercise on past bars.
//
// The user steps through a symbol's history with "Next >>", opens a long
// position with "&Buy" and closes it with "&Sale", optionally guarded by a
// stop loss. The panel keeps the trade's figures, computes each trade's
// result and their running sum in per cent, shows them, and collects every
// closed trade's text in a report; it knows nothing of bars and only sends
// signals, which the browser answers by moving its series and feeding the
// panel prices and dates.
//
// Profits are computed in single precision, as the figures shown were
// always computed; a start value of 0 gives a percentage that is not a
// number, which never fires the stop loss and is shown as such.
#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextEdit;

namespace QVBexorBrowser {

class Simulator : public QWidget
{
    Q_OBJECT

public:
    explicit Simulator(QWidget *parent = nullptr);

    void reset();
    void setEnableGUI(bool enable);

    void setStartValue(float value) { m_fStartValue = value; }
    void setStartDate(const QDate &date) { m_startDate = date; }
    QDate startDate() const { return m_startDate; }
    float startValue() const { return m_fStartValue; }
    void setEndValue(float value);
    void setEndDate(const QDate &date) { m_endDate = date; }
    void setProfit(float percent) { m_fProfit = percent; }
    float profit() const { return m_fProfit; }
    float totalProfit() const { return m_fTotalProfit; }
    void calculateProfit();
    void calculateTotalProfit();
    void setCurrentSymbol(const QString &symbol) { m_strCurrentSymbol = symbol; }
    void updateInfo();
    void displayCurrentDate(const QDate &date);
    void checkStopLos(float low);

    QString report() const { return m_strReport; }
    QTextEdit *information() const { return m_pInformation; }
    QPushButton *buyButton() const { return m_pLong; }
    QPushButton *nextDayButton() const { return m_pNextDay; }
    QPushButton *reportButton() const { return m_pReport; }
    QCheckBox *stopLossBox() const { return m_pStopLos; }
    QSpinBox *stopLossPercent() const { return m_pStopLosValue; }
    QLabel *stopLossLabel() const { return m_pStopLosLabel; }

signals:
    void nextDay();
    void goShort();
    void goLong();
    void closePosition();
    void stopLos(int percent);

public slots:
    void slotShortPressed();
    void slotLongPressed();
    void slotReport();
    void slotStopLosCliked();

private:
    QPushButton *m_pShort = nullptr;
    QPushButton *m_pLong = nullptr;
    QPushButton *m_pNextDay = nullptr;
    QTextEdit *m_pInformation = nullptr;
    float m_fStartValue = -1;
    QDate m_startDate;
    float m_fEndValue = -1;
    QDate m_endDate;
    float m_fProfit = 0;
    float m_fTotalProfit = 0;
    QPushButton *m_pReport = nullptr;
    QCheckBox *m_pStopLos = nullptr;
    QLabel *m_pStopLosLabel = nullptr;
    QSpinBox *m_pStopLosValue = nullptr;
    QCheckBox *m_pTakeProfit = nullptr;
    QLabel *m_pTakeProfitLabel = nullptr;
    QSpinBox *m_pTakeProfitValue = nullptr;
    QString m_strCurrentSymbol;
    QString m_strReport;
};

} // namespace QVBexorBrowser

/*
 * Builds the simulation panel and keeps one trade's figures: start and end price and date, that
 * trade's percent result and the running total. The buttons only emit signals and relabel
 * themselves; prices and dates arrive through the setters. calculateProfit needs both prices set,
 * and calculateTotalProfit adds the result that calculateProfit left. updateInfo shows the figures
 * and adds them to the report once an end value is set. checkStopLos closes a long position when
 * the low falls past the chosen percent.
 */
#include "browser/Simulator.h"

#include "widgets/Common.h"
#include "widgets/DateForms.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace QVBexorBrowser {

namespace {

QString valueText(float value)
{
    // A negative value marks a price not set (reset stores -1) and shows as "?". Other values keep
    // six significant digits, so 12.3456789 shows as 12.3457.
    return value < 0 ? QStringLiteral("?") : QString::number(double(value), 'g', 6);
}

QString dateText(const QDate &date)
{
    return date.isNull() ? QStringLiteral("?") : QVWidgets::DateForms::shortDate(date);
}

} // namespace

Simulator::Simulator(QWidget *parent)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black, Qt::SolidPattern));
    setPalette(palette);

    m_pShort = new QPushButton;
    m_pLong = new QPushButton;
    m_pNextDay = new QPushButton(tr("Next >>"));
    m_pInformation = new QTextEdit;
    m_pReport = new QPushButton(tr("&Report..."));
    m_pStopLos = new QCheckBox;
    m_pStopLosLabel = new QLabel(tr("Stop Loss:"));
    m_pStopLosValue = new QSpinBox;
    m_pTakeProfit = new QCheckBox;
    m_pTakeProfitLabel = new QLabel(tr("Take Profit:"));
    m_pTakeProfitValue = new QSpinBox;

    for (QPushButton *button : {m_pShort, m_pLong, m_pNextDay, m_pReport})
        QVWidgets::Common::applyPushButtonDetails(button);
    m_pInformation->setReadOnly(true);
    // The stop loss defaults to 10%; its label and box stay disabled until the check box is
    // ticked.
    m_pStopLosValue->setValue(10);
    m_pShort->setCheckable(true);
    m_pLong->setCheckable(true);

    for (QWidget *widget : std::initializer_list<QWidget *>{m_pShort, m_pStopLosLabel, m_pStopLosValue,
                                                             m_pTakeProfit, m_pTakeProfitLabel, m_pTakeProfitValue})
        widget->setEnabled(false);
    // Selling short and taking profit are kept for later; nothing shows them.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pShort, m_pTakeProfit, m_pTakeProfitLabel,
                                                             m_pTakeProfitValue})
        widget->hide();

    connect(m_pShort, &QPushButton::clicked, this, &Simulator::slotShortPressed);
    connect(m_pLong, &QPushButton::clicked, this, &Simulator::slotLongPressed);
    connect(m_pNextDay, &QPushButton::clicked, this, &Simulator::nextDay);
    connect(m_pReport, &QPushButton::clicked, this, &Simulator::slotReport);
    connect(m_pStopLos, &QCheckBox::clicked, this, &Simulator::slotStopLosCliked);
    // The toggled links also follow setChecked from code, which clicked alone would miss.
    connect(m_pStopLos, &QCheckBox::toggled, m_pStopLosLabel, &QWidget::setEnabled);
    connect(m_pStopLos, &QCheckBox::toggled, m_pStopLosValue, &QWidget::setEnabled);

    m_pStopLosValue->setSuffix(QStringLiteral("%"));

    // With both buttons unchecked, these set the labels "Go &Short" and "&Buy". Their
    // closePosition signals go out before anyone outside can be connected.
    slotShortPressed();
    slotLongPressed();
    updateInfo();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pShort);
    buttons->addWidget(m_pLong);
    buttons->addWidget(m_pNextDay);
    auto *stop = new QHBoxLayout;
    stop->addWidget(m_pStopLos);
    stop->addWidget(m_pStopLosLabel);
    stop->addWidget(m_pStopLosValue);
    stop->addStretch(2);
    stop->addWidget(m_pTakeProfit);
    stop->addWidget(m_pTakeProfitLabel);
    stop->addWidget(m_pTakeProfitValue);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(stop);
    layout->addWidget(m_pInformation);
    layout->addWidget(m_pReport);
}

void Simulator::reset()
{
    // -1 brings back the "?" display, and the cleared report stays empty because updateInfo adds
    // nothing while the end value is unset. The symbol and dates are kept.
    m_fStartValue = -1;
    m_fEndValue = -1;
    m_fProfit = 0;
    m_fTotalProfit = 0;
    m_strReport.clear();
    updateInfo();
}

void Simulator::setEnableGUI(bool enable)
{
    m_pLong->setEnabled(enable);
    m_pNextDay->setEnabled(enable);
}

void Simulator::setEndValue(float value)
{
    m_fEndValue = value;
    // A profit computed for an earlier end value no longer holds until calculateProfit runs again.
    m_fProfit = 0;
}

void Simulator::calculateProfit()
{
    // Percent change from start to end: start 20 and end 25 give 500 / 20 = 25.
    const float gain = (m_fEndValue - m_fStartValue) * 100.0f;
    m_fProfit = gain / m_fStartValue;
}

void Simulator::calculateTotalProfit()
{
    // Trade results are added as percentages, not compounded: 10% and 10% give 20%.
    m_fTotalProfit = m_fProfit + m_fTotalProfit;
}

void Simulator::updateInfo()
{
    const QString end = valueText(m_fEndValue);
    const QString text = tr("=========Symbol:%1========\n"
                            "Start Value: %2 (Date: %3)\n"
                            "End Value  : %4 (Date: %5)\n"
                            "Profit: %6%\n"
                            "---------------------------\n"
                            "Total Profit: %7%\n")
                             .arg(m_strCurrentSymbol, valueText(m_fStartValue), dateText(m_startDate), end,
                                  dateText(m_endDate), QString::number(double(m_fProfit), 'g', 6),
                                  QString::number(double(m_fTotalProfit), 'g', 6));
    m_pInformation->setPlainText(text);
    // Only texts with an end value go into the report, once for each call.
    if (end != QLatin1String("?"))
        m_strReport += text;
}

void Simulator::displayCurrentDate(const QDate &date)
{
    Q_UNUSED(date)
    m_pNextDay->setText(tr("Next >>"));
}

void Simulator::checkStopLos(float low)
{
    // The low's percent change from the start price: start 100 and low 88 give -12, which is past
    // a 10% limit.
    const float percent = ((low - m_fStartValue) * 100.0f) / m_fStartValue;
    const int limit = m_pStopLosValue->value();
    // The stop loss also requires the box to be ticked and a long position to be open.
    if (!(percent < -static_cast<float>(limit)) || !m_pStopLos->isChecked() || !m_pLong->isChecked())
        return;
    QVWidgets::MessageBox::information(this, tr("Information"), tr("The \"StopLos\" is triggered!"));
    emit stopLos(m_pStopLosValue->value());
    m_pLong->setChecked(false);
    // With signals blocked, slotLongPressed only relabels the button "&Buy" and emits no
    // closePosition; the stopLos signal above stands for the close. The previous blocked state is
    // restored afterwards.
    const bool blocked = blockSignals(true);
    slotLongPressed();
    blockSignals(blocked);
}

void Simulator::slotShortPressed()
{
    if (m_pShort->isChecked()) {
        // The click has toggled the button already, so checked means a position is being opened.
        m_pShort->setText(tr("&Close Position"));
        emit goShort();
    } else {
        m_pShort->setText(tr("Go &Short"));
        emit closePosition();
    }
}

void Simulator::slotLongPressed()
{
    if (m_pLong->isChecked()) {
        m_pLong->setText(tr("&Sale"));
        emit goLong();
    } else {
        m_pLong->setText(tr("&Buy"));
        emit closePosition();
    }
}

void Simulator::slotReport()
{
    // Replaces the current figures with every text collected since the last reset.
    m_pInformation->setPlainText(m_strReport);
}

void Simulator::slotStopLosCliked()
{
    const bool on = m_pStopLos->isChecked();
    m_pStopLosLabel->setEnabled(on);
    m_pStopLosValue->setEnabled(on);
}

} // namespace QVBexorBrowser

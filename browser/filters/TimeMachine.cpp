/*
 * Builds the time-machine page. slotFind hands scan a test that loads each symbol's day bars into
 * one shared reader and finds the bar for the start date. It compares that bar's close with the
 * close period bars later and keeps rises or falls as chosen. The row text comes from
 * Trend::performanceText, so both pages print a change alike.
 */
#include "browser/filters/TimeMachine.h"

#include "browser/filters/PageLayout.h"
#include "browser/filters/Trend.h"

#include "VTools/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

TimeMachine::TimeMachine(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    // The start date opens at today as given by the clock helper.
    m_pStartDate = new QDateEdit(VTools::Clock::today());
    auto *startLabel = new QLabel(tr("Start"));

    m_pTrendType = new QComboBox;
    m_pTrendType->addItems({tr("Up"), tr("Down")});

    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 10000);
    m_pPeriod->setValue(25);

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("Performance")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &TimeMachine::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &TimeMachine::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({startLabel, m_pStartDate}));
    layout->addLayout(PageLayout::labelledRow(tr("&Trend type:"), m_pTrendType));
    layout->addLayout(PageLayout::labelledRow(tr("&Period (Days):"), m_pPeriod));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

void TimeMachine::slotFind()
{
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    const bool up = m_pTrendType->currentIndex() == 0;
    const QVBexorData::ReaderH reader = m_reader;
    // The date edit is held through a QPointer, so a symbol that finds it gone fails instead of
    // reading a deleted widget.
    const QPointer<QDateEdit> startDate(m_pStartDate);
    scan(m_pResult, [reader, period, up, startDate](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol) || !startDate)
            return false;
        // Read for every symbol: a date changed during the scan applies from
        // the next symbol on.
        const int start = bars.dateToPosition(startDate->date());
        // A negative position means there is no bar for the date. The end bar must also exist:
        // with 100 bars, start 70 and period 25 read bars 70 and 95, while period 30 would need
        // bar 100 and fails.
        if (start < 0 || start + period >= bars.numberOfQuotes())
            return false;
        const float first = bars.quote(start).close();
        const float last = bars.quote(start + period).close();
        // Both tests are strict, so an unchanged close passes neither trend.
        if (up ? !(last > first) : !(first > last))
            return false;
        *row << Trend::performanceText(first, last);
        return true;
    });
}

void TimeMachine::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

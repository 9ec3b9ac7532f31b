/*
 * Builds the trend page. slotFind hands scan a test that loads each symbol's day bars, compares
 * the newest close with the close period bars before it, and keeps the symbol on a rise or a fall
 * as chosen. A kept symbol gets performanceText in its row. performanceText is static and
 * TimeMachine uses it too.
 */
#include "browser/filters/Trend.h"

#include "browser/filters/PageLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

Trend::Trend(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &Trend::slotApply);

    m_pTrendType = new QComboBox;
    m_pTrendType->addItems({tr("Up"), tr("Down")});

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("Performance")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &Trend::slotFind);
    setFindButton(find);

    m_pPeriod = new QSpinBox;
    m_pPeriod->setValue(25);
    m_pPeriod->setRange(1, 10000);

    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::labelledRow(tr("&Trend type:"), m_pTrendType));
    layout->addLayout(PageLayout::labelledRow(tr("&Period (Days):"), m_pPeriod));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

QString Trend::performanceText(float from, float to)
{
    // Single precision, one step after the other, as the rows always showed.
    float value = to * 100.0f;
    value = value / from;
    value = value - 100.0f;
    // For example, going from 50 to 55 gives 5500 / 50 = 110, and less 100 that is 10. It prints
    // as "10.00", is padded to "  10.00" and ends with "%".
    return padded(QString::number(double(value), 'f', 2), 7) + QLatin1Char('%');
}

void Trend::slotFind()
{
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    const bool up = m_pTrendType->currentIndex() == 0;
    // A copy of the handle keeps the reader alive should the page go.
    const QVBexorData::ReaderH reader = m_reader;
    scan(m_pResult, [reader, period, up](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol))
            return false;
        const int count = bars.numberOfQuotes();
        // The first close sits period bars before the last, so period + 1 bars are needed. With 30
        // bars and period 25, the closes at 4 and 29 are compared.
        if (count <= period)
            return false;
        const float last = bars.quote(count - 1).close();
        const float first = bars.quote(count - 1 - period).close();
        // Both sides are strict, so an unchanged close is neither up nor down.
        if (up ? !(last > first) : !(last < first))
            return false;
        *row << performanceText(first, last);
        return true;
    });
}

void Trend::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

#include "browser/filters/MoneyFlow.h"

#include "browser/filters/PageLayout.h"
#include "browser/filters/VolumeFilter.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace QVBexorBrowser {

MoneyFlow::MoneyFlow(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 10000);
    m_pPeriod->setValue(65);

    m_pMinimum = new QSpinBox;
    m_pMinimum->setRange(100, 900000000);
    m_pMinimum->setValue(30000);

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("MoneyFlow(Day)")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &MoneyFlow::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &MoneyFlow::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::labelledRow(tr("&Period (Days):"), m_pPeriod));
    layout->addLayout(PageLayout::labelledRow(tr("&Min:"), m_pMinimum));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

bool MoneyFlow::moneyFlow(qint64 average, float close, qint64 *flow)
{
    // Single precision, as the rows always showed: the average is rounded
    // to a float before the product.
    const float product = float(average) * close;
    // Only a finite product inside the 64-bit range may become an integer.
    if (!std::isfinite(product) || std::fabs(product) >= 9.2e18f)
        return false;
    *flow = qint64(product);
    return true;
}

void MoneyFlow::slotFind()
{
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    const QVBexorData::ReaderH reader = m_reader;
    const QPointer<MoneyFlow> self(this);
    scan(m_pResult, [&](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        qint64 average = 0;
        qint64 flow = 0;
        // The average is that of the volume page, over period + 1 bars
        // divided by period.
        if (!fetch(bars, symbol) || !self || !VolumeFilter::averageVolume(bars, period, &average)
            || !moneyFlow(average, bars.quote(bars.numberOfQuotes() - 1).close(), &flow))
            return false;
        // The minimum is read for every symbol.
        if (flow < qint64(m_pMinimum->value()))
            return false;
        *row << padded(QString::number(flow), 32);
        return true;
    });
}

void MoneyFlow::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

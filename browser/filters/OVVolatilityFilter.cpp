/*
 * Builds the OVVolatility page. For every symbol whose two band buffers cover all its bars, it
 * lists the band width on the newest bar. One indicator, set up with the period as EMAPeriod,
 * serves the whole scan. IndicatorRun::run reads both band buffers at once in the chosen time
 * frame, and valueText turns their last values into the row text.
 */
#include "browser/filters/OVVolatilityFilter.h"

#include "browser/filters/IndicatorRun.h"
#include "browser/filters/PageLayout.h"

#include "indicators/OVVolatility.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace QVBexorBrowser {

OVVolatilityFilter::OVVolatilityFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_pTimeFrame = IndicatorRun::timeFrameBox(tr("Day"), tr("Week"), tr("Month"));
    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 100);
    m_pPeriod->setValue(26);
    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("OVVolatility Value")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &OVVolatilityFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply Selection"));
    connect(apply, &QPushButton::clicked, this, &OVVolatilityFilter::slotApply);


    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    // The page has no level setting; the row keeps the page in line with
    // its neighbours.
    layout->addLayout(PageLayout::row({new QLabel(tr("Level:"))}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(tr("Time Frame:")), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(tr("&OVVolatility Period:"), m_pPeriod));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

QString OVVolatilityFilter::valueText(float high, float low)
{
    // Example: high 1.2 and low -0.8 give 2.000; a positive low is added as it is.
    const float value = high + (low < 0.0f ? -low : low);
    return padded(QString::number(double(value), 'f', 3), 32);
}

void OVVolatilityFilter::slotFind()
{
    if (isScanning())
        return;
    // The period is read once per scan; the time frame is read again for every symbol.
    const float period = float(m_pPeriod->value());
    const QVBexorData::ReaderH reader = m_reader;
    std::unique_ptr<QVBexorView::OVVolatility> indicator(new QVBexorView::OVVolatility);
    indicator->parameters()[QStringLiteral("EMAPeriod")] = period;
    // The page may be destroyed while a symbol loads, so self is checked before the page's members
    // are used again.
    const QPointer<OVVolatilityFilter> self(this);

    scan(m_pResult, [&](const QString &symbol, Row *row) {
        if (!fetch(*reader, symbol) || !self)
            return false;
        const QVector<QVector<float>> band =
            IndicatorRun::run(reader, *indicator, IndicatorRun::chosenTimeFrame(m_pTimeFrame),
                              {QStringLiteral("OVVolatilityHigh"), QStringLiteral("OVVolatilityLow")});
        // Either buffer may come back empty when its length does not match the bars. Such a symbol
        // gets no row, and every other symbol passes.
        if (!self || band.at(0).isEmpty() || band.at(1).isEmpty())
            return false;
        *row << valueText(band.at(0).last(), band.at(1).last());
        return true;
    });
}

void OVVolatilityFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

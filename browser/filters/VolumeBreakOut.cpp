/*
 * Builds the volume break-out page. slotFind hands scan a test that loads each symbol's day bars
 * and calls breakOut, which walks the observation window newest first. A hit fills the row with
 * the whole ratio and the short form of that bar's date. The period is read once per scan, and the
 * factor for every symbol.
 */
#include "browser/filters/VolumeBreakOut.h"

#include "browser/filters/PageLayout.h"

#include "widgets/DateForms.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

VolumeBreakOut::VolumeBreakOut(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &VolumeBreakOut::slotApply);

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("BreakOut"), tr("Date")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &VolumeBreakOut::slotFind);
    setFindButton(find);

    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 10000);
    m_pPeriod->setValue(22);

    m_pFactor = new QSpinBox;
    // The factor is at least 2, so a hit means the volume at least doubled.
    m_pFactor->setRange(2, 100);
    m_pFactor->setValue(2);

    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::labelledRow(tr("&Observation Period (Days):"), m_pPeriod));
    layout->addLayout(PageLayout::labelledRow(tr("&N Times greater than previous:"), m_pFactor));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

bool VolumeBreakOut::breakOut(const QVBexorData::Reader &bars, int period, qint64 factor, int *index, qint64 *ratio)
{
    const int count = bars.numberOfQuotes();
    // With count > period the loop's smallest k is count - period, which is at least 1, so k - 1
    // never goes below 0.
    if (period < 1 || count <= period)
        return false;
    // The bar just before the window serves only as the base of its oldest
    // bar.
    for (int k = count - 1; k >= count - period; --k) {
        const qint64 previous = bars.quote(k - 1).volume();
        if (previous == 0)
            continue;
        // This is integer division: 450 over 200 gives 2 and passes a factor of 2, while 390 over
        // 200 gives 1 and fails. Skipping a previous volume of 0 keeps the step from dividing by
        // zero.
        const qint64 r = bars.quote(k).volume() / previous;
        if (r >= factor) {
            *index = k;
            *ratio = r;
            return true;
        }
    }
    return false;
}

void VolumeBreakOut::slotFind()
{
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    const QVBexorData::ReaderH reader = m_reader;
    // The page is held through a QPointer, so a symbol that finds it gone fails before the factor
    // box is read.
    const QPointer<VolumeBreakOut> self(this);
    scan(m_pResult, [&](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol) || !self)
            return false;
        // The factor is read for every symbol: a change during the scan
        // applies from the next one.
        int index = 0;
        qint64 ratio = 0;
        if (!breakOut(bars, period, qint64(m_pFactor->value()), &index, &ratio))
            return false;
        *row << QString::number(ratio) << QVWidgets::DateForms::shortDate(bars.quote(index).datetime().date());
        return true;
    });
}

void VolumeBreakOut::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

/*
 * Builds the average-volume filter page and runs its search. The constructor lays out a period
 * box, four level checkboxes, Begin/End range boxes, a result tree and Find/Apply buttons. Ticking
 * a level calls slotPreSets, which rewrites the range boxes. Find hands a per-symbol callback to
 * the base class's scan: each symbol is loaded into the shared reader, averaged over the period by
 * averageVolume, and kept as a row only when the average lies inside the range. Apply passes the
 * result tree to the base class's applySelection.
 */
#include "browser/filters/VolumeFilter.h"

#include "browser/filters/PageLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

namespace {

QSpinBox *boundBox()
{
    auto *box = new QSpinBox;
    // Every range box accepts 100 to 1,000,000,000, so every preset bound (10,000 to 40,000,000)
    // fits without clamping.
    box->setRange(100, 1000000000);
    box->setMinimumWidth(90);
    return box;
}

} // namespace

VolumeFilter::VolumeFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    m_pPeriod = new QSpinBox;
    // The spin box's default range is 0 to 99, so 65 is kept when the wider range is set
    // afterwards.
    m_pPeriod->setValue(65);
    m_pPeriod->setRange(1, 10000);

    m_pMicro = new QCheckBox;
    m_pMajor = new QCheckBox;
    m_pMacro = new QCheckBox;
    m_pMinor = new QCheckBox;
    auto *levels = new QGroupBox(tr("Capitalization Levels"));
    levels->setLayout(PageLayout::row({new QLabel(tr("Micro:")), m_pMicro, new QLabel(tr("Minor:")), m_pMinor,
                                       new QLabel(tr("Major:")), m_pMajor, new QLabel(tr("Macro:")), m_pMacro},
                                      -1, -1));
    // Only clicked is connected, which Qt emits for user clicks and not for setChecked, so the
    // presets are applied explicitly below.
    for (QCheckBox *box : {m_pMicro, m_pMajor, m_pMacro, m_pMinor})
        connect(box, &QCheckBox::clicked, this, &VolumeFilter::slotPreSets);

    m_pBegin = boundBox();
    m_pEnd = boundBox();
    auto *range = new QGroupBox(tr("Volume Range"));
    range->setLayout(
        PageLayout::row({new QLabel(tr("Begin:")), m_pBegin, new QLabel(tr("End:")), m_pEnd}, -1, -1));

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("Average Day Volume")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &VolumeFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &VolumeFilter::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::labelledRow(tr("&Period (Days):"), m_pPeriod));
    layout->addWidget(levels);
    layout->addWidget(range);
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);

    m_pMicro->setChecked(true);
    m_pMacro->setChecked(true);
    // With Micro and Macro ticked, the presets give Begin 10,000 and End 40,000,000; Minor and
    // Major count as covered between them.
    slotPreSets();
}

void VolumeFilter::slotPreSets()
{
    struct Level
    {
        QCheckBox *box;
        int low;
        int high;
    };
    // Ascending; the levels between the lowest and the highest ticked one
    // count as covered, ticked or not.
    const Level levels[] = {{m_pMicro, 10000, 1000000},
                            {m_pMinor, 1000000, 1600000},
                            {m_pMajor, 1600000, 4000000},
                            {m_pMacro, 4000000, 40000000}};
    const Level *lowest = nullptr;
    const Level *highest = nullptr;
    // Walks the levels in ascending order: the first ticked level is the lowest, and the last one
    // seen is the highest.
    for (const Level &level : levels) {
        if (!level.box->isChecked())
            continue;
        if (!lowest)
            lowest = &level;
        highest = &level;
    }
    if (!lowest)
        return;
    m_pBegin->setValue(lowest->low);
    m_pEnd->setValue(highest->high);
}

bool VolumeFilter::averageVolume(const QVBexorData::Reader &bars, int period, qint64 *average)
{
    const int count = bars.numberOfQuotes();
    // A period of 65 needs at least 66 bars. At exactly 65 bars, the loop below would start at
    // index -1.
    if (period < 1 || count <= period)
        return false;
    // The sum takes the newest period + 1 bars but divides by period: the
    // averages users have compared for years come out that way, and the
    // presets were chosen against them.
    qint64 sum = 0;
    // With count 100 and period 65, i runs from 34 to 99, which is 66 bars.
    for (int i = count - 1 - period; i < count; ++i)
        sum += bars.quote(i).volume();
    *average = sum / period;
    return true;
}

void VolumeFilter::slotFind()
{
    // A second Find while a scan runs is ignored rather than queued.
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    // The callback uses a local copy of the reader handle and of the period, not the members.
    const QVBexorData::ReaderH reader = m_reader;
    const QPointer<VolumeFilter> self(this);
    scan(m_pResult, [&](const QString &symbol, Row *row) {
        qint64 average = 0;
        // After fetch, self is checked: if the filter has been destroyed, it is null and the
        // symbol is dropped before any widget is read.
        if (!fetch(*reader, symbol) || !self || !averageVolume(*reader, period, &average))
            return false;
        // The bounds are read for every symbol: a change during the scan
        // applies from the next one.
        if (average < qint64(m_pBegin->value()) || average > qint64(m_pEnd->value()))
            return false;
        *row << padded(QString::number(average), 32);
        return true;
    });
}

void VolumeFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

/*
 * Builds the shared level page from a Setup and tests every symbol's newest oscillator value
 * against a level. Setup.texts supplies all the labels by position. create makes the indicator
 * once per scan, buffer names the series that is read, and minimumBars turns the period into the
 * shortest series that counts. The result rows show the value, so the tree has two columns.
 */
#include "browser/filters/LevelFilter.h"

#include "browser/filters/IndicatorRun.h"
#include "browser/filters/PageLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

LevelFilter::LevelFilter(QPushButton *stopButton, QWidget *parent, const Setup &setup)
    : Filter(stopButton, parent)
    , m_create(setup.create)
    , m_strBuffer(setup.buffer)
    , m_minimumBars(setup.minimumBars)
{
    const QStringList &t = setup.texts;
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    m_pChoice = new QComboBox;
    // Index 0 is Lower and index 1 is Higher; slotFind tests for index 0.
    m_pChoice->addItems({t.at(1), t.at(2)});
    m_pTimeFrame = IndicatorRun::timeFrameBox(t.at(4), t.at(5), t.at(6));

    m_pPeriod = new QSpinBox;
    m_pPeriod->setRange(1, 100);
    m_pPeriod->setValue(setup.period);
    m_pLevel = new QSpinBox;
    m_pLevel->setRange(0, 100);
    m_pLevel->setValue(setup.level);

    m_pResult = PageLayout::resultTree({t.at(7), setup.valueHeader});

    QPushButton *find = PageLayout::button(t.at(8));
    connect(find, &QPushButton::clicked, this, &LevelFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(t.at(9));
    connect(apply, &QPushButton::clicked, this, &LevelFilter::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(t.at(0)), m_pChoice, m_pLevel}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(t.at(3)), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(setup.periodLabel, m_pPeriod));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

bool LevelFilter::passes(float value, float level, bool lower)
{
    // Example: value 28.5 with level 30 passes for Lower and fails for Higher.
    return lower ? value <= level : value >= level;
}

QString LevelFilter::valueText(float value)
{
    // Example: 28.5 gives "28.500" before the padding.
    return padded(QString::number(double(value), 'f', 3), 32);
}

void LevelFilter::slotFind()
{
    if (isScanning())
        return;
    const int period = m_pPeriod->value();
    // The minimum depends only on the period, so it is computed once per scan.
    const int minimum = m_minimumBars(period);
    const QVBexorData::ReaderH reader = m_reader;
    std::unique_ptr<QVBexorView::IndicatorLayer> indicator(m_create());
    indicator->parameters()[QStringLiteral("Period")] = float(period);
    const QPointer<LevelFilter> self(this);

    scan(m_pResult, [&](const QString &symbol, Row *row) {
        if (!fetch(*reader, symbol) || !self)
            return false;
        // The time frame is read for every symbol, like the choice and level below.
        const QVector<float> values = IndicatorRun::run(reader, *indicator, IndicatorRun::chosenTimeFrame(m_pTimeFrame),
                                                        {m_strBuffer})
                                          .first();
        // Returning to day bars loads the symbol again, which may run the
        // event loop.
        // A series too short for the oscillator has no value of its own:
        // the indicator leaves zeros or the plain close there.
        if (!self || values.size() < minimum)
            return false;
        // Only the newest value is tested. The size check above leaves only series long enough to
        // have a value of their own.
        const float value = values.last();
        // Choice and level are read for every symbol.
        const bool lower = m_pChoice->currentIndex() == 0;
        if (!passes(value, float(m_pLevel->value()), lower))
            return false;
        *row << valueText(value);
        return true;
    });
}

void LevelFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

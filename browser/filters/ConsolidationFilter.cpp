/*
 * A page that scans symbols for a consolidation running up to the newest bar. For each symbol it
 * loads bars into the page's Reader, switches to the chosen time frame and runs the Consolidation
 * indicator. It then walks back from the newest bar while a flag stays set, collecting duration,
 * high, low and volume into a row. Symbols without such a run give no row. Apply hands the
 * selected rows to applySelection().
 */
#include "browser/filters/ConsolidationFilter.h"

#include "browser/filters/PageLayout.h"

#include "indicators/Consolidation.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace QVBexorBrowser {

namespace {

// A flag of the indicator counts as set when its integer part is not zero;
// a value that is no number never counts.
bool isMarked(const QVector<float> &flags, int index)
{
    // An index outside the buffer counts as unset, so the walk also stops where a buffer ends.
    // Values: 2.7 is set, 0.4 and -0.5 are not (trunc gives 0 and -0), and NaN or infinity is not.
    if (index < 0 || index >= flags.size())
        return false;
    const float value = flags.at(index);
    return std::isfinite(value) ? std::trunc(value) != 0.0f : false;
}

} // namespace

ConsolidationFilter::ConsolidationFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply Selection"));
    connect(apply, &QPushButton::clicked, this, &ConsolidationFilter::slotApply);

    m_pTimeFrame = new QComboBox;
    m_pType = new QComboBox;
    // chosenTimeFrame() and slotFind() compare against these translated texts, so a renamed item
    // must change there as well.
    m_pTimeFrame->addItems({tr("Day"), tr("Week"), tr("Month"), tr("Quartal")});
    m_pType->addItems({tr("Open+Close"), tr("Close")});

    m_pResult = PageLayout::resultTree(
        {tr("Symbol"), tr("Duration"), tr("Cons.High"), tr("Cons.Low"), tr("Last Close"), tr("Volume")});
    m_pResult->setItemsExpandable(false);
    m_pResult->setRootIsDecorated(false);
    const int widths[] = {72, 62, 78, 78, 78, 100};
    for (int column = 0; column < 6; ++column)
        m_pResult->setColumnWidth(column, widths[column]);

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &ConsolidationFilter::slotFind);
    setFindButton(find);

    m_pInterval = new QSpinBox;
    m_pInterval->setValue(4);
    m_pInterval->setRange(1, 100);

    // One reader for the page; each scan copies the handle into its lambda.
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(tr("Time Frame:")), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(tr("Type:")), m_pType}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(tr("Interval:"), m_pInterval));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

QVBexorData::Reader::TimeFrameMode ConsolidationFilter::chosenTimeFrame() const
{
    const QString text = m_pTimeFrame->currentText();
    if (text == tr("Week"))
        return QVBexorData::Reader::Week;
    if (text == tr("Month"))
        return QVBexorData::Reader::Month;
    if (text == tr("Quartal"))
        return QVBexorData::Reader::Quarter;
    // "Day", and any text not matched above, gives day bars.
    return QVBexorData::Reader::Day;
}

void ConsolidationFilter::slotFind()
{
    // A Find while a scan runs is ignored.
    if (isScanning())
        return;
    // Interval and type are read once per Find and hold for the whole scan, unlike the time frame.
    const int interval = m_pInterval->value();
    const bool openAndClose = m_pType->currentText() == tr("Open+Close");
    const QVBexorData::ReaderH reader = m_reader;

    std::unique_ptr<QVBexorView::Consolidation> indicator(new QVBexorView::Consolidation);
    indicator->parameters()[QStringLiteral("Interval")] = float(interval);
    // "Typ" is 0 for Open+Close and 1 for Close only.
    indicator->parameters()[QStringLiteral("Typ")] = openAndClose ? 0.0f : 1.0f;
    QVBexorView::Consolidation *consolidation = indicator.get();
    const QPointer<ConsolidationFilter> self(this);

    const bool alive = scan(m_pResult, [&](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        // A failed fetch gives no row; `self` is checked after each call that may let the page go
        // away.
        if (!fetch(bars, symbol) || !self)
            return false;
        // Read for every symbol: a change during the scan applies from the
        // next symbol on.
        const QVBexorData::Reader::TimeFrameMode frame = chosenTimeFrame();
        if (frame != QVBexorData::Reader::Day)
            bars.setTimeFrameMode(frame);
        consolidation->setReader(reader);
        consolidation->init();
        consolidation->start();
        // With both flags set at the newest bar, the walk follows "ConsolidationA";
        // "Consolidation" is used only when that one is unset there.
        const QVector<float> ordinary = consolidation->buffer(QStringLiteral("ConsolidationA")).data;
        const QVector<float> breakout = consolidation->buffer(QStringLiteral("Consolidation")).data;

        int duration = 0;
        // Single precision on purpose: the rows have always shown the sum
        // as the nearest float, and long sums show it.
        float volume = 0.0f;
        float high = 0.0f;
        float low = 0.0f;
        float lastClose = 0.0f;
        // With no quotes, last is -1 and duration stays 0, so no row.
        const int last = bars.numberOfQuotes() - 1;
        if (last >= 0) {
            // High and low start at the newest bar, which the walk then visits first.
            const QVBexorData::Quote &newest = bars.quote(last);
            lastClose = newest.close();
            high = newest.high();
            low = newest.low();
            const QVector<float> *walked =
                isMarked(ordinary, last) ? &ordinary : isMarked(breakout, last) ? &breakout : nullptr;
            // Flags [0,1,1,1] give last = 3 and visit indices 3, 2 and 1: duration 3, stopping at
            // index 0.
            for (int index = last; walked && index >= 0 && isMarked(*walked, index); --index) {
                const QVBexorData::Quote &bar = bars.quote(index);
                if (bar.high() > high)
                    high = bar.high();
                if (bar.low() < low)
                    low = bar.low();
                volume += float(bar.volume());
                ++duration;
            }
        }
        // Back to day bars only now: the walk and the last close use the
        // bars of the chosen time frame. Going back reloads the day bars,
        // which may run the event loop.
        if (frame != QVBexorData::Reader::Day) {
            bars.setTimeFrameMode(QVBexorData::Reader::Day);
            if (!self)
                return false;
        }
        // Checked only after the switch back, so the reader is on day bars even for a symbol
        // without a row.
        if (duration < 1)
            return false;
        *row << padded(QString::number(duration), 4) << padded(QString::number(double(high), 'f', 2), 6)
             << padded(QString::number(double(low), 'f', 2), 6)
             << padded(QString::number(double(lastClose), 'f', 2), 8)
             << padded(QString::number(double(volume), 'f', 0), 14);
        return true;
    });
    // The scan's result is not used.
    Q_UNUSED(alive)
}

void ConsolidationFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

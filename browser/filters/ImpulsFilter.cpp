/*
 * Builds the Impuls page and scans every symbol for one of ten colour rules on its newest two
 * bars. The rule combo stores each rule's number as item data; slotFind reads that number and
 * matches() interprets it. floatToState turns the last two values of the indicator's "Impuls"
 * buffer into Red, Green or Blue. One Impuls indicator, set up from the four period boxes, is
 * reused for every symbol of a scan, and the page's own reader loads each symbol in turn.
 */
#include "browser/filters/ImpulsFilter.h"

#include "browser/filters/IndicatorRun.h"
#include "browser/filters/PageLayout.h"

#include "indicators/Impuls.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace QVBexorBrowser {

ImpulsFilter::ImpulsFilter(QPushButton *stop, QWidget *parent)
    : Filter(stop, parent)
{
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    m_pRule = new QComboBox;
    const QStringList rules = {tr("red"),
                               tr("green"),
                               tr("blue"),
                               tr("blue or red"),
                               tr("blue or green"),
                               tr("just turned red"),
                               tr("just turned green"),
                               tr("just turned blue"),
                               tr("just turned blue from red"),
                               tr("just turned blue from green")};
    for (int number = 0; number < rules.size(); ++number)
        m_pRule->addItem(rules.at(number), number);

    m_pTimeFrame = IndicatorRun::timeFrameBox(tr("Day"), tr("Week"), tr("Month"));

    m_pFast = PageLayout::periodBox(14);
    m_pSlow = PageLayout::periodBox(32);
    m_pSignal = PageLayout::periodBox(9);
    m_pTrend = PageLayout::periodBox(26);

    // One column, so no second one to sort by: the rows stay in the order
    // found until the user sorts them.
    m_pResult = PageLayout::resultTree({tr("Symbol")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &ImpulsFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply Selection"));
    connect(apply, &QPushButton::clicked, this, &ImpulsFilter::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(tr("Rule:")), m_pRule}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(tr("Time Frame:")), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(tr("MACD_Fast:"), m_pFast));
    layout->addLayout(PageLayout::labelledRow(tr("MACD_Slow:"), m_pSlow));
    layout->addLayout(PageLayout::labelledRow(tr("MACD_Signal:"), m_pSignal));
    layout->addLayout(PageLayout::labelledRow(tr("EMA_Period:"), m_pTrend));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

int ImpulsFilter::floatToState(const float &value) const
{
    // Tested before any conversion: turning a value that is no number, or
    // one beyond the integer range, into an integer is undefined.
    if (std::isnan(value) || value <= -1.0f || value >= 2.0f)
        return Blue;
    // Examples: 0.7 and -0.5 both truncate to zero and are Red, 1.5 truncates to 1 and is Green,
    // and 2.0 or -1.0 is Blue.
    return std::trunc(value) == 0.0f ? Red : Green;
}

bool ImpulsFilter::matches(int rule, int last, int previous)
{
    switch (rule) {
    case 0:
        return last == Red;
    case 1:
        return last == Green;
    case 2:
        return last == Blue;
    case 3:
        return last == Red || last == Blue;
    case 4:
        return last == Green || last == Blue;
    case 5:
        // A fresh turn needs the previous bar in another colour. Red after Green or Blue passes
        // rule 5; Red after Red does not.
        return last == Red && previous != Red;
    case 6:
        return last == Green && previous != Green;
    case 7:
        return last == Blue && previous != Blue;
    case 8:
        return last == Blue && previous == Red;
    case 9:
        return last == Blue && previous == Green;
    // A rule number outside 0 to 9 matches nothing.
    default:
        return false;
    }
}

QVBexorData::Reader::TimeFrameMode ImpulsFilter::chosenTimeFrame() const
{
    return IndicatorRun::chosenTimeFrame(m_pTimeFrame);
}

void ImpulsFilter::slotFind()
{
    // A click while a scan is running is ignored rather than starting a second scan.
    if (isScanning())
        return;
    // The periods are read once, so changing a box during a scan does not affect the symbols still
    // to come.
    const float fast = float(m_pFast->value());
    const float slow = float(m_pSlow->value());
    const float signal = float(m_pSignal->value());
    const float trend = float(m_pTrend->value());
    const QVBexorData::ReaderH reader = m_reader;

    // One indicator serves the whole scan and is freed when slotFind returns. The lambda reaches
    // it through the raw pointer.
    std::unique_ptr<QVBexorView::Impuls> indicator(new QVBexorView::Impuls);
    QMap<QString, float> &parameters = indicator->parameters();
    parameters[QStringLiteral("MACD_Fast")] = fast;
    parameters[QStringLiteral("MACD_Slow")] = slow;
    parameters[QStringLiteral("MACD_Signal")] = signal;
    parameters[QStringLiteral("EMA_Period")] = trend;
    QVBexorView::Impuls *impuls = indicator.get();
    // Loading a symbol or running the indicator may run the event loop, so self is tested after
    // each step before members are touched again.
    const QPointer<ImpulsFilter> self(this);

    const bool alive = scan(m_pResult, [&](const QString &symbol, Row *row) {
        Q_UNUSED(row)
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol) || !self)
            return false;
        // Time frame and rule are read for every symbol.
        const QVBexorData::Reader::TimeFrameMode frame = chosenTimeFrame();
        const int rule = m_pRule->currentData().toInt();
        // A buffer comes back empty when its length does not match the bars, so the size test
        // below rejects such a symbol.
        const QVector<float> states = IndicatorRun::run(reader, *impuls, frame, {QStringLiteral("Impuls")}).first();
        if (!self)
            return false;
        // A symbol with fewer than three values is rejected. Both states then stay Blue, but they
        // are never tested.
        const bool enough = states.size() >= 3;
        int last = Blue;
        int previous = Blue;
        if (enough) {
            last = floatToState(states.at(states.size() - 1));
            previous = floatToState(states.at(states.size() - 2));
        }
        return enough && matches(rule, last, previous);
    });
    // The tree is repainted only when scan returns true.
    if (alive)
        m_pResult->update();
}

void ImpulsFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

/*
 * Builds the Stochastic page and runs its scan. slotFind reads the periods once and sets them as
 * parameters of one Stochastic indicator. It then hands scan a test that loads each symbol, runs
 * the indicator over the chosen time frame for its K and D lines, and keeps the symbol when passes
 * accepts the newest and previous values. The rule, level side, level and time frame are read from
 * their widgets for every symbol, after a QPointer check that the page still exists. passes joins
 * CrossingFilter's order test with the level test.
 */
#include "browser/filters/StochasticFilter.h"

#include "browser/filters/CrossingFilter.h"
#include "browser/filters/IndicatorRun.h"
#include "browser/filters/PageLayout.h"

#include "indicators/Stochastic.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace QVBexorBrowser {

namespace {

// Every box here tops out at 100. Only the level box starts at 0; the period boxes start at 1.
QSpinBox *spinBox(int minimum, int value)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, 100);
    box->setValue(value);
    return box;
}

} // namespace

StochasticFilter::StochasticFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    m_pTimeFrame = IndicatorRun::timeFrameBox(tr("Day"), tr("Week"), tr("Month"));
    m_pKPeriod = spinBox(1, 14);
    m_pDPeriod = spinBox(1, 3);
    m_pSlowing = spinBox(1, 3);
    m_pLevel = spinBox(0, 30);

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("K Value"), tr("D Value")});

    m_pLevelSide = new QComboBox;
    m_pLevelSide->addItems({tr("Lower"), tr("Higher")});
    // The rule entries are the general ones, shared with other windows.
    m_pRule = new QComboBox;
    // The entry order fixes the rule index that passes gets: 0 is K lower, 1 is K lower just
    // signaled, 2 is K higher and 3 is K higher just signaled.
    m_pRule->addItems({QObject::tr("K Lower D"), QObject::tr("K Lower D (Just Signaled)"), QObject::tr("K Higher D"),
                       QObject::tr("K Higher D (Just Signaled)")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &StochasticFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply Selection"));
    connect(apply, &QPushButton::clicked, this, &StochasticFilter::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    // The -1 arguments keep the toolkit's default margin and spacing for these rows, unlike the
    // labelled rows below.
    layout->addLayout(PageLayout::row({new QLabel(tr("K Level:")), m_pLevelSide, m_pLevel}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(tr("Rule:")), m_pRule}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(tr("Time Frame:")), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(tr("&K Period:"), m_pKPeriod));
    layout->addLayout(PageLayout::labelledRow(tr("&D Period:"), m_pDPeriod));
    layout->addLayout(PageLayout::labelledRow(tr("&Slowing:"), m_pSlowing));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

bool StochasticFilter::passes(int rule, bool lower, float level, float k, float d, float pk, float pd)
{
    // The crossing rule is checked first and the level only after it. For example, with the lower
    // side and level 30, a K of 25 passes, 30 passes as equal, and 31 fails.
    if (!CrossingFilter::passes(rule, k, d, pk, pd))
        return false;
    return lower ? k <= level : k >= level;
}

void StochasticFilter::slotFind()
{
    if (isScanning())
        return;
    const int kPeriod = m_pKPeriod->value();
    const int dPeriod = m_pDPeriod->value();
    const int slowing = m_pSlowing->value();
    // K has its first value of its own once the range window and the
    // slowing window, both ending at the bar before, are full; D once it has
    // averaged dPeriod of those; and the crossing rules need two D values.
    const int minimum = kPeriod + slowing + dPeriod + 1;
    const QVBexorData::ReaderH reader = m_reader;
    std::unique_ptr<QVBexorView::Stochastic> indicator(new QVBexorView::Stochastic);
    QMap<QString, float> &parameters = indicator->parameters();
    parameters[QStringLiteral("KPeriod")] = float(kPeriod);
    parameters[QStringLiteral("DPeriod")] = float(dPeriod);
    parameters[QStringLiteral("Slowing")] = float(slowing);
    const QPointer<StochasticFilter> self(this);

    scan(m_pResult, [&](const QString &symbol, Row *row) {
        // self is checked after the fetch and again after the run, because the page's widgets are
        // read below. When the page is gone, the symbol fails.
        if (!fetch(*reader, symbol) || !self)
            return false;
        const QVector<QVector<float>> lines =
            IndicatorRun::run(reader, *indicator, IndicatorRun::chosenTimeFrame(m_pTimeFrame),
                              {QStringLiteral("K"), QStringLiteral("D")});
        if (!self)
            return false;
        const QVector<float> &k = lines.at(0);
        const QVector<float> &d = lines.at(1);
        // With the defaults 14, 3 and 3 the lines need at least 21 values. Since minimum is always
        // at least 4, last - 1 below is always a valid index.
        if (k.size() < minimum || d.size() != k.size())
            return false;
        const int last = k.size() - 1;
        // Index 0 of the side box is "Lower", so in that case K must lie at or below the level.
        if (!passes(m_pRule->currentIndex(), m_pLevelSide->currentIndex() == 0, float(m_pLevel->value()),
                    k.at(last), d.at(last), k.at(last - 1), d.at(last - 1)))
            return false;
        *row << QString::number(double(k.at(last))) << QString::number(double(d.at(last)));
        return true;
    });
}

void StochasticFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

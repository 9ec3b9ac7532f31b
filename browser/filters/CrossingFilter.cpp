/*
 * Builds one line-crossing page from a Setup and runs its scan. slotFind makes two layers from the
 * Setup's factory at the two periods. For each browser symbol it loads the bars, runs both layers
 * on the chosen time frame, reads the Setup's buffer and lets passes() judge the newest two bars.
 * Matches fill the one-column tree, and slotApply hands the selected rows to the browser.
 */
#include "browser/filters/CrossingFilter.h"

#include "browser/filters/IndicatorRun.h"
#include "browser/filters/PageLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace QVBexorBrowser {

CrossingFilter::CrossingFilter(QPushButton *stopButton, QWidget *parent, const Setup &setup)
    : Filter(stopButton, parent)
    , m_create(setup.create)
    , m_strBuffer(setup.buffer)
{
    const QStringList &t = setup.texts;
    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    // The entries come in Rule order, so the box's current index is the rule number passes()
    // takes.
    m_pRule = new QComboBox;
    m_pRule->addItems(t.mid(0, 4));
    m_pTimeFrame = IndicatorRun::timeFrameBox(t.at(8), t.at(9), t.at(10));
    m_pPeriod1 = PageLayout::periodBox(5);
    m_pPeriod2 = PageLayout::periodBox(8);

    // One column, so no second one to sort by: the rows stay in the order
    // found until the user sorts them.
    m_pResult = PageLayout::resultTree({t.at(11)});

    QPushButton *find = PageLayout::button(t.at(12));
    connect(find, &QPushButton::clicked, this, &CrossingFilter::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(t.at(13));
    connect(apply, &QPushButton::clicked, this, &CrossingFilter::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(t.at(6)), m_pRule}, -1, -1));
    layout->addLayout(PageLayout::row({new QLabel(t.at(7)), m_pTimeFrame}, -1, -1));
    layout->addLayout(PageLayout::labelledRow(t.at(4), m_pPeriod1));
    layout->addLayout(PageLayout::labelledRow(t.at(5), m_pPeriod2));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addLayout(PageLayout::row({apply}, -1, -1));
    setLayout(layout);
}

bool CrossingFilter::passes(int rule, float a, float b, float pa, float pb)
{
    switch (rule) {
    case Lower:
        return a <= b;
    case LowerJustSignaled:
        return a <= b && pa >= pb;
    case Higher:
        return a >= b;
    default:
        return a >= b && pa <= pb;
    }
}

void CrossingFilter::slotFind()
{
    if (isScanning())
        return;
    const int period1 = m_pPeriod1->value();
    const int period2 = m_pPeriod2->value();
    // Either line is all zeros until the series has more bars than its
    // period; such a series crossed nothing and is passed over.
    const int minimum = std::max(period1, period2) + 1;
    const QVBexorData::ReaderH reader = m_reader;
    // Both layers are made once and reused for every symbol; only their Period differs.
    std::unique_ptr<QVBexorView::IndicatorLayer> line1(m_create());
    std::unique_ptr<QVBexorView::IndicatorLayer> line2(m_create());
    line1->parameters()[QStringLiteral("Period")] = float(period1);
    line2->parameters()[QStringLiteral("Period")] = float(period2);
    // fetch() may delete this page, so each step checks self before it touches a member.
    const QPointer<CrossingFilter> self(this);

    scan(m_pResult, [&](const QString &symbol, Row *row) {
        Q_UNUSED(row)
        if (!fetch(*reader, symbol) || !self)
            return false;
        // Read for each symbol, so a time frame changed during the scan applies from the next
        // symbol on.
        const QVBexorData::Reader::TimeFrameMode frame = IndicatorRun::chosenTimeFrame(m_pTimeFrame);
        const QVector<float> first = IndicatorRun::run(reader, *line1, frame, {m_strBuffer}).first();
        if (!self)
            return false;
        const QVector<float> second = IndicatorRun::run(reader, *line2, frame, {m_strBuffer}).first();
        // With periods 5 and 8 both lines need at least 9 values, and they must be equally long so
        // that their newest two bars line up.
        if (!self || first.size() < minimum || second.size() != first.size())
            return false;
        const int last = first.size() - 1;
        // The rule is also read per symbol; last - 1 is the bar before the newest.
        return passes(m_pRule->currentIndex(), first.at(last), second.at(last), first.at(last - 1),
                      second.at(last - 1));
    });
}

void CrossingFilter::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

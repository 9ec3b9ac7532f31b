/*
 * Builds the up-to-date page. slotFind hands scan a test that loads each symbol's bars, takes the
 * date of its newest bar and keeps the symbol when isCurrent accepts that date against today. No
 * value is added to the row, so the tree holds only the symbol column.
 */
#include "browser/filters/UpToDate.h"

#include "browser/filters/PageLayout.h"

#include "VTools/Clock.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

UpToDate::UpToDate(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &UpToDate::slotApply);

    m_pResult = PageLayout::resultTree({tr("Symbol")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &UpToDate::slotFind);
    setFindButton(find);

    m_pDistance = new QSpinBox;
    m_pDistance->setValue(0);
    m_pDistance->setRange(0, 100);

    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(tr("UpToDate Distance:")), m_pDistance}));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

// today.addDays(-distance) is the oldest date accepted. Distance 0 takes only bars dated today or
// later, and distance 3 also takes bars up to three days before today. An invalid date always
// fails.
bool UpToDate::isCurrent(const QDate &newest, const QDate &today, int distance)
{
    return newest.isValid() && newest >= today.addDays(-distance);
}

void UpToDate::slotFind()
{
    if (isScanning())
        return;
    // The distance is read once per scan, so a change during a scan applies only to the next Find.
    const int distance = m_pDistance->value();
    const QVBexorData::ReaderH reader = m_reader;
    scan(m_pResult, [reader, distance](const QString &symbol, Row *row) {
        Q_UNUSED(row)
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol))
            return false;
        const QDate newest = bars.quote(bars.numberOfQuotes() - 1).datetime().date();
        // Today is asked for each symbol: a scan running past midnight
        // measures the later symbols from the new day.
        return isCurrent(newest, VTools::Clock::today(), distance);
    });
}

void UpToDate::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

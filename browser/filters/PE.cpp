/*
 * Builds the P/E page and runs its scan. slotFind reads the two bounds, points the fundamentals
 * store at the informator's storage path, then hands the inherited scan a per-symbol test, and
 * scan fills the result tree. The test makes one shared MetaData object current for each symbol in
 * turn and keeps the symbol when ratioInRange accepts its P/E text. slotApply passes the selected
 * rows on through applySelection.
 */
#include "browser/filters/PE.h"

#include "browser/filters/PageLayout.h"

#include "data/Informator.h"
#include "data/MetaData.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace QVBexorBrowser {

namespace {

// A P/E bound box from 1 to 1000. It holds whole numbers only, so both bounds compared below are
// whole too.
QSpinBox *boundBox(int value)
{
    auto *box = new QSpinBox;
    box->setValue(value);
    box->setRange(1, 1000);
    return box;
}

} // namespace

PE::PE(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    m_pFrom = boundBox(15);
    m_pTo = boundBox(20);
    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("Current PE")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &PE::slotFind);
    setFindButton(find);
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &PE::slotApply);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(tr("PE Range:")), m_pFrom, m_pTo}));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

QString PE::nameHint() const
{
    return tr("P/E Ratio");
}

bool PE::ratioInRange(const QString &text, float from, float to, float *ratio)
{
    bool ok = false;
    // For example, "17.3" with bounds 15 and 20 gives 17.3 and true, "n/a" sets ok to false, and
    // "22" is a number but lies above 20. Both ends are inclusive.
    const float value = text.toFloat(&ok);
    // A text that is no number, or reads as one that is none, fails.
    if (!ok || !(from <= value && value <= to))
        return false;
    *ratio = value;
    return true;
}

void PE::slotFind()
{
    // A click while a scan runs is ignored, so only one scan at a time fills the tree.
    if (isScanning())
        return;
    auto metaData = std::make_shared<QVBexorData::MetaData>();
    // This is set before the scan, so every makeCurrent call below reads and stores records under
    // the informator's path.
    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
    const float from = float(m_pFrom->value());
    const float to = float(m_pTo->value());
    scan(m_pResult, [metaData, from, to](const QString &symbol, Row *row) {
        // A symbol without a record has it fetched and stored here; one
        // whose own record cannot be had is not judged by another's.
        if (!metaData->makeCurrent(symbol))
            return false;
        float ratio = 0.0f;
        if (!ratioInRange(metaData->pe(), from, to, &ratio))
            return false;
        *row << QString::number(double(ratio));
        return true;
    });
}

void PE::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser

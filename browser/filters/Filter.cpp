#include "browser/filters/Filter.h"

#include "browser/StorageBrowser.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

namespace {

// The tree's own comparison of two rows' texts in `column`.
bool sortsBefore(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int column)
{
    return a.text(column).localeAwareCompare(b.text(column)) < 0;
}

// Where `item` goes among the rows of `tree`, sorted by `column` in `order`
// as the tree itself sorts them: after every row it does not precede.
int sortedPlace(const QTreeWidget *tree, QTreeWidgetItem *item, int column, Qt::SortOrder order)
{
    int low = 0;
    int high = tree->topLevelItemCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        const QTreeWidgetItem *row = tree->topLevelItem(middle);
        const bool before = order == Qt::AscendingOrder ? sortsBefore(*item, *row, column)
                                                        : sortsBefore(*row, *item, column);
        if (before)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

Filter::Filter(QPushButton *stopButton, QWidget *parent)
    : QWidget(parent)
    , m_pStopButton(stopButton)
    , m_pProgressLabel(new QLabel)
{
    connect(this, &Filter::progress, this, &Filter::slotProgress);
}

Filter::~Filter()
{
    // A page that never placed its label still owns it.
    if (!m_pProgressLabel->parent())
        delete m_pProgressLabel;
}

StorageBrowser *Filter::browser() const
{
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto *found = qobject_cast<StorageBrowser *>(ancestor))
            return found;
    }
    return nullptr;
}

void Filter::finished()
{
    if (m_pStopButton) {
        m_pStopButton->setChecked(false);
        m_pStopButton->setEnabled(false);
    }
    emit progress(0);
}

QString Filter::nameHint() const
{
    return QString();
}

void Filter::slotProgress(int percent)
{
    Q_UNUSED(percent)
    m_pProgressLabel->setText(tr("Found: %1 of %2").arg(m_nOutputNumber).arg(m_nInputNumber));
}

bool Filter::scan(QTreeWidget *tree, const Test &test)
{
    if (m_bScanning)
        return true;
    QPointer<Filter> self(this);
    QPointer<QTreeWidget> rows(tree);
    m_bScanning = true;
    if (m_pFindButton)
        m_pFindButton->setEnabled(false);

    // Each row is put at its sorted place as it comes. The tree's own
    // sorting would sort every row again at each turn of the event loop,
    // which grows with the square of the rows; it is back on at the end.
    const bool sorting = tree->isSortingEnabled();
    const int sortColumn = tree->header()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = tree->header()->sortIndicatorOrder();
    tree->setSortingEnabled(false);

    StorageBrowser *owner = browser();
    // A copy: the browser's list may change while the scan runs.
    const QStringList symbols = owner ? owner->symbols() : QStringList();
    tree->clear();
    const int n = symbols.size();
    setInputNumber(n);
    setOutputNumber(0);

    int counter = 0;
    for (const QString &symbol : symbols) {
        if (m_pStopButton && m_pStopButton->isChecked())
            break;
        ++counter;
        emit progress(int(qint64(counter) * 100 / n));
        QCoreApplication::processEvents();
        if (!self || !rows)
            return false;

        Row row;
        const bool match = test(symbol, &row);
        // The test loads bars, which may run the event loop.
        if (!self || !rows)
            return false;
        if (match) {
            auto *item = new QTreeWidgetItem(QStringList(symbol) + row, 0);
            tree->insertTopLevelItem(sorting ? sortedPlace(tree, item, sortColumn, sortOrder)
                                             : tree->topLevelItemCount(),
                                     item);
            QCoreApplication::processEvents();
            if (!self || !rows)
                return false;
            setOutputNumber(tree->topLevelItemCount());
        }
    }
    setOutputNumber(tree->topLevelItemCount());
    tree->setSortingEnabled(sorting);
    m_bScanning = false;
    if (m_pFindButton)
        m_pFindButton->setEnabled(true);
    finished();
    return true;
}

bool Filter::fetch(QVBexorData::Reader &reader, const QString &symbol)
{
    reader.fetchChartData(symbol);
    // Every update leaves a spent worker to be deleted later. A plain turn
    // of the event loop does not delete objects released at its own level,
    // so over a long scan they would pile up, and every turn would walk the
    // whole pile: they go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reader.symbol() == symbol && !reader.isEmpty();
}

void Filter::applySelection(QTreeWidget *tree)
{
    StorageBrowser *owner = browser();
    if (!owner)
        return;
    QStringList symbols;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (const QTreeWidgetItem *item : selected)
        symbols << item->text(0);
    owner->slotSetSymbols(symbols);
}

} // namespace QVBexorBrowser

/*
 * Lists the symbols of the parent browser, with names and exchanges from the stored fundamentals,
 * and sends pair(symbol) when a row is picked. The list is rebuilt on each show; symbols without a
 * stored record are queued on the browser's fundamentals queue, and slotFundamentalsFetched fills
 * in their rows when each record arrives. A selection change sends pair() and notes the row in
 * PressedRow, so that the click ending the same press sends nothing more.
 */
#include "browser/Benchmarking.h"

#include "browser/PressedRow.h"
#include "browser/StorageBrowser.h"
#include "data/FundamentalsQueue.h"
#include "data/MetaData.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QVBexorBrowser {

Benchmarking::Benchmarking(QWidget *parent)
    : QWidget(parent)
{
    QPalette background;
    // Black brush on the widget's own background role, set for all colour groups.
    background.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black, Qt::SolidPattern));
    setPalette(background);

    m_pList = new QTreeWidget;
    m_pList->setHeaderLabels({tr("Symbol"), tr("Name"), tr("Stock exchange")});

    connect(m_pList, &QTreeWidget::itemClicked, this, &Benchmarking::slotItemClicked);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &Benchmarking::slotItemChanged);
    // Built on the list's viewport. slotItemChanged notes each selected row in it, and
    // slotItemClicked asks it whether a click's row was already sent.
    m_pPressedRow = new PressedRow(m_pList->viewport());

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(5);
    layout->addWidget(new QLabel(tr("<H2>Compare with selected:</H2>")));
    layout->addWidget(m_pList);
    setLayout(layout);
}

StorageBrowser *Benchmarking::storageBrowser()
{
    // The lookup is cached once found, so the two connections are made only once. While the parent
    // is no browser, each call tries again and returns null.
    if (!m_pStorageBrowser) {
        m_pStorageBrowser = qobject_cast<StorageBrowser *>(parent());
        if (m_pStorageBrowser) {
            connect(m_pStorageBrowser, &StorageBrowser::itemChanged, this, &Benchmarking::slotUnselectAll);
            connect(m_pStorageBrowser->fundamentalsQueue(), &QVBexorData::FundamentalsQueue::fetched, this,
                    &Benchmarking::slotFundamentalsFetched);
        }
    }
    return m_pStorageBrowser;
}

void Benchmarking::setEnableGUI(bool enable)
{
    m_pList->setEnabled(enable);
}

void Benchmarking::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    StorageBrowser *browser = storageBrowser();
    if (!browser)
        return;
    {
        // A rebuild drops the selection; it is no choice of the user's.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
    }
    // Nothing waits inside the show: a symbol without a stored record is
    // named when the browser's background fetch brings it.
    QStringList missing;
    // Every symbol gets a row; one with no known record starts with empty name and exchange
    // columns.
    const QStringList symbols = browser->symbols();
    for (const QString &symbol : symbols) {
        QString name;
        QString exchange;
        // A symbol is queued only when its record is unknown and needsDownload also agrees.
        if (!QVBexorData::MetaData::known(symbol, &name, &exchange)
            && QVBexorData::MetaData::needsDownload(symbol))
            missing << symbol;
        auto *row = new QTreeWidgetItem(m_pList);
        row->setText(0, symbol);
        row->setText(1, name);
        row->setText(2, exchange);
    }
    // The queue is touched only when at least one symbol is missing.
    if (!missing.isEmpty()) {
        browser->fundamentalsQueue()->enqueue(missing);
        browser->fundamentalsQueue()->start();
    }
}

void Benchmarking::slotFundamentalsFetched(const QString &symbol)
{
    QString name;
    QString exchange;
    // If the record is still unknown after the fetch, the rows keep the symbol alone.
    if (!QVBexorData::MetaData::known(symbol, &name, &exchange))
        return;
    // MatchFixedString matches column 0 case-insensitively, and every matching row is named.
    const QList<QTreeWidgetItem *> rows = m_pList->findItems(symbol, Qt::MatchFixedString, 0);
    for (QTreeWidgetItem *row : rows) {
        row->setText(1, name);
        row->setText(2, exchange);
    }
}

void Benchmarking::slotItemChanged()
{
    const QList<QTreeWidgetItem *> selected = m_pList->selectedItems();
    // An empty selection, as after slotUnselectAll, sends nothing.
    if (selected.isEmpty())
        return;
    m_pPressedRow->noteSelected(selected.first());
    emit pair(selected.first()->text(0));
}

void Benchmarking::slotItemClicked(QTreeWidgetItem *item)
{
    // The press of this click selected the row and sent pair() already.
    if (!item) {
        m_pPressedRow->forget();
        return;
    }
    // True when the press of this click already selected the row and sent pair().
    if (m_pPressedRow->takeClick(item))
        return;
    emit pair(item->text(0));
}

void Benchmarking::slotUnselectAll()
{
    m_pList->clearSelection();
}

} // namespace QVBexorBrowser

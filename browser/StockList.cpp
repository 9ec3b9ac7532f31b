#include "browser/StockList.h"

#include "browser/IndexExpandDialog.h"
#include "browser/InfoDialog.h"
#include "browser/ModalRun.h"
#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "widgets/Common.h"
#include "widgets/EditCsvDialog.h"
#include "widgets/MessageBox.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>

namespace QVBexorBrowser {

StockList::StockList(QWidget *parent)
    : QTreeWidget(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pListUpdater = new QVBexorData::DataUpdater(this);
    // "&Update" is the user's own command: when it could not do its work,
    // the user is told why (the stored bars stay as they were).
    connect(m_pListUpdater, &QVBexorData::DataUpdater::failed, this,
            [this](const QString &, const QString &reason) {
                // Rich text that shows the reason's characters as they
                // are, with blanks at which the box can wrap it.
                QVWidgets::MessageBox::warning(this, tr("Update"),
                                               Qt::convertFromPlainText(reason, Qt::WhiteSpaceNormal));
            });
    m_pContextMenu = new QMenu(this);
    m_pEditAction = m_pContextMenu->addAction(tr("&Edit"));
    m_pExpandIndexAction = m_pContextMenu->addAction(tr("&Expand Index"));
    m_pInfoAction = m_pContextMenu->addAction(tr("&Info"));
    m_pHideAction = m_pContextMenu->addAction(tr("&Hide"));
    m_pUpdateAction = m_pContextMenu->addAction(tr("&Update"));
    connect(m_pContextMenu, &QMenu::triggered, this, &StockList::slotContextMenuActivated);
    connect(this, &QTreeWidget::currentItemChanged, this, &StockList::slotCurrentItemChanged);

    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns first: sorting by a column the list does not have yet
    // would be ignored.
    setHeaderLabels({QString(), QString(), tr("Symbol"), tr("Name"), tr("Stock exchange")});
    // The columns keep the narrow widths the pane was drawn with, and the
    // sort arrow takes part of one: a header they cut is whole in its tooltip.
    for (int column = 0; column < columnCount(); ++column)
        headerItem()->setToolTip(column, headerItem()->text(column));
    setSortingEnabled(true);
    sortByColumn(SymbolColumn, Qt::AscendingOrder);
    const int widths[] = {18, 22, 60, 120, 50};
    for (int column = 0; column < 5; ++column)
        setColumnWidth(column, widths[column]);
    setDragEnabled(true);
}

QTreeWidgetItem *StockList::createItem()
{
    auto *row = new QTreeWidgetItem(this, QTreeWidgetItem::Type);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                  | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    row->setCheckState(CheckColumn, Qt::Unchecked);
    return row;
}

bool StockList::isChecked(const QTreeWidgetItem *row)
{
    return row && row->data(CheckColumn, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void StockList::setChecked(QTreeWidgetItem *row, bool on)
{
    if (row)
        row->setCheckState(CheckColumn, on ? Qt::Checked : Qt::Unchecked);
}

void StockList::keepSorted()
{
    if (isSortingEnabled())
        sortItems(header()->sortIndicatorSection(), header()->sortIndicatorOrder());
}

void StockList::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

void StockList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The menu event follows the press at once; should none come, the
        // row the press selected is opened on the next turn.
        m_bMenuPress = true;
        QTimer::singleShot(0, this, [this] {
            if (m_nMenus == 0)
                releaseOpening();
        });
    }
    QTreeWidget::mousePressEvent(event);
}

void StockList::releaseOpening()
{
    if (!m_bMenuPress)
        return;
    m_bMenuPress = false;
    emit openingReleased();
}

void StockList::showContextMenu(const QPoint &globalPos)
{
    // The entries act on the rows selected now: a row clicked while an
    // entry's dialog or download waits is not what the menu was opened on.
    const bool afterPress = m_bMenuPress;
    const QList<QPersistentModelIndex> outerRows = m_menuRows;
    const bool outerOpen = m_bMenuOpen;
    m_menuRows.clear();
    for (QTreeWidgetItem *row : selectedItems())
        m_menuRows.append(QPersistentModelIndex(indexFromItem(row)));
    m_bMenuOpen = true;
    ++m_nMenus;
    const QPointer<StockList> self(this);
    QVWidgets::Common::setMenuOpacity(m_pContextMenu);
    m_pContextMenu->exec(globalPos);
    if (!self)
        return;
    --m_nMenus;
    m_menuRows = outerRows;
    m_bMenuOpen = outerOpen;
    if (afterPress)
        releaseOpening();
}

QList<QTreeWidgetItem *> StockList::actedRows() const
{
    if (!m_bMenuOpen)
        return selectedItems();
    QList<QTreeWidgetItem *> rows;
    for (const QPersistentModelIndex &index : m_menuRows) {
        if (QTreeWidgetItem *row = index.isValid() ? itemFromIndex(index) : nullptr)
            rows.append(row);
    }
    return rows;
}

void StockList::slotContextMenuActivated(QAction *action)
{
    if (action == m_pHideAction)
        deleteSelected();
    else if (action == m_pUpdateAction)
        updateSelected();
    else if (action == m_pEditAction)
        editSymbol();
    else if (action == m_pExpandIndexAction)
        expandIndex();
    else if (action == m_pInfoAction)
        showInfo();
}

QString StockList::firstSelectedSymbol() const
{
    const QList<QTreeWidgetItem *> rows = actedRows();
    return rows.isEmpty() ? QString() : rows.first()->text(SymbolColumn);
}

void StockList::deleteSelected()
{
    qDeleteAll(actedRows());
}

void StockList::updateSelected()
{
    // The symbols first: an update runs a nested event loop, in which rows
    // can go away.
    QStringList symbols;
    for (const QTreeWidgetItem *row : actedRows())
        symbols.append(row->text(SymbolColumn));
    const QPointer<StockList> self(this);
    for (const QString &symbol : symbols) {
        m_pListUpdater->updateChartData(symbol, -1);
        if (!self)
            return;
    }
}

void StockList::editSymbol()
{
    if (actedRows().isEmpty())
        return;
    QVBexorData::EditCsvDialog dialog;
    dialog.setSymbol(firstSelectedSymbol());
    runModal(&dialog);
}

void StockList::expandIndex()
{
    if (actedRows().isEmpty())
        return;
    const QPointer<StockList> self(this);
    QStringList chosen;
    if (showIndexExpansion(firstSelectedSymbol(), &chosen) && self)
        emit addIndexSymbols(chosen);
}

void StockList::showInfo()
{
    if (actedRows().isEmpty())
        return;
    const QString symbol = firstSelectedSymbol();
    if (!QVRequest::AfterWaits::waiting()) {
        showCompanyInfo(symbol, nullptr);
        return;
    }
    // The dialog is modal and may fetch the record: opened inside another
    // wait, it would hold that wait's result back until it is closed. It
    // starts once the waits have returned, and its own wait shows from now
    // on; that wait's Stop takes it out of the queue. The ticket stands for
    // it in the queue and goes with the wait (also when the list is closed).
    auto *wait = new InfoWait(symbol, this);
    auto *ticket = new QObject(wait);
    connect(wait, &InfoWait::stopped, wait, [wait, ticket] {
        // The queue drops the ticket's entry on its next try, and says so.
        // Not the wait itself: its Stop is being handled.
        delete ticket;
        wait->hide();
        wait->deleteLater();
        QVRequest::AfterWaits::schedule();
    });
    wait->showQueued();
    wait->show();
    wait->activateWindow();
    const QPointer<InfoWait> queued(wait);
    QVRequest::AfterWaits::runOrPost(ticket, tr("Info on %1").arg(symbol), [this, queued, symbol] {
        // The ticket lives, so do its wait and the list the wait is a child
        // of. From now on the dialog answers the wait's Stop.
        disconnect(queued.data(), &InfoWait::stopped, nullptr, nullptr);
        showCompanyInfo(symbol, queued);
        delete queued.data();
    });
}

bool StockList::showIndexExpansion(const QString &index, QStringList *chosen)
{
    // The members' download waits, and the dialog runs a loop of its own:
    // the list may be closed in either, and takes its child dialog with it.
    const QPointer<StockList> self(this);
    const QPointer<IndexExpandDialog> dialog = new IndexExpandDialog(this);
    const auto done = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setMinimumSize(300, 450);
    if (!dialog->setQuery(index) || !self || dialog->exec() != QDialog::Accepted || !self || !dialog)
        return false;
    *chosen = dialog->selectedSymbols();
    return true;
}

void StockList::showCompanyInfo(const QString &symbol, InfoWait *shownWait)
{
    InfoDialog dialog(symbol, nullptr, shownWait);
    dialog.exec();
}

void StockList::addSelectedToCalibrator()
{
    for (const QTreeWidgetItem *row : selectedItems())
        emit addSymbolToCalibrator(row->text(SymbolColumn));
}

void StockList::addAllToCalibrator()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        emit addSymbolToCalibrator(topLevelItem(i)->text(SymbolColumn));
}

void StockList::slotCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (previous)
        previous->setData(MarkerColumn, Qt::DecorationRole, QIcon());
    if (current)
        current->setData(MarkerColumn, Qt::DecorationRole, QIcon(markerPicture()));
}

} // namespace QVBexorBrowser

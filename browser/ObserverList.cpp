/*
 * A watch list of ObserverItem rows. A five-minute timer merges each row's quote of the day. A
 * context menu imports CSV charts, exports the selected series and deletes rows, and rows dragged
 * in from another ObserverList move here with their series. Several steps wait for the quotes
 * service in a nested event loop, so each holds a QPointer and re-checks what it relies on
 * afterwards. m_bUpdating marks a running update: it disables Export and Delete, turns
 * deleteSelected() into a no-op and keeps rows from being dragged out, so row numbers stay valid
 * across the waits.
 */
#include "browser/ObserverList.h"

#include "browser/ObserverItem.h"
#include "browser/ObserverWindow.h"
#include "browser/SymbolReplies.h"
#include "data/Downloader.h"
#include "widgets/Common.h"
#include "widgets/FileDialog.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

// The row icons are compiled into this static library, whose resources
// are registered only when something calls Q_INIT_RESOURCE.
static void initToolResources()
{
    Q_INIT_RESOURCE(browsertools);
}

namespace QVBexorBrowser {

namespace {

// The MIME type that Qt item views put on dragged rows; only drags that carry it are accepted.
const QString kRowsFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The symbol of an imported file: its name with every ".csv" taken out.
QString symbolOfFile(const QString &path)
{
    // Example: "/data/AAPL.csv" gives "AAPL.csv", then "AAPL"; with no '/', lastIndexOf gives -1
    // and the whole name is kept.
    QString symbol = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return symbol.remove(QStringLiteral(".csv"));
}

} // namespace

ObserverList::ObserverList(QWidget *parent)
    : QListWidget(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ObserverList::slotUpdateItems);
    // 300000 ms, that is every five minutes.
    timer->start(300000);

    m_pMenu = new QMenu(this);
    m_pImport = m_pMenu->addAction(tr("Import"));
    m_pExport = m_pMenu->addAction(tr("Export"));
    m_pDelete = m_pMenu->addAction(tr("Delete"));
    connect(m_pMenu, &QMenu::triggered, this, &ObserverList::slotContextMenuActivated);
    connect(this, &QListWidget::itemSelectionChanged, this, &ObserverList::updateActions);
    // Nothing is selected yet, so Export and Delete start disabled.
    updateActions();
}

QIcon ObserverList::rowIcon() const
{
    // The comma expression registers the resources once, on the first call, through the static's
    // initialization.
    static const bool registered = (initToolResources(), true);
    Q_UNUSED(registered)
    const QWidget *host = parentWidget();
    // A BullWindow parent gets the bull icon; any other parent, or none, gets the bear icon.
    const bool bull = host && QLatin1String(host->metaObject()->className()) == "QVBexorBrowser::BullWindow";
    return QIcon(QPixmap(bull ? QStringLiteral(":/pix/bullicon.bmp") : QStringLiteral(":/pix/bearicon.bmp")));
}

QString ObserverList::companyName(const QString &symbol)
{
    QVBexorData::Informator informator;
    return SymbolReplies::nameFromReply(informator.symbolToName(symbol));
}

void ObserverList::updateActions()
{
    const bool selected = !selectedItems().isEmpty();
    m_pExport->setEnabled(selected && !m_bUpdating);
    m_pDelete->setEnabled(selected && !m_bUpdating);
}

void ObserverList::slotUpdateItems()
{
    // The timer can fire inside an update's nested waits; such a second tick is dropped.
    if (m_bUpdating)
        return;
    // Row after row waits for the service: inside another road's wait, the
    // update would hold that one's result back until its last row was in.
    QVRequest::AfterWaits::runOrPost(this, tr("Update of the watch list"), [this] { updateItems(); });
}

void ObserverList::updateItems()
{
    // Checked again because a posted run may start after another update has begun.
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    updateActions();
    // Rows cannot leave the list while this runs (see isUpdating()), so the
    // row numbers stay good through the nested waits; the list itself may be
    // closed in one of them.
    const QPointer<ObserverList> self(this);
    // count() is read on every turn, so rows dropped in during a wait are updated too.
    for (int row = 0; row < count(); ++row) {
        if (auto *observed = dynamic_cast<ObserverItem *>(item(row)))
            observed->update();
        // If the list was deleted during a row's wait, nothing of it is touched, neither the flag
        // nor the signal.
        if (!self)
            return;
    }
    m_bUpdating = false;
    updateActions();
    emit itemsUpdated();
}

void ObserverList::slotContextMenuActivated(QAction *action)
{
    if (action == m_pImport) {
        const QStringList files =
            QVWidgets::FileDialog::getOpenFileNames(this, tr("Import Charts"), QString(), QStringLiteral("*.csv"));
        if (!files.isEmpty())
            importFromFiles(files);
    } else if (action == m_pExport) {
        const QString folder = QVWidgets::FileDialog::getExistingDirectory(this, tr("Export Charts"));
        if (!folder.isEmpty())
            exportToFiles(folder);
    } else if (action == m_pDelete) {
        deleteSelected();
    }
}

void ObserverList::importFromFiles(const QStringList &files)
{
    const QIcon icon = rowIcon();
    for (const QString &path : files) {
        QFile file(path);
        // Files that cannot be opened or parsed are skipped and get no row.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QVBexorData::ReaderH series(new QVBexorData::Reader);
        if (!series->loadFromString(QString::fromUtf8(QVBexorData::Reader::withoutByteOrderMark(file.readAll()))))
            continue;
        const QString symbol = symbolOfFile(path);
        series->setSymbol(symbol);
        // The name waits for the quotes service; the list may be closed then.
        const QPointer<ObserverList> self(this);
        const QString name = companyName(symbol);
        // If the list closed during the name request, the remaining files are not imported.
        if (!self)
            return;
        // Unlike a drop, an import adds a row even when the symbol is already listed.
        auto *row = new ObserverItem(icon, symbol, this);
        row->setReader(series);
        row->setToolTip(name);
    }
    const QPointer<ObserverList> self(this);
    // The new rows get their quote of the day at once; the update may be posted, and the list may
    // be gone when it returns.
    slotUpdateItems();
    if (self)
        emit contentChanged();
}

bool ObserverList::exportToFiles(const QString &folder)
{
    // Example: three rows are selected, one has no series and another fails to export; the result
    // is false, and the third row is still written.
    bool all = true;
    const QList<QListWidgetItem *> rows = selectedItems();
    for (QListWidgetItem *selected : rows) {
        auto *observed = dynamic_cast<ObserverItem *>(selected);
        if (!observed || observed->reader().isNull()) {
            all = false;
            continue;
        }
        // The file is named after the row's text, so folder "/tmp" and row "AAPL" give
        // "/tmp/AAPL.csv".
        all &= observed->reader()->exportToFile(folder + QLatin1Char('/') + observed->text()
                                                 + QStringLiteral(".csv"));
    }
    return all;
}

void ObserverList::deleteSelected()
{
    if (m_bUpdating)
        return;
    // Deleting an item removes it from the list; the guard above keeps updateItems() row numbers
    // valid.
    qDeleteAll(selectedItems());
    emit contentChanged();
}

void ObserverList::updateInfo()
{
    // Only an ObserverWindow parent is told; any other parent is left alone.
    if (auto *window = qobject_cast<ObserverWindow *>(parentWidget()))
        window->slotUpdateInfo();
}

void ObserverList::contextMenuEvent(QContextMenuEvent *event)
{
    // The actions are refreshed just before the menu shows, since the selection or update state
    // may have changed.
    updateActions();
    QVWidgets::Common::setMenuOpacity(m_pMenu);
    m_pMenu->popup(event->globalPos());
}

void ObserverList::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags from this list itself are refused, so a row cannot be dropped onto its own list.
    if (event->source() != this && event->mimeData()->hasFormat(kRowsFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ObserverList::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this && event->mimeData()->hasFormat(kRowsFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ObserverList::dropEvent(QDropEvent *event)
{
    if (dropRowFrom(qobject_cast<QListWidget *>(event->source()))) {
        // CopyAction keeps the source view from removing the row a second time, since
        // dropRowFrom() has already deleted it.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

bool ObserverList::dropRowFrom(QListWidget *source)
{
    // The dragged row is taken to be the source's current item.
    if (!source || source == this || !source->currentItem())
        return false;
    const QString symbol = source->currentItem()->text();
    const QIcon icon = rowIcon();
    // A symbol already in this list is not added twice.
    if (!findItems(symbol, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return false;
    QPointer<ObserverList> from = qobject_cast<ObserverList *>(source);
    // Drags from any other kind of QListWidget are refused, though contentChanged is still
    // emitted.
    if (!from) {
        qDebug() << "ObserverList::dropEvent(): Unknown";
        emit contentChanged();
        return false;
    }
    // A row on its way through an update of its own list stays there.
    if (from->isUpdating())
        return false;

    // The name request waits in an event loop, in which either list may
    // change: the move is made after it, on what is still there.
    QPointer<ObserverList> self(this);
    const QString name = companyName(symbol);
    // After the wait, both lists must still exist and the source must not have started an update.
    if (!self || !from || from->isUpdating())
        return false;
    QListWidgetItem *dragged = from->currentItem();
    // The source's current item must still carry the same symbol, and the symbol must still be
    // absent here, or nothing moves.
    if (!dragged || dragged->text() != symbol
        || !findItems(symbol, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return false;

    auto *row = new ObserverItem(icon, symbol, this);
    // The new row shares the dragged row's series handle.
    if (auto *observed = dynamic_cast<ObserverItem *>(dragged))
        row->setReader(observed->reader());
    row->setToolTip(name);
    // takeItem() removes the row from the source and delete frees it; the source's window then
    // refreshes its info.
    delete from->takeItem(from->row(dragged));
    from->updateInfo();
    emit contentChanged();
    return true;
}

} // namespace QVBexorBrowser

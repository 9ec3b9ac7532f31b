/*
 * Shows a folder's picture files as icon-mode thumbnails and hands files on to the host through
 * signals. Each item is a ListWidgetItem that carries the file's full path. Items also store the
 * thumbnail under Qt::UserRole and a location under UserRole + 1, which startDrag packs into the
 * drag data. addItems runs the event loop between files, and m_nListing together with a QPointer
 * lets a listing notice that it has been overtaken or that the list was deleted. Every pointer
 * kept across an event loop, in addItems and startDrag, is re-checked before it is used.
 */
#include "editors/viewer/IconView.h"

#include "editors/viewer/ImageFile.h"
#include "editors/viewer/Thumbnail.h"
#include "widgets/ScreenLocker.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>

namespace QVWidgets {

namespace {

// Used for the icon size, the decoding box passed to ImageFile::read and the thumbnail size alike.
const int iconSide = 80;

QString fullPathOf(QListWidgetItem *item)
{
    // An item not created as a ListWidgetItem yields an empty path, and the signals below then
    // carry that empty string.
    auto *withPath = dynamic_cast<ListWidgetItem *>(item);
    return withPath ? withPath->fullPath() : QString();
}

} // namespace

IconView::IconView(QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(false);
    setDragEnabled(true);
    setIconSize(QSize(iconSide, iconSide));
    setSpacing(10);
    setAcceptDrops(true);
    setDropIndicatorShown(true);

    m_pMenu = new QMenu(this);
    m_pMenu->addAction(tr("&Open In Separate View"), this, &IconView::slotSeparateView);
    m_pMenu->addAction(QStringLiteral("&Empty2"));
    m_pMenu->setWindowOpacity(0.6);

    connect(this, &QListWidget::itemClicked, this, &IconView::slotItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &IconView::slotItemDoubleClicked);
}

void IconView::addPiece(QPixmap pixmap, QPoint location, const QString &path)
{
    auto *item = new ListWidgetItem(this, 0);
    item->setIcon(QIcon(pixmap));
    // baseName drops everything from the first dot, so "a.tar.gz" is labelled "a".
    item->setText(QFileInfo(path).baseName());
    item->setFullPath(path);
    item->setBackground(QBrush(Qt::darkGray));
    item->setData(Qt::UserRole, pixmap);
    // The location is (0, n), where n counts only the pictures added. With a.png, notes.txt and
    // b.png, b.png gets (0, 1).
    item->setData(Qt::UserRole + 1, location);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                   Qt::ItemIsEnabled);
}

void IconView::refresh()
{
    addItems(m_strFolderPath);
}

void IconView::addItems(const QString &path)
{
    // The number is raised before clear() so that an older listing still inside its loop sees the
    // mismatch on its next check. The first listing is number 1.
    const quint64 listing = ++m_nListing;
    clear();
    m_strFolderPath = path;
    // A missing or unreadable folder gives no entries and leaves the list empty.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QStringList{QStringLiteral("*.*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QPointer<IconView> self(this);
    int n = 0;
    for (const QFileInfo &entry : entries) {
        // Runs before every file, the first included, so a listing can be overtaken before it adds
        // anything.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The events may have run a slot that deleted the list or listed
        // another folder; that listing owns the list now.
        if (!self || listing != m_nListing)
            return;
        const QString file = entry.absoluteFilePath();
        const QImage image = QVViewer::ImageFile::read(file, QSize(iconSide, iconSide));
        // Files that are not pictures, or that ImageFile refuses, are skipped without any message.
        if (image.isNull())
            continue;
        addPiece(QVViewer::Thumbnail(iconSide, iconSide, QPixmap::fromImage(image)), QPoint(0, n), file);
        ++n;
    }
}

void IconView::slotItemClicked(QListWidgetItem *item)
{
    if (item)
        emit showItem(fullPathOf(item));
}

void IconView::slotItemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        emit showViewerItem(fullPathOf(item));
}

void IconView::slotSeparateView()
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString path = fullPathOf(item);
    emit showInSeparateView(path);
}

void IconView::mousePressEvent(QMouseEvent *event)
{
    // The menu comes first, so it acts on the item current before the press.
    if (event->button() == Qt::RightButton)
        m_pMenu->exec(event->globalPos());
    // The base class sees the press only after the menu has closed, so the current item changes
    // only after the menu has acted.
    QListWidget::mousePressEvent(event);
}

void IconView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(puzzlePieceType()))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void IconView::dropEvent(QDropEvent *event)
{
    // Every drop is refused, including a move within this list, so items are never reordered by
    // dragging.
    event->ignore();
}

// The supported actions passed in are ignored; execDrag offers the move action only.
void IconView::startDrag(Qt::DropActions)
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const QPixmap pixmap = item->data(Qt::UserRole).value<QPixmap>();
    const QPoint location = item->data(Qt::UserRole + 1).toPoint();

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The pixmap is written first and then the point; a receiver must read them back in that
    // order.
    stream << pixmap << location;
    auto *mimeData = new QMimeData;
    mimeData->setData(QLatin1String(puzzlePieceType()), bytes);

    // The drag runs the event loop until the drop, and a listing meanwhile
    // deletes every item; the persistent index follows the dragged item and
    // is invalid once it is gone, where a kept pointer would dangle.
    const QPersistentModelIndex dragged(indexFromItem(item));
    const QPointer<IconView> self(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    const Qt::DropAction action = execDrag(drag);
    // The row is read from the persistent index at this moment, because items removed during the
    // drag may have shifted the dragged item's row.
    if (self && action == Qt::MoveAction && dragged.isValid())
        delete takeItem(dragged.row());
}

Qt::DropAction IconView::execDrag(QDrag *drag)
{
    // Blocks until the drag ends and returns Qt::IgnoreAction when the drop is refused or
    // cancelled.
    return drag->exec(Qt::MoveAction);
}

} // namespace QVWidgets

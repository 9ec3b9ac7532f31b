// QVWidgets::IconView: the image files of one folder as 80 by 80 thumbnails,
// each labelled with the file's base name.
//
// addItems(folder) empties the list and lists the folder's files that have a
// dot in their name and read as pictures (through QVViewer::ImageFile, so an
// oversized picture is read small or skipped), in name order without regard
// to case; sub-folders and hidden files are left out. The event loop runs
// between files so the window stays responsive; a listing started meanwhile,
// by a slot those events ran, takes over and the older one stops, so the
// list never mixes two folders.
//
// A click announces the file (showItem), a double-click asks for it in a
// viewer (showViewerItem), and the right-button menu's "&Open In Separate
// View" asks for the item that was current before the press
// (showInSeparateView). The current item can be dragged out as
// "image/x-puzzle-piece" data (its thumbnail as PNG, then its location, in a
// QDataStream); a move takes it out of the list, unless the list was listed
// anew while the drag ran. Drops on the list are refused. GUI thread only.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QDrag;
class QMenu;

namespace QVWidgets {

class IconView : public QListWidget
{
    Q_OBJECT

public:
    explicit IconView(QWidget *parent = nullptr);

    static const char *puzzlePieceType() { return "image/x-puzzle-piece"; }

    QString folderPath() const { return m_strFolderPath; }
    QMenu *menu() const { return m_pMenu; }

    // Appends one item; the list owns it.
    void addPiece(QPixmap pixmap, QPoint location, const QString &path);
    // Lists the folder of the last addItems again (the current folder before any).
    void refresh();

public slots:
    virtual void addItems(const QString &path);
    void slotItemClicked(QListWidgetItem *item);
    void slotItemDoubleClicked(QListWidgetItem *item);
    void slotSeparateView();

signals:
    void showItem(const QString &path);
    void showViewerItem(const QString &path);
    void showInSeparateView(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // Runs the drag built by startDrag, offering the move action only, and
    // returns the action it ended with. Kept apart so that a platform without
    // drag and drop (the tests' offscreen one) can stand in for the drop.
    virtual Qt::DropAction execDrag(QDrag *drag);

private:
    QMenu *m_pMenu = nullptr;
    QString m_strFolderPath = QStringLiteral("");
    // Counts the listings started; a listing whose number is no longer the
    // latest stops.
    quint64 m_nListing = 0;
};

} // namespace QVWidgets

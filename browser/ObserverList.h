// QVBexorBrowser::ObserverList: the rows of a watch list (ObserverItem),
// brought to the current day every five minutes and on request.
//
// Rows come from CSV files the user imports (each read from the chosen file
// itself) or are dragged over from another watch list, which then loses the
// row; a symbol the list holds already is not dropped in twice. The series
// of selected rows are exported as "<symbol>.csv" into a chosen folder.
//
// Each quote of the day waits for the quotes service in a nested event
// loop, so the timer, the buttons and the menu can act meanwhile: a second
// update asked for during one is skipped, and rows are neither deleted nor
// dragged away until the update is over (isUpdating()). An update asked for
// while another wait of the program runs starts once that wait has returned
// (QVRequest::AfterWaits).
#pragma once

#include "data/Informator.h"

#include <QListWidget>

class QAction;
class QMenu;

namespace QVBexorBrowser {

class ObserverItem;

class ObserverList : public QListWidget
{
    Q_OBJECT

public:
    explicit ObserverList(QWidget *parent = nullptr);

    // The row's series read from each file; a file that holds no bars adds
    // no row. Then every row is updated.
    void importFromFiles(const QStringList &files);
    // The series of each selected row as "<folder>/<symbol>.csv"; false when
    // a row has no series or a file could not be written.
    bool exportToFiles(const QString &folder);
    void deleteSelected();
    void updateInfo();
    // What a drop does: moves the current row of `source`, another watch
    // list, into this one with its series. False when nothing moved.
    bool dropRowFrom(QListWidget *source);

    bool isUpdating() const { return m_bUpdating; }
    QMenu *contextMenu() const { return m_pMenu; }
    QAction *importAction() const { return m_pImport; }
    QAction *exportAction() const { return m_pExport; }
    QAction *deleteAction() const { return m_pDelete; }
    // The row icon: the bull's for a list in the bull window, else the bear's.
    QIcon rowIcon() const;

signals:
    void itemsUpdated();
    void contentChanged();

public slots:
    void slotUpdateItems();
    void slotContextMenuActivated(QAction *action);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString companyName(const QString &symbol);
    void updateActions();
    // Brings every row to the current day, one after the other.
    void updateItems();

    QMenu *m_pMenu = nullptr;
    QAction *m_pImport = nullptr;
    QAction *m_pExport = nullptr;
    QAction *m_pDelete = nullptr;
    bool m_bUpdating = false;
};

} // namespace QVBexorBrowser

// QVBexorView::RunningBoard: the one-row quote ticker of the menu panel.
//
// Quote items (RunningBoardItem.h) travel from the left edge to the right,
// one pixel per scroll step (60 ms); an item that has left at the right goes
// to the end of the waiting queue and enters again at the left, refreshing
// its quote as it enters. The board scrolls while it is shown and the
// pointer is not over it.
//
// The symbols come from the setting "RunningBoardItems" (";"-separated, in
// the order they enter; the five default symbols when the setting is
// missing), from rows of the stock browser's list dropped onto the board,
// and from the context menu's "Reset Default Items". Every symbol passes
// the storage symbol check first; a refused one makes no item. Any change of
// the set or its order is written back at the next scroll step.
//
// A click on an item builds a new reader for its symbol, brings the stored
// series up to date and emits chartItemSeletected(reader). When the stored
// series still needs an update afterwards (and "noautoupdate" does not lie
// in the current folder) an on-demand update runs behind a busy indicator
// and the updated series is emitted a second time. Only readers that hold
// bars are emitted: a failed update, or a first download that brought
// nothing for a symbol without stored quotes, sends updateFailed(symbol,
// reason) instead of an empty series.
//
// Refreshes, clicks and updates wait for the quotes service in nested event
// loops. Meanwhile a scroll step is skipped, not nested, and an item removed
// while its own refresh waits is taken off the board only once that refresh
// has returned. An item that enters while any other wait of the program runs
// keeps the quote it has: its refresh would hold that wait back. A refresh
// gives way to an action the user asks for while it waits.
#pragma once

#include "data/Reader.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QMenu;
class QMimeData;
class QTimer;
class QTreeWidget;

namespace QVBexorData {
class DataUpdater;
}

namespace QVWidgets {
class UpdateIndicationDialog;
}

namespace QVBexorView {

class RunningBoardItem;

class RunningBoard : public QWidget
{
    Q_OBJECT

public:
    explicit RunningBoard(QWidget *parent = nullptr);
    ~RunningBoard() override;

    // Appends an item for each default symbol to the waiting queue.
    void setDefaultItems();
    // Appends an item for `symbol` to the waiting queue; false (and no item)
    // when the symbol check refuses it.
    bool addSymbol(const QString &symbol);
    void addItemBack(RunningBoardItem *item);
    void addItemFront(RunningBoardItem *item);
    // Sets the item up like addItemBack but queues it nowhere.
    void addItem(RunningBoardItem *item);
    // Writes the symbols of the running, then the waiting quote items.
    void storeSettings();

    // Whether a drag carrying `data` from `source` may drop here: item rows
    // of the stock browser's symbol list.
    static bool acceptsDrag(const QMimeData *data, const QObject *source);
    // Puts an item for the symbol (column 2) of every selected row of
    // `tree` at the front of the queue, in selection order, so the rows
    // enter in reverse; refused symbols are left out.
    void addDroppedRows(const QTreeWidget *tree);

    QList<RunningBoardItem *> runningItems() const { return m_running; }
    QList<RunningBoardItem *> waitingItems() const { return m_waiting; }
    // The symbols of the quote items in the order they will be stored.
    QStringList symbols() const;
    QVBexorData::ReaderH reader() const { return m_reader; }
    QVWidgets::UpdateIndicationDialog *busyIndicator() const { return m_pIndicator; }
    bool isScrolling() const;
    bool isDropHighlighted() const { return m_bDropHighlight; }

signals:
    void chartItemSeletected(QVBexorData::ReaderH reader);
    // An on-demand update of `symbol` failed; `reason` is for the user.
    void updateFailed(QString symbol, QString reason);

public slots:
    void slotMoveOneStep();
    void slotRemoveItem();
    void slotRemoveAllQuoteItems();
    void slotSetDefaultItems();
    void slotItemClicked(QString symbol);
    void slotUpdateOnDemandDone(QString symbol);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setUp(RunningBoardItem *item);
    void connectItem(RunningBoardItem *item);
    // Takes the first waiting item, refreshes it and lets it run.
    void enterNext();
    // Detaches `item` and destroys it once control is back in an event loop.
    void dispose(RunningBoardItem *item);
    void emitWithBars(const QVBexorData::ReaderH &reader);

    QList<RunningBoardItem *> m_running;
    QList<RunningBoardItem *> m_waiting;
    QTimer *m_pTimer = nullptr;
    QMenu *m_pMenu = nullptr;
    bool m_bDropHighlight = false;
    QVBexorData::ReaderH m_reader;
    bool m_bChanged = false;
    std::unique_ptr<QVBexorData::DataUpdater> m_pUpdater;
    QVWidgets::UpdateIndicationDialog *m_pIndicator = nullptr;

    // The item whose refresh is waiting, in neither list meanwhile, and
    // whether it was removed during the wait.
    RunningBoardItem *m_pEntering = nullptr;
    bool m_bEnteringRemoved = false;
    bool m_bInStep = false;
    bool m_bUpdating = false;
};

} // namespace QVBexorView

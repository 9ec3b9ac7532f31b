// QVBexorBrowser::StockList: the rows of the stock browser.
//
// One top-level row per symbol: column 0 the marker of the current row,
// column 1 the check box (check-state value 2 is checked, anything else is
// not), column 2 the symbol, column 3 the company name, column 4 the stock
// exchange. Rows are made only through createItem() and their boxes read
// and set only through isChecked() and setChecked(); most rows lack the
// user-checkable flag, so the toolkit never toggles a box on its own. The
// list keeps itself sorted by the Symbol column until the user sorts by
// another header.
//
// The context menu acts on the rows selected when it opened, whatever the
// selection is by the time an entry is chosen: "&Edit" opens the stored file
// of the first one in the data editor, "&Expand Index" asks which members of
// an index symbol to add and sends them with addIndexSymbols(), "&Info"
// shows a symbol's fundamentals, "&Hide" takes rows out of the list (the
// stored data stay) and "&Update" brings each selected symbol's stored
// series up to date, one after the other, and says why when it could not.
//
// A right-click selects the row under it and opens the menu at once: the
// pane holds back opening the newly selected row (holdsOpening()) until
// that menu has closed (openingReleased()), so the menu never waits for the
// opening's download.
#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTreeWidget>

class QAction;
class QMenu;

namespace QVBexorData {
class DataUpdater;
}

namespace QVBexorBrowser {

class InfoWait;

class StockList : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { MarkerColumn = 0, CheckColumn = 1, SymbolColumn = 2, NameColumn = 3, ExchangeColumn = 4 };

    explicit StockList(QWidget *parent = nullptr);

    // A new top-level row of this list: the default item flags with
    // user-checkable, and an unchecked box.
    QTreeWidgetItem *createItem();
    static bool isChecked(const QTreeWidgetItem *row);
    static void setChecked(QTreeWidgetItem *row, bool on);
    // The picture that marks the current row.
    static QString markerPicture() { return QStringLiteral(":/pix/pointer10x10down.png"); }

    // Puts a row whose text was just set at its sorted place at once (the
    // toolkit would only do so on its next turn of the event loop).
    void keepSorted();

    void showContextMenu(const QPoint &globalPos);
    // From a right-button press until the menu it brings has closed (or,
    // when none came, the next turn of the event loop): a row selected
    // meanwhile is opened only once openingReleased() has come.
    bool holdsOpening() const { return m_bMenuPress; }
    QMenu *contextMenu() const { return m_pContextMenu; }
    QVBexorData::DataUpdater *listUpdater() const { return m_pListUpdater; }

    void deleteSelected();
    void updateSelected();
    void editSymbol();
    void expandIndex();
    void showInfo();
    void addSelectedToCalibrator();
    void addAllToCalibrator();

signals:
    void addSymbolToCalibrator(QString symbol);
    void addIndexSymbols(QStringList symbols);
    void itemChecked(bool checked);
    void openingReleased();

public slots:
    void slotContextMenuActivated(QAction *action);
    void slotCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    // The index expansion dialog for `index`, run modally: true when the
    // user accepted, with the chosen members in `chosen`. Virtual, so tests
    // can answer in its place.
    virtual bool showIndexExpansion(const QString &index, QStringList *chosen);
    // The company information dialog for `symbol`, run modally; with the
    // wait shown since Info was asked for during another wait, when it was.
    virtual void showCompanyInfo(const QString &symbol, InfoWait *shownWait);

private:
    // The rows the entries act on: those of the menu that runs its entry,
    // as far as they are still listed; else the selected ones.
    QList<QTreeWidgetItem *> actedRows() const;
    QString firstSelectedSymbol() const;
    void releaseOpening();

    QMenu *m_pContextMenu = nullptr;
    QVBexorData::DataUpdater *m_pListUpdater = nullptr;
    QAction *m_pEditAction = nullptr;
    QAction *m_pHideAction = nullptr;
    QAction *m_pUpdateAction = nullptr;
    QAction *m_pExpandIndexAction = nullptr;
    QAction *m_pInfoAction = nullptr;
    // The rows selected when the menu that runs now opened; persistent
    // indexes, since an entry's wait may take rows out of the list.
    QList<QPersistentModelIndex> m_menuRows;
    bool m_bMenuOpen = false;
    int m_nMenus = 0;
    bool m_bMenuPress = false;
};

} // namespace QVBexorBrowser

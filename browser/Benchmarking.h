// QVBexorBrowser::Benchmarking: the browser's benchmark panel.
//
// Lists the symbols of the browser it sits in (its direct parent), with
// their names and exchanges from the fundamentals store; picking a row
// sends pair(symbol), and the browser shows its selected stock divided by
// that symbol. The list is rebuilt from the browser each time the panel is
// shown. When the user picks another row in the browser's own list the
// panel's selection is cleared, which sends nothing.
//
// The list can be used only while the browser has a selected row: there is
// nothing to compare with otherwise. One click on a row sends pair() once
// (its press selects the row; the click that ends it sends nothing more).
//
// Filling the list never waits: a symbol without a stored fundamentals
// record is listed by its symbol alone and named when the browser's
// background fetch brings its record.
#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace QVBexorBrowser {

class PressedRow;

class StorageBrowser;

class Benchmarking : public QWidget
{
    Q_OBJECT

public:
    explicit Benchmarking(QWidget *parent = nullptr);

    // The browser this panel serves: its direct parent when that is a
    // browser, else null.
    StorageBrowser *storageBrowser();
    void setEnableGUI(bool enable);

    QTreeWidget *list() const { return m_pList; }

signals:
    void pair(QString symbol);

public slots:
    void slotUnselectAll();
    void slotItemChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void slotItemClicked(QTreeWidgetItem *item);
    void slotFundamentalsFetched(const QString &symbol);

    StorageBrowser *m_pStorageBrowser = nullptr;
    QTreeWidget *m_pList = nullptr;
    // The row the press of a click selected (and sent pair() for).
    PressedRow *m_pPressedRow = nullptr;
};

} // namespace QVBexorBrowser

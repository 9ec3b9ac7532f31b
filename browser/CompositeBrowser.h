// QVBexorBrowser::CompositeBrowser: the stock browser as the main window
// holds it, the tab "Browser" of its work-area dock.
//
// It wraps one StorageBrowser in a vertical splitter and passes the pane's
// done(), chartItemSeletected() and simulatorOff() on as its own signals;
// itemsUpdated() and showWebInfo() are there for the main window to connect
// to. The migration of first-version data imports through
// importOrvantaFilesMerge().
#pragma once

#include "data/Reader.h"

#include <QStringList>
#include <QWidget>

namespace QVBexorBrowser {

class StorageBrowser;

class CompositeBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit CompositeBrowser(QWidget *parent = nullptr);

    // Imports files in the store's own format into the store, keeping
    // every stored bar, and lists each imported series. Returns a sentence
    // for each file that could not be imported.
    QStringList importOrvantaFilesMerge(const QStringList &files);

    StorageBrowser *storageBrowser() const { return m_pStorageBrowser; }

signals:
    void done(QString symbol);
    void chartItemSeletected(QVBexorData::ReaderH reader);
    void itemsUpdated();
    void showWebInfo();
    void simulatorOff(bool off);

public slots:
    void slotFetchChartData();
    void slotUpdateInfo() {}

private:
    StorageBrowser *m_pStorageBrowser = nullptr;
};

} // namespace QVBexorBrowser

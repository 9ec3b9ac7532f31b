/*
 * Builds the browser pane the main window holds: one StorageBrowser in a vertical splitter. The
 * pane's done(), chartItemSeletected() and simulatorOff() are passed on as this widget's own
 * signals, and chart loading and file import are forwarded to it unchanged.
 */
#include "browser/CompositeBrowser.h"

#include "browser/StorageBrowser.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace QVBexorBrowser {

CompositeBrowser::CompositeBrowser(QWidget *parent)
    : QWidget(parent)
{
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_pStorageBrowser = new StorageBrowser;
    splitter->addWidget(m_pStorageBrowser);
    connect(m_pStorageBrowser, &StorageBrowser::done, this, &CompositeBrowser::done);
    connect(m_pStorageBrowser, &StorageBrowser::chartItemSeletected, this,
            &CompositeBrowser::chartItemSeletected);
    connect(m_pStorageBrowser, &StorageBrowser::simulatorOff, this, &CompositeBrowser::simulatorOff);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(splitter);
    setLayout(layout);
}

void CompositeBrowser::slotFetchChartData()
{
    m_pStorageBrowser->slotFetchChartData();
}

QStringList CompositeBrowser::importOrvantaFilesMerge(const QStringList &files)
{
    return m_pStorageBrowser->importOrvantaFilesMerge(files);
}

} // namespace QVBexorBrowser

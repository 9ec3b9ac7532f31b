#include "browser/Benchmarking.h"

#include "browser/StorageBrowser.h"
#include "data/MetaData.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QVBexorBrowser {

Benchmarking::Benchmarking(QWidget *parent)
    : QWidget(parent)
    , m_pMetaData(new QVBexorData::MetaData(this))
{
    QPalette background;
    background.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black, Qt::SolidPattern));
    setPalette(background);

    m_pList = new QTreeWidget;
    m_pList->setHeaderLabels({tr("Symbol"), tr("Name"), tr("Stock exchange")});

    connect(m_pList, &QTreeWidget::itemClicked, this, &Benchmarking::slotItemChanged);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &Benchmarking::slotItemChanged);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(5);
    layout->addWidget(new QLabel(tr("<H2>Compare with selected:</H2>")));
    layout->addWidget(m_pList);
    setLayout(layout);
}

StorageBrowser *Benchmarking::storageBrowser()
{
    if (!m_pStorageBrowser) {
        m_pStorageBrowser = qobject_cast<StorageBrowser *>(parent());
        if (m_pStorageBrowser)
            connect(m_pStorageBrowser, &StorageBrowser::itemChanged, this, &Benchmarking::slotUnselectAll);
    }
    return m_pStorageBrowser;
}

void Benchmarking::setEnableGUI(bool enable)
{
    m_pList->setEnabled(enable);
}

void Benchmarking::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    StorageBrowser *browser = storageBrowser();
    if (!browser)
        return;
    // A rebuild drops the selection; it is no choice of the user's.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const QString &symbol : browser->symbols()) {
        m_pMetaData->setSymbol(symbol);
        auto *row = new QTreeWidgetItem(m_pList);
        row->setText(0, symbol);
        row->setText(1, m_pMetaData->name());
        row->setText(2, m_pMetaData->exchange());
    }
}

void Benchmarking::slotItemChanged()
{
    const QList<QTreeWidgetItem *> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    emit pair(selected.first()->text(0));
}

void Benchmarking::slotUnselectAll()
{
    m_pList->clearSelection();
}

} // namespace QVBexorBrowser

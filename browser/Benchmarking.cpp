#include "browser/Benchmarking.h"

#include "browser/PressedRow.h"
#include "browser/StorageBrowser.h"
#include "data/MetaData.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QVBexorBrowser {

Benchmarking::Benchmarking(QWidget *parent)
    : QWidget(parent)
{
    QPalette background;
    background.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black, Qt::SolidPattern));
    setPalette(background);

    m_pList = new QTreeWidget;
    m_pList->setHeaderLabels({tr("Symbol"), tr("Name"), tr("Stock exchange")});

    connect(m_pList, &QTreeWidget::itemClicked, this, &Benchmarking::slotItemClicked);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &Benchmarking::slotItemChanged);
    m_pPressedRow = new PressedRow(m_pList->viewport());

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
    const quint64 fill = ++m_nFills;
    const QPointer<Benchmarking> self(this);
    {
        // A rebuild drops the selection; it is no choice of the user's.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
    }
    const QStringList symbols = browser->symbols();
    for (const QString &symbol : symbols) {
        // A symbol without a stored record has its fundamentals fetched,
        // which waits for the quotes service in a nested event loop: the
        // record is this fill's own, and the fill ends when the panel went
        // or was filled anew meanwhile.
        QVBexorData::MetaData metaData;
        metaData.setSymbol(symbol);
        if (!self || fill != m_nFills)
            return;
        // The current record is shared by the whole program: one made
        // current by another road during the wait names no row here.
        const bool own = QVBexorData::MetaData::currentSymbol() == symbol.toUpper();
        auto *row = new QTreeWidgetItem(m_pList);
        row->setText(0, symbol);
        row->setText(1, own ? metaData.name() : QString());
        row->setText(2, own ? metaData.exchange() : QString());
    }
}

void Benchmarking::slotItemChanged()
{
    const QList<QTreeWidgetItem *> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    m_pPressedRow->noteSelected(selected.first());
    emit pair(selected.first()->text(0));
}

void Benchmarking::slotItemClicked(QTreeWidgetItem *item)
{
    // The press of this click selected the row and sent pair() already.
    if (!item) {
        m_pPressedRow->forget();
        return;
    }
    if (m_pPressedRow->takeClick(item))
        return;
    emit pair(item->text(0));
}

void Benchmarking::slotUnselectAll()
{
    m_pList->clearSelection();
}

} // namespace QVBexorBrowser

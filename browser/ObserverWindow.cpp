/*
 * Lays out a watch list under an "&Update" button, with a row-count label below, and ties them
 * together. The button updates the list, each contentChanged rewrites the count, and itemsUpdated
 * is passed on. A clicked row that holds a series is handed out for charting. Import and export
 * only pick files or a folder and leave the work to the list.
 */
#include "browser/ObserverWindow.h"

#include "browser/ObserverItem.h"
#include "browser/ObserverList.h"
#include "widgets/FileDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVBexorBrowser {

ObserverWindow::ObserverWindow(QWidget *parent)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(palette);
    setMinimumWidth(200);

    // The label stays empty until the list first emits contentChanged.
    m_pList = new ObserverList;
    m_pCount = new QLabel;
    m_pList->setDragDropMode(QAbstractItemView::DragDrop);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pCount->setFrameShape(QFrame::WinPanel);
    m_pCount->setFrameShadow(QFrame::Sunken);
    m_pCount->setLineWidth(1);

    auto *update = new QPushButton(tr("&Update"));
    update->setFlat(true);
    connect(m_pList, &QListWidget::itemClicked, this, &ObserverWindow::slotChartItemActivated);
    connect(m_pList, &ObserverList::contentChanged, this, &ObserverWindow::slotUpdateInfo);
    connect(m_pList, &ObserverList::itemsUpdated, this, &ObserverWindow::itemsUpdated);
    connect(update, &QPushButton::clicked, m_pList, &ObserverList::slotUpdateItems);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(update);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_pList);
    layout->addWidget(m_pCount);
}

void ObserverWindow::slotChartItemActivated(QListWidgetItem *item)
{
    // Rows of another item type, and rows whose series is null, emit nothing.
    auto *observed = dynamic_cast<ObserverItem *>(item);
    if (observed && !observed->reader().isNull())
        emit observerItemSeletected(observed->reader());
}

void ObserverWindow::slotUpdateInfo()
{
    m_pCount->setText(QStringLiteral("%1 Items").arg(m_pList->count()));
}

void ObserverWindow::slotExport()
{
    const QString folder = QVWidgets::FileDialog::getExistingDirectory(this, tr("Export Charts"));
    // An empty folder means the dialog was cancelled; the export's result is not used.
    if (!folder.isEmpty())
        m_pList->exportToFiles(folder);
}

void ObserverWindow::slotImport()
{
    // A cancelled dialog passes an empty list straight on.
    m_pList->importFromFiles(
        QVWidgets::FileDialog::getOpenFileNames(this, tr("Import Charts"), QString(), QStringLiteral("*.csv")));
}

} // namespace QVBexorBrowser

#include "editors/viewer/DirView.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeView>

namespace QVWidgets {

DirView::DirView(QWidget *parent)
    : QFrame(parent)
{
    setMinimumSize(180, 100);
    m_pModel = new QFileSystemModel(this);
    // Watching starts at the root, so the whole tree is reachable from its top.
    m_pModel->setRootPath(QDir::rootPath());
    m_pTreeView = new QTreeView(this);
    m_pTreeView->setModel(m_pModel);
    m_pTreeView->setWindowTitle(tr("Dir View"));
    for (int column = 1; column <= 3; ++column)
        m_pTreeView->hideColumn(column);
    connect(m_pTreeView, &QTreeView::clicked, this, &DirView::slotTreeViewClicked);
}

void DirView::slotTreeViewClicked(const QModelIndex &index)
{
    if (index.row() == -1 || index.column() != 0)
        return;
    const QString path = m_pModel->filePath(index);
    if (QFileInfo(path).isDir())
        emit showContent(path);
    else
        emit showItem(path);
}

void DirView::resizeEvent(QResizeEvent *event)
{
    // The tree is in no layout: it always fills the frame.
    m_pTreeView->resize(event->size());
    m_pTreeView->header()->resizeSection(0, event->size().width());
    QWidget::resizeEvent(event);
}

} // namespace QVWidgets

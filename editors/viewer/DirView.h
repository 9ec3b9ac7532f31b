// QVWidgets::DirView: a tree of the file system, names only.
//
// A click on a folder announces it with showContent(path), a click on
// anything else with showItem(path); the host joins these to a thumbnail
// list or a viewer. The tree reads folders through QFileSystemModel, which
// lists them on a thread of its own, so a large or slow folder never holds
// up the window; a folder's entries appear as they arrive. GUI thread only.
#pragma once

#include <QFrame>

class QFileSystemModel;
class QModelIndex;
class QTreeView;

namespace QVWidgets {

class DirView : public QFrame
{
    Q_OBJECT

public:
    explicit DirView(QWidget *parent = nullptr);

    QFileSystemModel *model() const { return m_pModel; }
    QTreeView *treeView() const { return m_pTreeView; }

public slots:
    void slotTreeViewClicked(const QModelIndex &index);

signals:
    void showContent(const QString &path);
    void showItem(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFileSystemModel *m_pModel = nullptr;
    QTreeView *m_pTreeView = nullptr;
};

} // namespace QVWidgets

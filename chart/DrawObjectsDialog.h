// QVBexorView::DrawObjectsDialog: the modal list of a view's drawing objects
// by kind ("Line", "Ray", ...), from which the user removes some.
//
// It starts from a copy of the view's list and only takes objects out of
// it; it never deletes one (the view does, for those left out). A "&Show"
// button and a properties panel are built and kept hidden. Like every modal
// question it first asks QVWidgets::ModalAnswers: a queued list of row
// numbers removes those rows and accepts, any other queued answer rejects.
#pragma once

#include "chart/DrawObject.h"

#include <QDialog>
#include <QList>
#include <QListWidgetItem>
#include <QWidget>

class QListWidget;
class QTabWidget;

namespace QVBexorView {

// One row of the dialog's list, standing for one object (not owned).
class DrawObjectItem : public QListWidgetItem
{
public:
    DrawObjectItem(const QString &text, QListWidget *list, DrawObject *object)
        : QListWidgetItem(text, list, QListWidgetItem::Type)
        , m_pObject(object)
    {
    }
    ~DrawObjectItem() override = default;

    DrawObject *object() const { return m_pObject; }

private:
    DrawObject *m_pObject;
};

// The hidden properties panel: one placeholder tab.
class DrawObjectProperties : public QWidget
{
    Q_OBJECT

public:
    explicit DrawObjectProperties(QWidget *parent = nullptr);

private:
    QTabWidget *m_pTabs = nullptr;
};

class DrawObjectsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DrawObjectsDialog(QWidget *parent = nullptr);

    void setDrawObjects(const QList<DrawObject *> &objects);
    QList<DrawObject *> currentObjects() const { return m_currentObjects; }

    QListWidget *list() const { return m_pList; }

    int exec() override;

public slots:
    void slotItemPressed(QListWidgetItem *item);
    void slotRemove();

private:
    QListWidget *m_pList = nullptr;
    DrawObjectProperties *m_pProperties = nullptr;
    QList<DrawObject *> m_currentObjects;
};

} // namespace QVBexorView

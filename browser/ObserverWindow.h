// QVBexorBrowser::ObserverWindow: a watch list with its "&Update" button and
// a count of its rows. A click on a row hands the row's series on with
// observerItemSeletected(), for a host to chart.
#pragma once

#include "data/Reader.h"

#include <QWidget>

class QLabel;
class QListWidgetItem;

namespace QVBexorBrowser {

class ObserverList;

class ObserverWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ObserverWindow(QWidget *parent = nullptr);

    ObserverList *list() const { return m_pList; }
    QLabel *countLabel() const { return m_pCount; }

signals:
    void observerItemSeletected(QVBexorData::ReaderH reader);
    void itemsUpdated();

public slots:
    void slotUpdateInfo();
    void slotChartItemActivated(QListWidgetItem *item);
    void slotExport();
    void slotImport();

private:
    ObserverList *m_pList = nullptr;
    QLabel *m_pCount = nullptr;
};

} // namespace QVBexorBrowser

// QVBexorBrowser::FilterDialog: the browser's filter window.
//
// A non-modal window that lists the filter pages on the left, shows the
// chosen page beside the list, and carries the progress bar and the one Stop
// button that every page shares. The browser builds it once, as its child,
// and shows it on every request, so the pages keep their parameters and
// results while it is hidden. Stop is enabled only while a scan reports 1 to
// 99 percent.
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace QVBexorBrowser {

class FiltersContainer;

class FilterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FilterDialog(QWidget *parent);

    void enableGUI(bool enable);

    FiltersContainer *container() const { return m_pContainer; }
    QListWidget *filterList() const { return m_pFilterList; }
    QProgressBar *progressBar() const { return m_pProgress; }
    QPushButton *stopButton() const { return m_pStopButton; }

public slots:
    void slotDone(const QString &text);
    void slotApply();
    void slotFilterChanged(QListWidgetItem *current);
    void slotFilterChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void slotSetProgress(int value);

private:
    QListWidget *m_pFilterList;
    QPushButton *m_pHideButton;
    QPushButton *m_pCloseButton;
    QProgressBar *m_pProgress;
    FiltersContainer *m_pContainer;
    QPushButton *m_pStopButton;
};

} // namespace QVBexorBrowser

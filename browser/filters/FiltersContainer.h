// QVBexorBrowser::FiltersContainer: the stack of filter pages beside the
// filter window's list of names.
//
// It creates every page with the window's Stop button, wraps each in a plain
// widget named after the page's title, shows one page at a time and relays
// every page's progress(int). names() gives the titles in stack order, which
// is the order of the window's list.
#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace QVBexorBrowser {

class Filter;

class FiltersContainer : public QWidget
{
    Q_OBJECT

public:
    FiltersContainer(QPushButton *stopButton, QWidget *parent);

    void registerFilter(Filter *filter);
    QStringList names() const;
    // The page shown now; -1 when none is registered.
    int currentIndex() const;

signals:
    void progress(int percent);

public slots:
    // Shows the page at `index`; an index outside the stack changes nothing.
    void slotSetFilter(int index);
    // The Apply of the page shown now: its selected rows become the
    // browser's list.
    void slotApply();

private:
    QStackedWidget *m_pStack;
    QPushButton *m_pStopButton;
};

} // namespace QVBexorBrowser

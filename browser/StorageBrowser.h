// QVBexorBrowser::StorageBrowser: the stock browser's list of symbols.
//
// This is the small form the filters are built and tested against: it keeps
// the list of symbols it is given and reports nothing else. The filter pages
// use only what is declared here: symbols(), slotSetSymbols(), slotClear()
// and itemChanged().
#pragma once

#include <QStringList>
#include <QWidget>

namespace QVBexorBrowser {

class StorageBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit StorageBrowser(QWidget *parent = nullptr);

    // The symbols of the list, top to bottom.
    QStringList symbols() const;

public slots:
    // Replaces the list by `symbols`, in their order.
    void slotSetSymbols(const QStringList &symbols);
    void slotClear();

signals:
    void itemChanged();

private:
    QStringList m_symbols;
};

} // namespace QVBexorBrowser

// QVBexorBrowser::Fill: refills the browser's list from the local
// fundamentals table: every stored symbol when every exchange is checked,
// else the symbols stored under one of the checked exchanges. A query that
// fails leaves the browser's list as it was and tells the user; no exchange
// checked is no failure, but an empty result that empties the list.
#pragma once

#include "browser/filters/Filter.h"

class QScrollArea;

namespace QVBexorBrowser {

class ExchangesWidget;

class Fill : public Filter
{
    Q_OBJECT

public:
    Fill(QPushButton *stopButton, QWidget *parent);

    ExchangesWidget *exchangesWidget() const { return m_pExchanges; }
    QPushButton *listOperationsButton() const { return m_pListOperations; }

public slots:
    void slotApply() override;

private:
    QScrollArea *m_pScrollArea;
    ExchangesWidget *m_pExchanges;
    QPushButton *m_pListOperations;
};

} // namespace QVBexorBrowser

// QVBexorBrowser::ExchangesWidget: a check list of the 52 stock exchanges,
// each row a check box (named after the exchange's short name), its flag and
// its full name. exchanges() gives the quotes service's exchange names of the
// checked rows, as the fundamentals table stores them.
#pragma once

#include "data/StockExchanges.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace QVBexorBrowser {

class ExchangesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ExchangesWidget(QWidget *parent);

    void addExchange(const QVBexorData::StockExchanges::Exchange &exchange);
    QStringList exchanges() const;
    bool allSelected() const;

public slots:
    void slotCheckAll();
    void slotUncheckAll();
    void slotInvertChecked();

private:
    QList<QCheckBox *> checkBoxes() const;

    QVBoxLayout *m_pLayout;
};

} // namespace QVBexorBrowser

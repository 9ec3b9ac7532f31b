/*
 * Builds a vertical check list of stock exchanges, one row per exchange in a fixed regional order,
 * and reads it back. Each check box carries the exchange's short name as its object name.
 * exchanges() turns the checked boxes back into exchange IDs and asks StockExchanges for their
 * meta names, and the slots check, clear or flip every box at once. The boxes are found again as
 * the widget's children, so their order depends on the order in which addExchange parents them.
 */
#include "browser/filters/ExchangesWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

using QVBexorData::StockExchanges;

ExchangesWidget::ExchangesWidget(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout)
{
    m_pLayout->setContentsMargins(2, 2, 2, 2);
    m_pLayout->setSpacing(1);
    // By region: Asia and the Pacific, the Middle East, Europe, the Americas.
    static const StockExchanges::Exchange rows[] = {
        StockExchanges::NewZealand, StockExchanges::Australian, StockExchanges::Korea,
        StockExchanges::KOSDAQ,     StockExchanges::Singapur,   StockExchanges::KualaLumpur,
        StockExchanges::TaiwanOTC,  StockExchanges::Taiwan,     StockExchanges::Shanghai,
        StockExchanges::Shenzhen,   StockExchanges::HongKong,   StockExchanges::Jakarta,
        StockExchanges::Thailand,   StockExchanges::Bombay,     StockExchanges::National,
        StockExchanges::TelAviv,    StockExchanges::Oslo,       StockExchanges::Kopenhagen,
        StockExchanges::Stockholm,  StockExchanges::XETRA,      StockExchanges::Frankfurt,
        StockExchanges::Berlin,     StockExchanges::Dusseldorf, StockExchanges::Hamburg,
        StockExchanges::Hanover,    StockExchanges::Munich,     StockExchanges::Stuttgart,
        StockExchanges::Wien,       StockExchanges::Milan,      StockExchanges::MDD,
        StockExchanges::Swiss,      StockExchanges::VirtX,      StockExchanges::Amsterdam,
        StockExchanges::Paris,      StockExchanges::Barcelona,  StockExchanges::Bilbao,
        StockExchanges::MadridFixed, StockExchanges::MadridSE,  StockExchanges::Madrid,
        StockExchanges::Lissabon,   StockExchanges::London,     StockExchanges::Ireland,
        StockExchanges::NYSE,       StockExchanges::NASDAQ,     StockExchanges::ASE,
        StockExchanges::OTC,        StockExchanges::PinkSheets, StockExchanges::BuenosAires,
        StockExchanges::SaoPaolo,   StockExchanges::Toronto,    StockExchanges::TSX,
        StockExchanges::Mexico};
    // Each call appends a row at the bottom of the layout, so the rows keep this array's order.
    for (const StockExchanges::Exchange exchange : rows)
        addExchange(exchange);
    setLayout(m_pLayout);
}

void ExchangesWidget::addExchange(const StockExchanges::Exchange &exchange)
{
    auto *check = new QCheckBox;
    auto *flag = new QLabel;
    auto *name = new QLabel(StockExchanges::fullName(exchange));
    // The box and the flag get fixed sizes, so the full names start at the same place in every
    // row.
    check->setFixedSize(check->sizeHint());
    flag->setFixedSize(24, 16);
    // Every flag is stretched to 24 by 16 whatever its own shape, to match the label's fixed size.
    flag->setPixmap(StockExchanges::pixmap(exchange).scaled(24, 16, Qt::IgnoreAspectRatio,
                                                              Qt::FastTransformation));
    // The object name is the only link from a box back to its exchange; exchanges() maps it back
    // with nameToID.
    check->setObjectName(StockExchanges::name(exchange));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(check);
    row->addWidget(flag);
    row->addWidget(name);
    m_pLayout->addLayout(row);
    // Before the layout is set on the widget the boxes have no parent yet;
    // parent them now so that they are the widget's children in row order.
    check->setParent(this);
    flag->setParent(this);
    name->setParent(this);
}

QList<QCheckBox *> ExchangesWidget::checkBoxes() const
{
    // findChildren lists the boxes in the order they became children, which addExchange makes the
    // row order.
    return findChildren<QCheckBox *>();
}

QStringList ExchangesWidget::exchanges() const
{
    QStringList names;
    for (const QCheckBox *check : checkBoxes()) {
        if (check->isChecked())
            names << StockExchanges::metaNames(StockExchanges::nameToID(check->objectName()));
    }
    return names;
}

bool ExchangesWidget::allSelected() const
{
    // True only when no box is unchecked, so a widget with no rows counts as all selected.
    for (const QCheckBox *check : checkBoxes()) {
        if (!check->isChecked())
            return false;
    }
    return true;
}

void ExchangesWidget::slotCheckAll()
{
    for (QCheckBox *check : checkBoxes())
        check->setChecked(true);
}

void ExchangesWidget::slotUncheckAll()
{
    for (QCheckBox *check : checkBoxes())
        check->setChecked(false);
}

void ExchangesWidget::slotInvertChecked()
{
    // Each box is flipped on its own, so a partly checked list comes out as its complement.
    for (QCheckBox *check : checkBoxes())
        check->setChecked(!check->isChecked());
}

} // namespace QVBexorBrowser

/*
 * Builds the notice: a fixed rich-text heading, a three-column pick list, a hidden plain-text
 * notice under it and an Ok button that accepts. setSymbols() fills the list from one blocking
 * Informator query and shows the notice only when that query gave no usable line. notice() returns
 * the text only while it is shown, and exec() runs through DialogSupport like the pick dialogs.
 */
#include "browser/SymbolsDialog.h"

#include "browser/DialogSupport.h"

#include "data/Informator.h"
#include "widgets/Common.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

SymbolsDialog::SymbolsDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    auto *label = new QLabel(QStringLiteral("<H2><CENTER>Sorry, the historical data for the <BR>"
                                            "following items is not availible</CENTER></H2>"));
    // The heading is fixed markup, so it is set as rich text for its tags to render; the notice
    // below carries symbols and stays plain text.
    label->setTextFormat(Qt::RichText);

    m_pOk = new QPushButton(tr("&Ok"));
    QVWidgets::Common::applyPushButtonDetails(m_pOk);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    m_pList = DialogSupport::newPickList({tr("Symbol"), tr("Name"), tr("Stock exchange")});
    // Only the name and exchange columns get a width; the symbol column keeps its default.
    m_pList->setColumnWidth(1, 180);
    m_pList->setColumnWidth(2, 115);

    m_pNotice = new QLabel;
    m_pNotice->setTextFormat(Qt::PlainText);
    m_pNotice->setWordWrap(true);
    m_pNotice->hide();

    auto *inner = new QGridLayout;
    inner->addWidget(m_pList, 0, 0);
    inner->addWidget(m_pNotice, 1, 0);
    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addLayout(inner, 1, 0, 1, 2);
    layout->addWidget(m_pOk, 2, 0, 1, 2);
}

void SymbolsDialog::setSymbols(const QStringList &symbols)
{
    QVBexorData::Informator informator;
    const QStringList lines = informator.getSymbolsData(symbols, QStringLiteral("snx"));
    int added = 0;
    for (const QString &line : lines) {
        // Empty parts are kept so fields stay in place: "ABC,,NYQ" gives three fields with an
        // empty name in column 1.
        const QStringList fields = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        // Lines with fewer than three fields are skipped; fields after the third are ignored.
        if (fields.size() < 3)
            continue;
        auto *item = new QTreeWidgetItem(m_pList);
        for (int column = 0; column < 3; ++column)
            item->setText(column, fields.at(column));
        ++added;
    }
    // Re-sorting with the list's current column and order puts the new rows in place among rows
    // from earlier calls.
    m_pList->sortItems(m_pList->sortColumn(), m_pList->header()->sortIndicatorOrder());

    // Only rows added by this call count. An empty `symbols` never shows the notice; asking for
    // "A" and "B" and getting only short lines shows "...: A, B".
    if (added == 0 && !symbols.isEmpty()) {
        m_pNotice->setText(tr("The quotes service sent no details for: %1")
                               .arg(symbols.join(QStringLiteral(", "))));
        m_pNotice->show();
    }
}

QString SymbolsDialog::notice() const
{
    // Empty until a setSymbols() call has shown the notice.
    return m_pNotice->isHidden() ? QString() : m_pNotice->text();
}

int SymbolsDialog::exec()
{
    return DialogSupport::exec(this, m_pList, [this]() { return QDialog::exec(); });
}

} // namespace QVBexorBrowser

/*
 * Helpers shared by the symbol dialogs. exec() consults the queued modal answers before letting a
 * dialog run, and newPickList() builds the sorted multi-select symbol list. addSymbolRow() and
 * selectedSymbols() both check symbols with SymbolCheck: the first greys out refused rows, the
 * second leaves them out.
 */
#include "browser/DialogSupport.h"

#include "data/SymbolCheck.h"
#include "widgets/ModalAnswers.h"

#include <QDialog>
#include <QTreeWidget>

namespace QVBexorBrowser {
namespace DialogSupport {

int exec(QDialog *dialog, QTreeWidget *list, const std::function<int()> &run)
{
    QVariant answer;
    // take() fails when nothing is queued under the class name, and then the dialog's own exec()
    // runs.
    if (!QVWidgets::ModalAnswers::take(QString::fromLatin1(dialog->metaObject()->className()),
                                       &answer))
        return run();
    if (answer.type() == QVariant::StringList || answer.type() == QVariant::List) {
        const QStringList symbols = answer.toStringList();
        if (list) {
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                QTreeWidgetItem *item = list->topLevelItem(row);
                // Each row is set explicitly, so earlier selections are cleared, and a greyed row
                // stays unselected even when its symbol is in the answer.
                item->setSelected((item->flags() & Qt::ItemIsSelectable)
                                  && symbols.contains(item->text(0)));
            }
        }
        dialog->accept();
    } else {
        // A number goes to done() as is (0 rejects, 1 accepts), and result() below returns it as
        // exec() would.
        dialog->done(answer.toInt());
    }
    return dialog->result();
}

QTreeWidget *newPickList(const QStringList &headers)
{
    auto *list = new QTreeWidget;
    list->setHeaderLabels(headers);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setSortingEnabled(true);
    list->sortByColumn(0, Qt::AscendingOrder);
    list->setColumnWidth(0, 105);
    return list;
}

QTreeWidgetItem *addSymbolRow(QTreeWidget *list, const QStringList &columns)
{
    auto *item = new QTreeWidgetItem(list);
    for (int column = 0; column < columns.size(); ++column)
        item->setText(column, columns.at(column));
    QString reason;
    if (!QVBexorData::SymbolCheck::isValid(columns.value(0), &reason)) {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        for (int column = 0; column < columns.size(); ++column)
            item->setToolTip(column, reason);
    }
    return item;
}

QStringList selectedSymbols(const QTreeWidget *list)
{
    QStringList symbols;
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    for (const QTreeWidgetItem *item : selected) {
        // The symbol is checked again here rather than trusting the row flags.
        if (QVBexorData::SymbolCheck::isValid(item->text(0)))
            symbols << item->text(0);
    }
    return symbols;
}

} // namespace DialogSupport
} // namespace QVBexorBrowser

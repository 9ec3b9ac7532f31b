// The indicator removal dialog; see IndicatorLayerRemoveDialog.h.

#include "chart/IndicatorLayerRemoveDialog.h"

#include "chart/ChartResources.h"
#include "chart/IndicatorRegistry.h"

#include "widgets/Common.h"
#include "widgets/ModalAnswers.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace QVBexorView {

// Builds the list above two buttons: Remove closes the dialog accepted, Cancel closes it rejected,
// and the caller then reads selectedIndicators().
IndicatorLayerRemoveDialog::IndicatorLayerRemoveDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Remove Indicator(s)"));
    setWindowOpacity(0.6);

    auto *remove = new QPushButton(tr("&Remove"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QVWidgets::Common::applyPushButtonDetails(remove);
    QVWidgets::Common::applyPushButtonDetails(cancel);

    m_pList = new QListWidget;
    // Extended selection lets Shift and Ctrl pick several indicators at once, and
    // selectedIndicators() returns all of them together.
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *inner = new QGridLayout;
    inner->addWidget(m_pList, 0, 0);
    auto *grid = new QGridLayout(this);
    // The list spans both columns of row 0; the buttons sit side by side in row 2, and row 1 stays
    // empty.
    grid->addLayout(inner, 0, 0, 1, 2);
    grid->addWidget(remove, 2, 0);
    grid->addWidget(cancel, 2, 1);
}

// Adds rows without clearing the old ones, so a second call adds duplicates. All rows share one
// icon, built once. The tool tip is the registry's full name, which is empty when no factory is
// installed.
void IndicatorLayerRemoveDialog::setIndicators(const QStringList &names)
{
    const QIcon icon(QPixmap::fromImage(ChartResources::indicatorIcon()));
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(icon, name, m_pList);
        item->setToolTip(IndicatorRegistry::fullName(name));
    }
}

// The names come in selectedItems() order, which need not be row order.
QStringList IndicatorLayerRemoveDialog::selectedIndicators() const
{
    QStringList names;
    const QList<QListWidgetItem *> selected = m_pList->selectedItems();
    for (const QListWidgetItem *item : selected)
        names << item->text();
    return names;
}

// When ModalAnswers holds a queued answer under this window's title, no dialog is shown. Without
// one, the usual modal loop runs.
int IndicatorLayerRemoveDialog::exec()
{
    QVariant answer;
    if (!QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return QDialog::exec();
    // A string list or generic list selects exactly the rows whose text it names and deselects the
    // rest. Names that match no row are ignored.
    if (answer.type() != QVariant::StringList && answer.type() != QVariant::List) {
        reject();
        return result();
    }
    const QStringList names = answer.toStringList();
    for (int row = 0; row < m_pList->count(); ++row) {
        QListWidgetItem *item = m_pList->item(row);
        item->setSelected(names.contains(item->text()));
    }
    accept();
    return result();
}

} // namespace QVBexorView

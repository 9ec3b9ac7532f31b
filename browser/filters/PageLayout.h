// Small helpers that the filter pages share for their layouts and buttons.
#pragma once

#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace QVBexorBrowser {
namespace PageLayout {

// A row of widgets; a negative margin or spacing keeps the toolkit's default.
inline QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int margin = 1, int spacing = 1)
{
    auto *layout = new QHBoxLayout;
    if (margin >= 0)
        layout->setContentsMargins(margin, margin, margin, margin);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return layout;
}

// A row of a label and the field it names; the label's shortcut moves the
// focus to the field.
inline QHBoxLayout *labelledRow(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text);
    label->setBuddy(field);
    return row({label, field});
}

// A spin box for an indicator period, 1 to 350 bars.
inline QSpinBox *periodBox(int value)
{
    auto *box = new QSpinBox;
    box->setRange(1, 350);
    box->setValue(value);
    return box;
}

// A push button in the look of the dialog buttons.
inline QPushButton *button(const QString &text)
{
    auto *button = new QPushButton(text);
    QVWidgets::Common::applyPushButtonDetails(button);
    return button;
}

// A result tree sorted by its second column, descending, with extended
// selection. Each header is whole in its tooltip, as the pages' fixed column
// widths and the sort arrow cut the longer ones, translated ones most.
inline QTreeWidget *resultTree(const QStringList &headers)
{
    auto *tree = new QTreeWidget;
    tree->setColumnCount(headers.size());
    tree->setHeaderLabels(headers);
    for (int column = 0; column < headers.size(); ++column)
        tree->headerItem()->setToolTip(column, headers.at(column));
    tree->setSortingEnabled(true);
    tree->sortByColumn(1, Qt::DescendingOrder);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return tree;
}

} // namespace PageLayout
} // namespace QVBexorBrowser

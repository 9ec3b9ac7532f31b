// Box layouts with equal margins on all four sides and a spacing, the form
// in which the dialogs of the widget library state their rows and columns.
#pragma once

#include <QBoxLayout>

namespace QVWidgets {

template <class Box>
Box *withMargins(Box *layout, int margin, int spacing)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

inline QHBoxLayout *boxRow(int margin, int spacing)
{
    return withMargins(new QHBoxLayout, margin, spacing);
}

} // namespace QVWidgets

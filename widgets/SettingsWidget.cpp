/*
 * Defines the page base's constructor and its empty default slotApply.
 */
#include "widgets/SettingsWidget.h"

namespace QVWidgets {

SettingsWidget::SettingsWidget(QWidget *parent)
    : QWidget(parent)
{
}

void SettingsWidget::slotApply()
{
}

} // namespace QVWidgets

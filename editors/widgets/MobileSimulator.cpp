/*
 * Sets up a named frame with a padded horizontal layout, and records each widget placed there as
 * the main one.
 */
#include "editors/widgets/MobileSimulator.h"

#include <QHBoxLayout>

namespace QVWidgets {

MobileSimulator::MobileSimulator(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MobileSimulator"));
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(5, 5, 5, 5);
    m_pLayout->setSpacing(3);
    setLayout(m_pLayout);
}

void MobileSimulator::setMainWidget(QWidget *widget)
{
    m_pMainWidget = widget;
    m_pLayout->addWidget(widget);
}

} // namespace QVWidgets

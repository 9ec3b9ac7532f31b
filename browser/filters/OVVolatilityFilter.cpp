#include "browser/filters/OVVolatilityFilter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

OVVolatilityFilter::OVVolatilityFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(new QLabel(tr("This filter is not available yet.")));
    layout->addStretch(1);
    setLayout(layout);
}

void OVVolatilityFilter::slotApply()
{
}

} // namespace QVBexorBrowser

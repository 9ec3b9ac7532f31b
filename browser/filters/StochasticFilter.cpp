#include "browser/filters/StochasticFilter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

StochasticFilter::StochasticFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(new QLabel(tr("This filter is not available yet.")));
    layout->addStretch(1);
    setLayout(layout);
}

void StochasticFilter::slotApply()
{
}

} // namespace QVBexorBrowser

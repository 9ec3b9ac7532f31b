#include "browser/filters/RSIFilter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

RSIFilter::RSIFilter(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(new QLabel(tr("This filter is not available yet.")));
    layout->addStretch(1);
    setLayout(layout);
}

void RSIFilter::slotApply()
{
}

} // namespace QVBexorBrowser

#include "browser/filters/MoneyFlow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

MoneyFlow::MoneyFlow(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(new QLabel(tr("This filter is not available yet.")));
    layout->addStretch(1);
    setLayout(layout);
}

void MoneyFlow::slotApply()
{
}

} // namespace QVBexorBrowser

#include "browser/filters/PE.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

PE::PE(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(new QLabel(tr("This filter is not available yet.")));
    layout->addStretch(1);
    setLayout(layout);
}

QString PE::nameHint() const
{
    return tr("P/E Ratio");
}

void PE::slotApply()
{
}

} // namespace QVBexorBrowser

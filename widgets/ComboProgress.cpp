#include "widgets/ComboProgress.h"

#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace QVWidgets {

ComboProgress::ComboProgress(QWidget *parent)
    : QWidget(parent)
    , m_pBar(new QProgressBar)
    , m_pStopButton(new QPushButton)
    , m_pLabel(new QLabel)
{
    m_pStopButton->setFixedSize(20, 20);
    m_pStopButton->setFlat(true);
    Common::extend(m_pStopButton, QStringLiteral("ComboProgressStop"), tr("Stop"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pStopButton);
    layout->addWidget(m_pLabel);
    connect(m_pStopButton, &QPushButton::clicked, this, &ComboProgress::slotStopPressed);
    setLabelMode(true);
}

void ComboProgress::setLabelMode(bool on)
{
    m_pLabel->setVisible(on);
    m_pBar->setVisible(!on);
    m_pStopButton->setVisible(!on);
}

int ComboProgress::progress() const
{
    return m_pBar->value();
}

void ComboProgress::slotSetProgress(int value)
{
    if (value >= 100) {
        setLabelMode(true);
        return;
    }
    // Only a row on screen switches: a hidden window keeps its label.
    if (m_pLabel->isVisible())
        setLabelMode(false);
    m_bStopped = false;
    m_pBar->setValue(value);
}

void ComboProgress::slotStopPressed()
{
    m_bStopped = true;
    if (!m_pLabel->isVisible())
        setLabelMode(true);
}

} // namespace QVWidgets

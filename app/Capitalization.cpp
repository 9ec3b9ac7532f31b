/*
 * A form for compound growth. Three spin boxes feed grow() when "=" is clicked, and evaluate()
 * writes the grown value, rounded to a whole number, into the framed heading label.
 */
#include "app/Capitalization.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

namespace {

// Puts a label and its input side by side; the returned layout has no parent until the caller adds
// it to the column.
QHBoxLayout *row(QWidget *label, QWidget *box)
{
    auto *layout = new QHBoxLayout;
    layout->addWidget(label);
    layout->addWidget(box);
    return layout;
}

} // namespace

Capitalization::Capitalization(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Capitalization"));
    // The defaults give 100 at 5% over one tick, so the first "=" shows 105.
    m_pValue = new QDoubleSpinBox;
    m_pValue->setRange(0, 1000000000);
    m_pValue->setValue(100);
    m_pPercent = new QDoubleSpinBox;
    m_pPercent->setRange(0, 10000);
    m_pPercent->setValue(5);
    m_pTicks = new QSpinBox;
    m_pTicks->setRange(0, 10000);
    m_pTicks->setValue(1);
    m_pResult = new QLabel(QStringLiteral("<H2>0</H2>"));
    m_pResult->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_pResult->setLineWidth(2);

    auto *equals = new QPushButton(QStringLiteral("="));
    equals->setFlat(true);
    connect(equals, &QPushButton::clicked, this, &Capitalization::evaluate);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_pResult);
    column->addLayout(row(new QLabel(tr("Value:")), m_pValue));
    column->addLayout(row(new QLabel(QStringLiteral("%:")), m_pPercent));
    column->addLayout(row(new QLabel(tr("Ticks:")), m_pTicks));
    column->addWidget(equals);
}

float Capitalization::grow(float value, float percent, int ticks)
{
    // Each tick adds percent/100 of the current value: 100 at 5% gives 105, then 110.25 after two
    // ticks. With 0 ticks the loop does not run and the value comes back unchanged.
    for (int i = 0; i < ticks; ++i) {
        const float product = percent * value;
        const float share = product / 100.0f;
        value = value + share;
    }
    return value;
}

void Capitalization::evaluate()
{
    // The spin boxes hold doubles; the growth is worked out in float and widened back only for
    // formatting.
    const float value = grow(static_cast<float>(m_pValue->value()),
                             static_cast<float>(m_pPercent->value()), m_pTicks->value());
    // 'f' with 0 decimals rounds, so 110.25 shows as "110".
    m_pResult->setText(QStringLiteral("<H2>") + QString::number(double(value), 'f', 0)
                       + QStringLiteral("</H2>"));
}

} // namespace QVBexorBrowser

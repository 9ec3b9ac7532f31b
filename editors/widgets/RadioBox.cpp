/*
 * Lays buttons out edge to edge and keeps them exclusive by hand: each added button becomes
 * checkable and reports its clicks to slotButtonClicked, which unchecks every button among the
 * box's descendants and then checks the sender.
 */
#include "editors/widgets/RadioBox.h"

#include <QAbstractButton>
#include <QApplication>

namespace QVWidgets {

RadioBox::RadioBox(QBoxLayout::Direction direction, QWidget *parent)
    : QWidget(parent)
{
    QPalette palette = QApplication::palette();
    palette.setBrush(backgroundRole(), QBrush(Qt::green, Qt::SolidPattern));
    setPalette(palette);
    m_pLayout = new QBoxLayout(direction);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    setLayout(m_pLayout);
}

void RadioBox::addButton(QAbstractButton *button)
{
    button->setCheckable(true);
    m_pLayout->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, &RadioBox::slotButtonClicked);
}

void RadioBox::slotButtonClicked()
{
    // A call that does not come from a button's signal finds no sender button and changes nothing.
    auto *clicked = qobject_cast<QAbstractButton *>(sender());
    if (!clicked)
        return;
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->setChecked(false);
    clicked->setChecked(true);
}

} // namespace QVWidgets

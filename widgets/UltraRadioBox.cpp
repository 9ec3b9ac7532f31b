/*
 * Shows one checkable button's picture as a compact selector and keeps every choice in a tool-tip
 * popup column, each beside a QPushButton that carries its text. A button must first go through
 * addButton; setCurrentButton then hides it and its text from the column, checks it and takes the
 * hover and normal pictures that paintEvent draws. A press on the box toggles the column below it.
 * A click on a choice goes through slotButtonClicked to setCurrentButton and buttonClicked. The
 * column also closes when the pointer leaves it, or when focus moves on within the window or away
 * from it.
 */
#include "widgets/UltraRadioBox.h"

#include "widgets/Common.h"
#include "widgets/DropDownSign.h"
#include "widgets/LayoutTools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVWidgets {

UltraRadioBoxPopup::UltraRadioBoxPopup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void UltraRadioBoxPopup::enterEvent(QEvent *event)
{
    m_bInAction = true;
    QWidget::enterEvent(event);
}

void UltraRadioBoxPopup::leaveEvent(QEvent *event)
{
    // Leaving the column with the pointer closes it.
    m_bInAction = false;
    hide();
    QWidget::leaveEvent(event);
}

UltraRadioBox::UltraRadioBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    // Given the box as parent, so it is deleted with the box; as a Qt::ToolTip it is still a
    // separate window placed in screen coordinates.
    m_pPopup = new UltraRadioBoxPopup(this, Qt::ToolTip);
    m_pPopup->hide();
    // Only a starting value: every press replaces it from the transparency setting.
    m_pPopup->setWindowOpacity(0.6);
    m_pColumn = new QVBoxLayout;
    m_pColumn->setContentsMargins(0, 0, 0, 0);
    m_pColumn->setSpacing(0);
    m_pPopup->setLayout(m_pColumn);
    connect(qApp, &QApplication::focusChanged, this, &UltraRadioBox::slotFocusChanged);
}

QPushButton *UltraRadioBox::textButton(QAbstractButton *button) const
{
    return m_mapTextButtons.value(button);
}

void UltraRadioBox::addButton(QAbstractButton *button, const QString &text)
{
    auto *label = new QPushButton;
    label->setText(text);
    // Keyed by the choice button, so a lookup by a text button returns nullptr.
    m_mapTextButtons.insert(button, label);

    auto *row = withMargins(new QHBoxLayout, 2, 2);
    row->addWidget(button);
    row->addWidget(label);
    button->setCheckable(true);
    button->setChecked(false);
    Common::applyPushButtonDetails(label);
    // A click on the text is a click on the choice.
    connect(label, &QPushButton::clicked, button, &QAbstractButton::click);
    // Adding the row to the column reparents both buttons into the popup.
    m_pColumn->addLayout(row);
    // The box takes the size of the most recently added button and shows its picture until a
    // current choice is set.
    setFixedSize(button->size());
    connect(button, &QAbstractButton::clicked, this, &UltraRadioBox::slotButtonClicked);
    m_pixShown = button->grab(QRect(QPoint(0, 0), button->size()));
    repaint();
}

void UltraRadioBox::setCurrentButton(QAbstractButton *button)
{
    m_pCurrentButton = button;
    // findChildren also searches the popup and returns the text buttons, so every button is
    // unchecked and shown again before the new choice is hidden.
    for (QAbstractButton *any : findChildren<QAbstractButton *>()) {
        any->setChecked(false);
        any->show();
        if (QPushButton *label = m_mapTextButtons.value(any))
            label->show();
    }
    // Taken while the button is still unchecked: hovering the box shows this unchecked look, and
    // leaving it shows the checked picture grabbed below.
    m_pixHover = button->grab(QRect(QPoint(0, 0), button->size()));
    button->setChecked(true);
    button->hide();
    if (QPushButton *label = m_mapTextButtons.value(button))
        label->hide();
    m_pPopup->hide();
    m_pixShown = button->grab(QRect(QPoint(0, 0), button->size()));
    m_pixNormal = m_pixShown;
    if (QPushButton *label = m_mapTextButtons.value(button))
        setToolTip(label->text());
    repaint();
}

void UltraRadioBox::setVisibleButton(QAbstractButton *button, bool visible)
{
    button->setVisible(visible);
    if (QPushButton *label = m_mapTextButtons.value(button))
        label->setVisible(visible);
}

void UltraRadioBox::setOpacity(const float &opacity)
{
    m_pPopup->setWindowOpacity(opacity);
}

void UltraRadioBox::hidePopup()
{
    m_pPopup->hide();
}

void UltraRadioBox::slotButtonClicked()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (!button)
        return;
    setCurrentButton(button);
    emit buttonClicked();
}

void UltraRadioBox::slotFocusChanged(QWidget *old, QWidget *now)
{
    if (now == m_pPopup || now == m_pCurrentButton || now == this)
        return;
    // A press on the box of a window that is not active comes before the
    // window system activates that window, which hands the focus to the
    // window's own field: the column the press opened stays open. Only a
    // focus step inside the window, or away from it, closes the column.
    const bool activated = now && now->window() == window() && (!old || old->window() != window());
    // Focus coming from another window, or from nowhere, to a field of this window keeps the
    // column open; a move from one field of this window to another, or to no widget at all, closes
    // it.
    if (!activated)
        m_pPopup->hide();
}

void UltraRadioBox::mousePressEvent(QMouseEvent *event)
{
    // Placed just under the box's bottom-left corner: a box at global (200, 100) with height 24
    // puts the column at (200, 124).
    m_pPopup->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    // Toggles, so a press while the column is open closes it.
    m_pPopup->setVisible(m_pPopup->isHidden());
    m_pPopup->setWindowOpacity(Common::transparencyOpacity(QStringLiteral("UltraRadioPopups")));
    QWidget::mousePressEvent(event);
    // Emitted on every press, whether the press opened or closed the column.
    emit actionPerformed();
}

void UltraRadioBox::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void UltraRadioBox::enterEvent(QEvent *event)
{
    // Until a current choice exists these pictures are empty, so the picture grabbed by addButton
    // stays.
    if (m_pCurrentButton) {
        m_pixShown = m_pixHover;
        repaint();
    }
    QWidget::enterEvent(event);
}

void UltraRadioBox::leaveEvent(QEvent *event)
{
    if (m_pCurrentButton) {
        m_pixShown = m_pixNormal;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void UltraRadioBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is stretched to the box's size, and the drop-down sign is drawn over it.
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixShown);
    drawDropDownSign(painter, size());
}

} // namespace QVWidgets

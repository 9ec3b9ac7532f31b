#include "widgets/MenuButton.h"

#include <QPainter>

namespace QVWidgets {

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
{
}

MenuButton::MenuButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QRect MenuButton::labelRect(const QSize &size)
{
    const int half = size.height() / 2;
    return QRect(0, half, size.width(), half);
}

void MenuButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Normal, false));
    painter.setPen(Qt::white);
    painter.drawText(labelRect(size()), Qt::AlignHCenter | Qt::AlignVCenter, tr("Menu"));
}

} // namespace QVWidgets

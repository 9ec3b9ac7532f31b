#include "widgets/MenuButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace QVWidgets {

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
{
}

MenuButton::MenuButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QRect MenuButton::labelRect(const QSize &size, const QFontMetrics &metrics)
{
    const int line = qMin(metrics.height(), size.height() / 2);
    return QRect(0, size.height() - line, size.width(), line);
}

QRect MenuButton::pictureRect(const QSize &size, const QFontMetrics &metrics)
{
    return QRect(0, 0, size.width(), labelRect(size, metrics).top());
}

void MenuButton::paintEvent(QPaintEvent *)
{
    // The panel as the style draws it, but without text, icon or menu arrow:
    // the style would centre the icon over the whole button, under the word.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    option.features &= ~QStyleOptionButton::HasMenu;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);

    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                             : underMouse() || isDown() ? QIcon::Active
                                                        : QIcon::Normal;
    icon().paint(&painter, pictureRect(size(), fontMetrics()), Qt::AlignCenter, mode,
                 isChecked() ? QIcon::On : QIcon::Off);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(labelRect(size(), fontMetrics()), Qt::AlignHCenter | Qt::AlignVCenter, tr("Menu"));
}

} // namespace QVWidgets

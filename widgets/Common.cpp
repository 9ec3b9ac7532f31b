#include "widgets/Common.h"

#include "widgets/platform/Os.h"

#include "VTools/SettingsStore.h"

#include <QApplication>
#include <QPainter>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace QVWidgets {

void Common::extend(QWidget *widget, const QString &objectName, const QString &toolTip)
{
    if (!widget)
        return;
    widget->setObjectName(objectName);
    if (!toolTip.isEmpty())
        widget->setToolTip(toolTip);
}

void Common::applyPushButtonDetails(QPushButton *button)
{
    if (!button)
        return;
    button->setObjectName(QStringLiteral("PushButton"));
    button->setFlat(true);
    button->setMinimumHeight(32);
}

void Common::applyToolButtonDetails(QPushButton *button)
{
    if (!button)
        return;
    button->setFlat(true);
    button->setFixedSize(32, 32);
}

float Common::opacityForValue(int value)
{
    // Single precision on purpose: a stored 30 gives 0.99999994, just under opaque.
    const float opacity = static_cast<float>(value) / -100.0f + 1.3f;
    return qBound(0.0f, opacity, 1.0f);
}

float Common::transparencyOpacity(const QString &name)
{
    // A value that is not a number reads as 0, that is opaque.
    const int value =
        VTools::SettingsStore::value(QStringLiteral("TransparencyParameters/") + name, 35).toInt();
    return opacityForValue(value);
}

void Common::setMenuOpacity(QMenu *menu)
{
    if (!menu)
        return;
    const qreal opacity = transparencyOpacity(QStringLiteral("ContextMenus"));
    menu->setWindowOpacity(opacity);
    const QList<QMenu *> subMenus = menu->findChildren<QMenu *>();
    for (QMenu *subMenu : subMenus)
        subMenu->setWindowOpacity(opacity);
}

void Common::setChartDialogOpacity(QWidget *dialog)
{
    if (!dialog)
        return;
    dialog->setWindowOpacity(transparencyOpacity(QStringLiteral("ChartDialogs")));
}

QPixmap Common::grabScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // The toolkit takes the area in logical pixels and scales it itself; the
    // picture comes back in device pixels with the scale as its pixel ratio.
    const QRect geometry = screen->geometry();
    QPixmap picture = screen->grabWindow(0, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    if (!picture.isNull())
        return picture;

    // Where the desktop lets no one read the screen (Wayland, headless), the
    // picture is put together from the program's own visible windows, in the
    // same device pixels as above.
    const double scale = Os::scaleFactor();
    picture = QPixmap(geometry.size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->screen() == screen)
            painter.drawPixmap(window->geometry().topLeft() - geometry.topLeft(), window->grab());
    }
    return picture;
}

} // namespace QVWidgets

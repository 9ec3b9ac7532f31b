/*
 * Restores the top-level window's saved size and position the first time it is shown, and writes
 * them back when the application is about to quit. showEvent reads the settings once, guarded by
 * m_bShownOnce, and passes the stored corner through placeOnScreen so the window never reopens off
 * every screen. slotSaveSettings writes the same keys back unless the widget is in virtual mode.
 * The full-screen flag is read only once, in the constructor, and is handed out through
 * isFullScreenSettings.
 */
#include "app/OVHybridWidget.h"

#include "widgets/App.h"

#include <QGuiApplication>
#include <QScreen>

using QVWidgets::App;

OVHybridWidget::OVHybridWidget(QWidget *parent)
    : QVWidgets::HybridWidget(parent)
{
    setObjectName(QStringLiteral("OVHybridWidget"));
    // With no stored "FullScreen" value, the widget's own full-screen state at construction is the
    // default.
    m_bFullScreen = App::theApp()->settingsValue(QStringLiteral("FullScreen"), isFullScreen()).toBool();
    // Saving is tied to quitting rather than to each move or resize, so the settings are written
    // once, with the final geometry.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &OVHybridWidget::slotSaveSettings);
}

QPoint OVHybridWidget::placeOnScreen(const QPoint &stored, const QSize &size)
{
    // Visible means: a strip of the window's top, where the title bar is, on a screen.
    const QRect top(stored, QSize(qMax(size.width(), 1), qMin(qMax(size.height(), 1), 32)));
    // Example: a 1024x768 window stored at (3000, 100) with one 1920x1080 screen at the origin
    // gives a 1024x32 strip at (3000, 100). It meets no screen, so the primary screen's corner is
    // used. The height is capped at 32 so that a window whose body reaches a screen, while its top
    // does not, still counts as lost. qMax(…, 1) keeps an empty size from making an empty rect,
    // which would intersect nothing.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->geometry().intersects(top))
            return stored;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // With no primary screen there is nowhere better to go, so the stored point is kept.
    return primary ? primary->availableGeometry().topLeft() : stored;
}

void OVHybridWidget::showEvent(QShowEvent *event)
{
    // Only the first show restores geometry; later shows leave the window where the user put it.
    if (m_bShownOnce) {
        QWidget::showEvent(event);
        return;
    }
    App *app = App::theApp();
    const int width = app->settingsValue(QStringLiteral("Width"), 800).toInt();
    const int height = app->settingsValue(QStringLiteral("Height"), 600).toInt();
    const int x = app->settingsValue(QStringLiteral("x"), this->x()).toInt();
    const int y = app->settingsValue(QStringLiteral("y"), this->y()).toInt();
    // The size is applied before the base show handling and the position after it. The placement
    // check uses the stored size, which matches what resize has just set.
    resize(width, height);
    QWidget::showEvent(event);
    move(placeOnScreen(QPoint(x, y), QSize(width, height)));
    // The introduction opens on the first show only, because later shows return above.
    app->showHelpOnStart();
    m_bShownOnce = true;
}

void OVHybridWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void OVHybridWidget::slotShowTutoarialDialog()
{
    App::theApp()->showHelpOnStart();
}

void OVHybridWidget::slotSaveSettings()
{
    if (isInVirtualMode())
        return;
    App *app = App::theApp();
    app->setSettingsValue(QStringLiteral("Width"), width());
    app->setSettingsValue(QStringLiteral("Height"), height());
    app->setSettingsValue(QStringLiteral("x"), x());
    app->setSettingsValue(QStringLiteral("y"), y());
    app->setSettingsValue(QStringLiteral("FullScreen"), isFullScreen());
}

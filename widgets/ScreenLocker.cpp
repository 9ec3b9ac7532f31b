/*
 * Holds the screen behind a full-screen label until its unlock button is pressed, and hides a
 * label's children whenever the program has no active window or a key is pressed on them. A 10 ms
 * timer, started in the constructor, calls slotCheck, which restores the window flags, the
 * full-screen state, the stacking and both input grabs. slotReleaseInputDevices drops the grabs
 * and emits unlocked().
 */
#include "widgets/ScreenLocker.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace QVWidgets {

void setVisibleChildren(QObject *root, bool visible)
{
    if (!root)
        return;
    // findChildren searches all depths by default, so nested widgets are switched one by one; a
    // null root does nothing.
    for (QWidget *child : root->findChildren<QWidget *>())
        child->setVisible(visible);
}

ScreenLocker::ScreenLocker(QWidget *parent)
    : QLabel(parent)
    , m_pUnlockButton(new QPushButton(QStringLiteral("Unlock"), this))
    , m_pTimer(new QTimer(this))
{
    m_pUnlockButton->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pUnlockButton);
    m_pTimer->setInterval(10);
    connect(m_pTimer, &QTimer::timeout, this, &ScreenLocker::slotCheck);
    connect(m_pUnlockButton, &QPushButton::clicked, this, &ScreenLocker::slotReleaseInputDevices);
    // The lock starts on the first tick once the event loop runs, without any call to slotLock.
    m_pTimer->start();
}

void ScreenLocker::showUnlockButton()
{
    m_pUnlockButton->show();
}

void ScreenLocker::installFilters()
{
}

void ScreenLocker::slotLock()
{
    slotCheck();
}

void ScreenLocker::slotTest()
{
    slotCheck();
}

void ScreenLocker::slotCheck()
{
    // Changing the flags re-creates the window: only when they differ, so the
    // 10 ms re-assertion does not make the lock flicker.
    const Qt::WindowFlags lockFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if ((windowFlags() & lockFlags) != lockFlags)
        setWindowFlags(lockFlags);
    // setWindowFlags above hides the widget, so this check shows it again, full screen, in the
    // same tick.
    if (!isFullScreen() || !isVisible())
        showFullScreen();
    raise();
    // The grabs go through the button, so every key and click reaches it while the lock holds.
    m_pUnlockButton->grabKeyboard();
    m_pUnlockButton->grabMouse();
}

void ScreenLocker::slotFocusChanged(QWidget *, QWidget *)
{
}

void ScreenLocker::slotReleaseInputDevices()
{
    m_pUnlockButton->releaseKeyboard();
    m_pUnlockButton->releaseMouse();
    // The timer keeps running, so the next tick takes the grabs again unless the owner destroys
    // the locker on unlocked().
    emit unlocked();
}

bool ScreenLocker::event(QEvent *event)
{
    return QLabel::event(event);
}

NoScreenShotWidget::NoScreenShotWidget(QWidget *parent)
    : QLabel(parent)
{
    init(QString());
}

NoScreenShotWidget::NoScreenShotWidget(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    init(text);
}

void NoScreenShotWidget::init(const QString &text)
{
    connect(qApp, &QApplication::focusChanged, this, &NoScreenShotWidget::slotFocusChanged);
    setText(text.isEmpty() ? QStringLiteral("<H1><CENTER>") + tr("No!") + QStringLiteral("</CENTER></H1>")
                           : text);
}

void NoScreenShotWidget::installFilters()
{
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(new NoScreeShotFilter(this));
}

void NoScreenShotWidget::slotFocusChanged(QWidget *, QWidget *)
{
    // activeWindow is null when no window of this program has focus, for example while another
    // program is in front.
    setVisibleChildren(this, QApplication::activeWindow() != nullptr);
}

bool NoScreenShotWidget::event(QEvent *event)
{
    return QLabel::event(event);
}

NoScreeShotFilter::NoScreeShotFilter(QObject *parent)
    : QObject(parent)
{
}

bool NoScreeShotFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        setVisibleChildren(parent(), false);
        // Returning true swallows the key press, so the watched child never receives it.
        return true;
    }
    return false;
}

ListWidgetItem::ListWidgetItem(QListWidget *view, int type)
    : QListWidgetItem(view, type)
{
}

ListWidgetItem::ListWidgetItem(const QString &text, QListWidget *view, int type)
    : QListWidgetItem(text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QIcon &icon, const QString &text, QListWidget *view, int type)
    : QListWidgetItem(icon, text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QListWidgetItem &other)
    : QListWidgetItem(other)
{
}

} // namespace QVWidgets

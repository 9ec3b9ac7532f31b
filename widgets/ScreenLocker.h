// Small components of the widget library that hide or hold the screen.
//
//  ScreenLocker        a full-screen label that keeps itself on top and holds
//                      keyboard and mouse (through its unlock button) until
//                      the user presses that button; a 10 ms timer re-asserts
//                      the lock. The owner destroys it on unlocked().
//  NoScreenShotWidget  a label whose child widgets are visible only while the
//                      program has an active window; NoScreeShotFilter, once
//                      installed on them, also hides them on any key press.
//  setVisibleChildren  shows or hides every widget below an object.
//  ListWidgetItem      a list item that also carries a full file path.
#pragma once

#include <QLabel>
#include <QListWidgetItem>

class QPushButton;
class QTimer;

namespace QVWidgets {

// setVisible(visible) on every QWidget among root's descendants, at all depths.
void setVisibleChildren(QObject *root, bool visible);

class ScreenLocker : public QLabel
{
    Q_OBJECT

public:
    explicit ScreenLocker(QWidget *parent = nullptr);

    void showUnlockButton();
    void installFilters();
    QPushButton *unlockButton() const { return m_pUnlockButton; }
    QTimer *relockTimer() const { return m_pTimer; }

public slots:
    void slotLock();
    void slotTest();
    void slotCheck();
    void slotFocusChanged(QWidget *old, QWidget *now);
    void slotReleaseInputDevices();

signals:
    void unlocked();

protected:
    bool event(QEvent *event) override;

private:
    QPushButton *m_pUnlockButton = nullptr;
    QTimer *m_pTimer = nullptr;
};

class NoScreenShotWidget : public QLabel
{
    Q_OBJECT

public:
    explicit NoScreenShotWidget(QWidget *parent = nullptr);
    NoScreenShotWidget(const QString &text, QWidget *parent = nullptr);

    void installFilters();

public slots:
    void slotFocusChanged(QWidget *old, QWidget *now);

protected:
    bool event(QEvent *event) override;

private:
    void init(const QString &text);
};

class NoScreeShotFilter : public QObject
{
    Q_OBJECT

public:
    explicit NoScreeShotFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class ListWidgetItem : public QListWidgetItem
{
public:
    explicit ListWidgetItem(QListWidget *view = nullptr, int type = Type);
    explicit ListWidgetItem(const QString &text, QListWidget *view = nullptr, int type = Type);
    ListWidgetItem(const QIcon &icon, const QString &text, QListWidget *view = nullptr, int type = Type);
    // Copies the base item only; the path stays empty.
    explicit ListWidgetItem(const QListWidgetItem &other);

    void setFullPath(const QString &path) { m_strFullPath = path; }
    QString fullPath() const { return m_strFullPath; }

private:
    QString m_strFullPath;
};

} // namespace QVWidgets

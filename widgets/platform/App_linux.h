// App_linux: the desktop side of the application object on Linux.
//
// A process-wide object that relays a click on the running program's icon
// as dockClicked(). Linux desktops send no such notice to a running program,
// so nothing emits it on its own; emitClick() is there for whatever comes to
// stand in for it (a second launch, a tray icon).
#pragma once

#include <QObject>

namespace QVWidgets {

class App_linux : public QObject
{
    Q_OBJECT

public:
    // The single instance, created on first use and kept for the whole run.
    static App_linux *instance();

    void emitClick();

signals:
    void dockClicked();

private:
    explicit App_linux(QObject *parent = nullptr);
};

} // namespace QVWidgets

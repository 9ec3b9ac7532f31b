/*
 * Keeps one relay object, created on first use and never deleted, whose emitClick() re-emits
 * dockClicked().
 */
#include "widgets/platform/App_linux.h"

namespace QVWidgets {

App_linux::App_linux(QObject *parent)
    : QObject(parent)
{
}

App_linux *App_linux::instance()
{
    static App_linux *single = new App_linux;
    return single;
}

void App_linux::emitClick()
{
    emit dockClicked();
}

} // namespace QVWidgets

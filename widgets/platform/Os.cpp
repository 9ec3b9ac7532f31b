/*
 * Forwards each static function to Os_linux and keeps the singleton whose signals Os_linux emits.
 */
#include "widgets/platform/Os.h"

#include "widgets/platform/Os_linux.h"

Os *Os::s_instance = nullptr;

Os::Os()
    : QObject(nullptr)
{
}

Os::~Os()
{
    // Cleared only for the recorded instance, so instance() builds a new one after a deletion
    // instead of returning a freed pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

Os *Os::instance()
{
    if (!s_instance) {
        s_instance = new Os;
        // Runs only when the singleton is created, so a failed subscription is not retried while
        // that instance lives.
        Os_linux::initNotifications();
    }
    return s_instance;
}

void Os::setAppIconNumber(int number)
{
    Os_linux::setAppIconNumber(number);
}

void Os::unsetAppIconNumber()
{
    Os_linux::unsetAppIconNumber();
}

bool Os::isAutorunAtLogon()
{
    return Os_linux::isAutorunAtLogon();
}

void Os::changeAutorunAtLogon(bool on)
{
    Os_linux::changeAutorunAtLogon(on);
}

void Os::hideWindowFromTaskBar(QWidget *)
{
}

QString Os::nativeLibraryName(const QString &name)
{
    return QStringLiteral("lib") + name + QStringLiteral(".so");
}

bool Os::openFolderAndSelectFile(const QString &path)
{
    return Os_linux::openFolderAndSelectFile(path);
}

double Os::scaleFactor()
{
    return Os_linux::scaleFactor();
}

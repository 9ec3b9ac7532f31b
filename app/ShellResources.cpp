#include "app/ShellResources.h"

#include "widgets/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(storage);
}

namespace Shell {

void initResources()
{
    static const bool done = (initShellResources(), QVWidgets::Resources::init(), true);
    Q_UNUSED(done)
}

} // namespace Shell

#include "widgets/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initFrameworkResources()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(translations);
}

namespace QVWidgets {

void Resources::init()
{
    static const bool done = (initFrameworkResources(), true);
    Q_UNUSED(done)
}

} // namespace QVWidgets

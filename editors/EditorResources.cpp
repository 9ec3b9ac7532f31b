#include "editors/EditorResources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static bool registerEditorResources()
{
    Q_INIT_RESOURCE(imagenote);
    Q_INIT_RESOURCE(richtext);
    Q_INIT_RESOURCE(editorwidgets);
    return true;
}

void QVWidgets::initEditorResources()
{
    static const bool registered = registerEditorResources();
    Q_UNUSED(registered)
}

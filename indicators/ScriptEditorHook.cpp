// The script editor maker; see ScriptEditorHook.h.

#include "indicators/ScriptEditorHook.h"

#include <QWidget>

namespace QVBexorView {

namespace {

// A function-local static, so the maker exists on first use, whatever the order in which the
// static objects of other files are initialised.
ScriptEditorMaker &installedMaker()
{
    static ScriptEditorMaker maker;
    return maker;
}

} // namespace

void setScriptEditorMaker(ScriptEditorMaker maker)
{
    installedMaker() = std::move(maker);
}

QWidget *makeScriptEditor(const QString &location, QWidget *parent)
{
    const ScriptEditorMaker &maker = installedMaker();
    // An empty maker, or one that returns null, falls through to the place-holder.
    if (maker) {
        if (QWidget *editor = maker(location, parent))
            return editor;
    }
    auto *placeHolder = new QWidget(parent);
    placeHolder->setObjectName(QStringLiteral("ScriptEditorPlaceHolder"));
    placeHolder->setEnabled(false);
    return placeHolder;
}

} // namespace QVBexorView

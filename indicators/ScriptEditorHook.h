// The script editor that the library windows dock beneath their lists.
//
// The editor belongs to the scripting library, which lies above this one, so
// the library windows cannot name its class. The scripting library installs
// a maker at start-up; the windows ask makeScriptEditor() for an editor and
// join it by the names of its signals and slots. Until a maker is installed
// (and in the tests of this library) a disabled, empty widget keeps the
// editor's place, and the windows join nothing to it.
// GUI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace QVBexorView {

// Makes an editor for the script folder `location`, a child of `parent`.
using ScriptEditorMaker = std::function<QWidget *(const QString &location, QWidget *parent)>;

// Replaces the maker; an empty one brings the place-holder back.
void setScriptEditorMaker(ScriptEditorMaker maker);

// The installed maker's editor; without one, or when it makes nothing, a
// plain disabled QWidget child of `parent`.
QWidget *makeScriptEditor(const QString &location, QWidget *parent);

} // namespace QVBexorView

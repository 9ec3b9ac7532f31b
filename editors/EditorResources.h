// The pictures of the editors' folders. A static library's resources are
// registered only when something calls Q_INIT_RESOURCE, so every component
// that loads a picture calls this first; calling it again does nothing.
#pragma once

namespace QVWidgets {

void initEditorResources();

} // namespace QVWidgets

# The image-note editor: drawing surface, text box, drag preview and window.
list(APPEND EDITORS_SOURCES
  imagenote/ImageNoteEditor.cpp imagenote/ImageNoteEditor.h
  imagenote/ImageNoteWorkArea.cpp imagenote/ImageNoteWorkArea.h
  imagenote/NoteEditDragPreview.cpp imagenote/NoteEditDragPreview.h
  imagenote/NoteEditWidget.cpp imagenote/NoteEditWidget.h
  imagenote/PngFile.cpp imagenote/PngFile.h
  imagenote/imagenote.qrc)
